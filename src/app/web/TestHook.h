#pragma once

// What the page tells its browser tests (window.torvane in web/index.html):
//   ready        true once the first frame is on the canvas
//   framesDrawn  how many frames have been drawn on the canvas
//   cellToPage(x, y)  the centre of board cell x, y in page CSS pixels, or null with no board
//   buttonToPage(name)  the centre of the visible button or toggle whose object's name, or
//                       else whose label, is `name`, in page CSS pixels; null when none
//   runScript(text)   runs a script in torvane-cli's format in a fresh headless engine and
//                     returns what the runner prints. One engine runs at a time, so it runs
//                     only in a page opened as index.html?runner, where no game is started;
//                     elsewhere it returns an error line.

namespace engine {
class Engine;
}
namespace platform {
class WebBackend;
}

namespace TestHook {

// The game the hook looks at; none in a runner page.
void Watch(engine::Engine* engine, platform::WebBackend* backend);
// After each animation frame: the counts the page reads.
void FrameDone();

}  // namespace TestHook
