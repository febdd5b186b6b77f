#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;
class InputFeed;

// One mode a display offers: a size in pixels at a refresh rate in hertz (0 when the
// platform does not say).
struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// The window's size in pixels and whether it fills the screen.
struct WindowMode {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    friend bool operator==(const WindowMode&, const WindowMode&) = default;
};

// Everything the engine and the game may ask of the platform: device input before each
// frame, drawing and sound after it, the display and window, and links. The engine always
// has one; with no window it is the headless backend.
class Backend {
  public:
    virtual ~Backend() = default;

    virtual void PollInput(Engine& engine, InputFeed& feed) = 0;
    virtual void Present(Engine& engine) = 0;

    // Every mode the display offers, in the platform's order: a size offered at several
    // refresh rates comes once for each.
    virtual std::vector<DisplayMode> DisplayModes() const = 0;
    // The mode the display shows now: the desktop's, or the window's while it fills the screen.
    virtual DisplayMode CurrentDisplayMode() const = 0;
    virtual WindowMode GetWindowMode() const = 0;
    // The platform may pick a nearby mode that it can give; GetWindowMode tells what it chose.
    virtual void SetWindowMode(const WindowMode& mode) = 0;
    // Shows the page in the user's browser; false when none could be opened. Only a safe web
    // link (engine/Links.h) reaches the platform: anything else is refused with a warning in
    // the log, here, so that no backend can forget the check.
    bool OpenLink(const std::string& url);
    // Puts the text on the system clipboard, for the player to paste elsewhere.
    virtual void SetClipboardText(const std::string& text) = 0;

  protected:
    // Opens a link that has passed the check.
    virtual bool OpenWebLink(const std::string& url) = 0;
};

}  // namespace engine
