#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/render/Viewport.h"
#include "platform/web/Canvas.h"
#include "platform/web/CanvasDrawer.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebInput.h"

namespace platform {

// The game in a browser page: the 1280 x 720 virtual screen is fitted into the page's canvas
// at its real pixel size, with bars where the shapes differ. The devices are read before each
// frame and the sounds follow the scene after it, as in the window. A frame that would look
// just like the one on the canvas is not drawn again, so a page at rest costs next to nothing.
class WebBackend : public engine::Backend {
  public:
    explicit WebBackend(std::string canvasSelector);

    void PollInput(engine::Engine& engine, engine::InputFeed& feed) override;
    void Present(engine::Engine& engine) override;

    // The page's own size is the only mode it offers.
    std::vector<engine::DisplayMode> DisplayModes() const override;
    engine::DisplayMode CurrentDisplayMode() const override;
    engine::WindowMode GetWindowMode() const override;
    // Only full screen can be asked for; the page decides its size.
    void SetWindowMode(const engine::WindowMode& mode) override;
    void SetClipboardText(const std::string& text) override;

    const engine::Viewport& viewport() const { return viewport_; }
    const CanvasSize& canvas() const { return canvas_; }
    // Frames drawn on the canvas so far.
    std::uint64_t framesDrawn() const { return framesDrawn_; }

  protected:
    bool OpenWebLink(const std::string& url) override;

  private:
    void UpdateGeometry(const engine::Engine& engine);

    std::string selector_;
    CanvasSize canvas_;
    engine::Viewport viewport_;
    CanvasDrawer drawer_;
    WebInput input_;
    WebAudio audio_;
    // The digest of the frame on the canvas; none until one is drawn, or once the canvas
    // needs drawing again whatever it shows.
    std::optional<std::uint64_t> shown_;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace platform
