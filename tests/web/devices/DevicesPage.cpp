// A page that exposes the web platform's devices to devices.html, which drives them with DOM
// events and reads back what the engine would see. Built only for the browser.

#include <emscripten.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/http/HttpRequest.h"
#include "engine/render/Viewport.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebLinks.h"

namespace {

// One Page holds all state between calls, because each exported function returns to JavaScript and
// the next must find the same engine, devices and requests. The effect and music pointers are
// borrowed: Page only uses the components that page_open adds to the engine's objects.
struct Page {
    engine::Engine engine;
    platform::WebInput devices{"#canvas"};
    platform::WebAudio audio;
    engine::InputFeed feed;
    engine::AudioSource* effect = nullptr;
    engine::AudioSource* music = nullptr;
    std::vector<std::unique_ptr<engine::HttpRequest>> requests;
    std::string answer;
};
// Null until page_open runs. The functions that poll input, play audio or fetch go through it
// without a check, so the script must call page_open first.
Page* page = nullptr;

std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->samples.resize(static_cast<std::size_t>(44100 * seconds));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = 0.2f * std::sin(static_cast<float>(i) * 0.05f);
    return clip;
}

// The length is worked out up front, 882000 samples for Track(20), while the samples themselves
// are made later. The lambda captures count by value because it can run after this function has
// returned.
std::shared_ptr<engine::AudioClip> Track(float seconds) {
    const auto count = static_cast<std::size_t>(44100 * seconds);
    return engine::AudioClip::Deferred(
        "track", 44100, count, engine::AudioClip::Making::InTheBackground,
        [count](const engine::StopToken&) { return std::vector<float>(count, 0.05f); });
}

// Zero picks the effect; any other number picks the music.
engine::AudioSource& Source(int which) {
    return which ? *page->music : *page->effect;
}

// Keeps the text in the page so that the returned pointer outlives the call. The next Answer
// overwrites it, whichever function makes it, so a caller must copy the string before asking
// again.
const char* Answer(std::string text) {
    page->answer = std::move(text);
    return page->answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void page_open(int canvasWidth, int canvasHeight, float pixelsPerCssPixel) {
    page = new Page;
    page->devices.SetGeometry(engine::Viewport::Fit(canvasWidth, canvasHeight, 1280, 720),
                              pixelsPerCssPixel);
    page->effect = page->engine.CreateObject("effect")->AddComponent<engine::AudioSource>();
    page->effect->clip = Tone(2);
    page->music = page->engine.CreateObject("music")->AddComponent<engine::AudioSource>();
    page->music->clip = Track(20);
    page->music->loop = true;
}

// One frame of input: what the engine's snapshot holds afterwards, as JSON.
EMSCRIPTEN_KEEPALIVE const char* page_input_frame() {
    // Poll writes the devices' news into the feed and BeginFrame turns the feed into the snapshot,
    // so swapping them would report input one call late.
    page->devices.Poll(page->engine, page->feed);
    page->engine.input.BeginFrame(page->feed);
    const engine::Input& in = page->engine.input;
    std::ostringstream o;
    // Without std::boolalpha a bool streams as 0 or 1, so the script reads the flags as numbers.
    o << "{\"x\":" << in.mousePosition().x << ",\"y\":" << in.mousePosition().y
      << ",\"down0\":" << in.GetMouseButtonDown(0) << ",\"held0\":" << in.GetMouseButton(0)
      << ",\"up0\":" << in.GetMouseButtonUp(0) << ",\"down1\":" << in.GetMouseButtonDown(1)
      << ",\"h\":" << in.GetAxisRaw("Horizontal") << ",\"v\":" << in.GetAxisRaw("Vertical")
      << ",\"submit\":" << in.GetButton("Submit")
      << ",\"submitDown\":" << in.GetButtonDown("Submit") << ",\"menu\":" << in.GetButton("Menu")
      << ",\"keyLeft\":" << in.GetKey("Left") << ",\"keyA\":" << in.GetKey("A")
      << ",\"gesture\":" << page->devices.hadUserGesture() << "}";
    return Answer(o.str());
}

EMSCRIPTEN_KEEPALIVE void page_audio_step(float seconds) {
    // Sync comes after Step so that the audio follows the sources as this step left them.
    page->engine.Step(seconds);
    page->audio.Sync(page->engine);
}
EMSCRIPTEN_KEEPALIVE void page_audio_unlock() {
    page->audio.Unlock();
}
EMSCRIPTEN_KEEPALIVE int page_audio_unlocked() {
    return page->audio.unlocked();
}
EMSCRIPTEN_KEEPALIVE void page_play(int which) {
    Source(which).Play();
}
EMSCRIPTEN_KEEPALIVE void page_pause(int which) {
    Source(which).Pause();
}
EMSCRIPTEN_KEEPALIVE void page_stop(int which) {
    Source(which).Stop();
}
EMSCRIPTEN_KEEPALIVE void page_volume(int which, float volume) {
    Source(which).volume = volume;
}
EMSCRIPTEN_KEEPALIVE void page_active(int which, int active) {
    // Switches the whole object that carries the source, not the source alone.
    Source(which).gameObject().SetActive(active != 0);
}
EMSCRIPTEN_KEEPALIVE float page_time(int which) {
    return Source(which).time();
}

EMSCRIPTEN_KEEPALIVE int page_get(const char* url, int maxBytes, int timeoutMs) {
    engine::HttpOptions options;
    // Zero or a negative number keeps the default limit. The same goes for the timeout below,
    // where a positive value, say 500, becomes both the connect and the total limit.
    if (maxBytes > 0) options.maxBodyBytes = static_cast<std::size_t>(maxBytes);
    if (timeoutMs > 0) options.connectTimeoutMs = options.totalTimeoutMs = timeoutMs;
    page->requests.push_back(std::make_unique<engine::HttpRequest>(url, options));
    // The index is the request's handle for page_answer and page_forget.
    return static_cast<int>(page->requests.size()) - 1;
}
// "status|body length|start of the body|error", or "pending".
EMSCRIPTEN_KEEPALIVE const char* page_answer(int request) {
    // The handle must come from page_get and must not have been forgotten, since a forgotten slot
    // holds null.
    const engine::HttpRequest& r = *page->requests[static_cast<std::size_t>(request)];
    if (!r.done()) return Answer("pending");
    // The length is that of the whole body though at most 20 bytes of it follow: a 5000-byte body
    // gives 5000 and its first 20 bytes.
    return Answer(std::to_string(r.status()) + "|" + std::to_string(r.body().size()) + "|" +
                  r.body().substr(0, 20) + "|" + r.error());
}
EMSCRIPTEN_KEEPALIVE void page_forget(int request) {
    // Destroys the request but keeps its slot, so later handles stay good: after forgetting 0,
    // request 1 is still found at 1.
    page->requests[static_cast<std::size_t>(request)].reset();
}

EMSCRIPTEN_KEEPALIVE int page_open_link(const char* url) {
    return platform::OpenInNewTab(url) ? 1 : 0;
}

}  // extern "C"
