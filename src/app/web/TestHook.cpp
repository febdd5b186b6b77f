#include "app/web/TestHook.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/CliApp.h"
#include "app/cli/SceneQuery.h"
#include "engine/Engine.h"
#include "platform/web/WebBackend.h"

namespace {

engine::Engine* watched = nullptr;
platform::WebBackend* watchedBackend = nullptr;

// clang-format off
EM_JS(void, JsFrameDone, (double framesDrawn), {
    if (!window.torvane) return;
    window.torvane.framesDrawn = framesDrawn;
    if (framesDrawn > 0) window.torvane.ready = true;
});
// clang-format on

char* CopyOut(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

namespace TestHook {

void Watch(engine::Engine* engine, platform::WebBackend* backend) {
    watched = engine;
    watchedBackend = backend;
}

void FrameDone() {
    if (watchedBackend) JsFrameDone(static_cast<double>(watchedBackend->framesDrawn()));
}

}  // namespace TestHook

namespace {

// A point of the virtual screen in the canvas's CSS pixels, into out[0..1].
int ToCanvas(const std::optional<engine::Vec2>& point, float* out) {
    if (!point || !watchedBackend) return 0;
    const engine::Viewport& viewport = watchedBackend->viewport();
    const float ratio = watchedBackend->canvas().pixelsPerCssPixel;
    out[0] = viewport.OutputX(point->x) / ratio;
    out[1] = viewport.OutputY(point->y) / ratio;
    return 1;
}

}  // namespace

extern "C" {

// The cell's centre; 0 when there is no board.
EMSCRIPTEN_KEEPALIVE int torvane_cell_to_canvas(int x, int y, float* out) {
    if (!watched) return 0;
    return ToCanvas(SceneQuery(*watched).CellScreenPoint({x, y}), out);
}

// The centre of the visible button or toggle of that name or label; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int torvane_button_to_canvas(const char* name, float* out) {
    if (!watched) return 0;
    const SceneQuery query(*watched);
    const engine::UiItem* item = query.FindPressable(name);
    return item ? ToCanvas(query.ScreenPointOf(*item), out) : 0;
}

// The runner's output, to be freed by the caller.
EMSCRIPTEN_KEEPALIVE char* torvane_run_script(const char* script) {
    if (watched) return CopyOut("error: scripts run only in a page opened as index.html?runner\n");
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    CliApp::Run({}, in, out, err);
    return CopyOut(out.str() + err.str());
}

}  // extern "C"
