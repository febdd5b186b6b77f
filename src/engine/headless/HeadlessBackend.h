#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"

namespace engine {

// No window, no device: input comes only from the engine's feed, nothing is drawn, and
// sound plays silently (sources still advance with time, so playlists move on). The display
// offers whatever modes it was given, the virtual screen's size and a larger one at first;
// the window keeps whatever mode it was last given; links are noted but never opened, and the
// clipboard is a string of its own.
class HeadlessBackend : public Backend {
  public:
    void PollInput(Engine&, InputFeed&) override {}
    void Present(Engine&) override {}

    std::vector<DisplayMode> DisplayModes() const override { return modes_; }
    // In the platform's order, as DisplayModes gives them back.
    void SetDisplayModes(std::vector<DisplayMode> modes) { modes_ = std::move(modes); }
    // A full-screen window sets the display to its size; else the display shows the largest
    // mode it offers, as a desktop does.
    DisplayMode CurrentDisplayMode() const override;
    WindowMode GetWindowMode() const override { return window_; }
    void SetWindowMode(const WindowMode& mode) override { window_ = mode; }
    // Every link that would have been opened, oldest first; refused links are not among them.
    const std::vector<std::string>& requestedLinks() const { return requestedLinks_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    const std::string& clipboardText() const { return clipboard_; }

  protected:
    bool OpenWebLink(const std::string& url) override {
        requestedLinks_.push_back(url);
        return false;
    }

  private:
    std::vector<DisplayMode> modes_{{1280, 720, 60}, {1920, 1080, 60}};
    WindowMode window_;
    std::vector<std::string> requestedLinks_;
    std::string clipboard_;
};

}  // namespace engine
