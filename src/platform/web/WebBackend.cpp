/*
 * Ties the canvas, input, audio and full screen of a page to the engine. PollInput fits the
 * canvas, reads input and unlocks audio after the first gesture; Present fits it again, prepares a
 * frame, draws it only if its digest differs from the one shown, and then syncs the audio. shown_
 * holds that digest and is cleared whenever the canvas can no longer be relied on to hold the
 * picture.
 */
#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include "engine/Engine.h"
#include "platform/web/WebLinks.h"

namespace platform {

namespace {

// clang-format off
EM_JS(int, JsIsFullscreen, (), { return document.fullscreenElement ? 1 : 0; });

EM_JS(void, JsSetFullscreen, (const char* selector, int on), {
    const canvas = document.querySelector(UTF8ToString(selector));
    // The browser grants it only while it handles a press; otherwise it says no, quietly.
    if (on && !document.fullscreenElement && canvas && canvas.requestFullscreen) {
        // A refusal arrives as a rejected promise; without the catch it would be reported as an
        // unhandled error.
        canvas.requestFullscreen().catch(() => {});
    } else if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
    }
});
// clang-format on

}  // namespace

WebBackend::WebBackend(std::string canvasSelector)
    : selector_(std::move(canvasSelector)), input_(selector_) {}

void WebBackend::UpdateGeometry(const engine::Engine& engine) {
    const CanvasSize size = FitCanvas(selector_);
    // Setting a canvas's size clears it, so even an unchanged frame must be drawn again.
    if (size.width != canvas_.width || size.height != canvas_.height) shown_.reset();
    canvas_ = size;
    viewport_ = engine::Viewport::Fit(canvas_.width, canvas_.height, engine.screen.width,
                                      engine.screen.height);
    input_.SetGeometry(viewport_, canvas_.pixelsPerCssPixel);
}

void WebBackend::PollInput(engine::Engine& engine, engine::InputFeed& feed) {
    UpdateGeometry(engine);
    input_.Poll(engine, feed);
    // Browsers let a page sound only once the player has done something.
    if (input_.hadUserGesture()) audio_.Unlock();
}

void WebBackend::Present(engine::Engine& engine) {
    UpdateGeometry(engine);
    if (TakeCanvasStale()) shown_.reset();
    const CanvasFrame& frame = drawer_.Prepare(engine, viewport_, canvas_.width, canvas_.height);
    const std::uint64_t digest = frame.Digest();
    // An empty shown_ differs from every digest, 0 included, so a reset forces a draw.
    if (digest != shown_) {
        DrawFrame(frame);
        shown_ = digest;
        ++framesDrawn_;
    }
    // Outside the test above: sounds can change while the picture stays the same.
    audio_.Sync(engine);
}

std::vector<engine::DisplayMode> WebBackend::DisplayModes() const {
    return {CurrentDisplayMode()};
}

engine::DisplayMode WebBackend::CurrentDisplayMode() const {
    return {canvas_.width, canvas_.height, 0};
}

engine::WindowMode WebBackend::GetWindowMode() const {
    // Asked of the page each time, since the player can leave full screen without the game, with
    // Escape for one.
    return {canvas_.width, canvas_.height, JsIsFullscreen() != 0};
}

void WebBackend::SetWindowMode(const engine::WindowMode& mode) {
    // Only the full-screen flag is used; the width and height reported elsewhere come from
    // FitCanvas.
    JsSetFullscreen(selector_.c_str(), mode.fullscreen ? 1 : 0);
}

void WebBackend::SetClipboardText(const std::string& text) {
    CopyToClipboard(text);
}

bool WebBackend::OpenWebLink(const std::string& url) {
    return OpenInNewTab(url);
}

}  // namespace platform
