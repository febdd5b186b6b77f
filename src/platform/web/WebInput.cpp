#include "platform/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/web/DomKeys.h"

namespace platform {

namespace {
// One clock for every touch step: the events' own stamps need not share its origin.
double NowSeconds() {
    return emscripten_get_now() / 1000.0;
}

const char* const kWindow = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// clang-format off
EM_JS(void, torvane_canvas_origin, (const char* selector, double* left, double* top), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const rect = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0};
    HEAPF64[left >> 3] = rect.left;
    HEAPF64[top >> 3] = rect.top;
});

// The right button is the game's; the browser's menu would cover the board.
EM_JS(void, torvane_suppress_context_menu, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (canvas) canvas.addEventListener("contextmenu", (e) => e.preventDefault());
});
// Full screen can only be asked for inside the handler of a press.
EM_JS(void, torvane_toggle_fullscreen, (const char* selector), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
    } else if (canvas && canvas.requestFullscreen) {
        canvas.requestFullscreen().catch(() => {});
    }
});
// clang-format on

WebInput& Owner(void* user) {
    return *static_cast<WebInput*>(user);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    WebInput::Event event;
    event.x = static_cast<float>(e->clientX);
    event.y = static_cast<float>(e->clientY);
    event.timeMs = e->timestamp;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        Owner(user).Queue(event);
        return EM_FALSE;
    }
    // The DOM's 2 is the right button, the engine's secondary; the middle one means nothing.
    if (e->button != 0 && e->button != 2) return EM_FALSE;
    event.kind = WebInput::Event::Kind::Button;
    event.button = e->button == 0 ? 0 : 1;
    event.down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
    if (event.down) Owner(user).NoteUserGesture();
    Owner(user).Queue(event);
    // Pressing on the canvas selects no text and starts no drag.
    return event.down ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    using Kind = WebInput::Event::Kind;
    const Kind kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Kind::FingerDown
                      : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Kind::FingerMove
                                                           : Kind::FingerUp;
    // Browsers count a finger lifted, not one put down, as the gesture that unlocks sound.
    if (type == EMSCRIPTEN_EVENT_TOUCHEND) Owner(user).NoteUserGesture();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        WebInput::Event event;
        event.kind = kind;
        event.x = static_cast<float>(t.clientX);
        event.y = static_cast<float>(t.clientY);
        event.finger = t.identifier;
        event.timeMs = e->timestamp;
        Owner(user).Queue(event);
    }
    // No scrolling or zooming of the page, and no mouse events made up from the touch.
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
    if (BrowserOwnsKey(e->code)) return EM_FALSE;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    // Ctrl and Cmd with a key are the browser's shortcuts; a key let go is always ours to see.
    if (down && (e->ctrlKey || e->metaKey)) return EM_FALSE;
    const std::string name = DomKeyName(e->code, e->key);
    if (down && std::string(e->code) != "Escape") Owner(user).NoteUserGesture();
    if (down && Owner(user).TogglesFullscreen(name, e->altKey)) {
        if (!e->repeat) torvane_toggle_fullscreen(Owner(user).canvasSelector().c_str());
        return EM_TRUE;
    }
    if (!(down && e->repeat)) {
        WebInput::Event event;
        event.kind = WebInput::Event::Kind::Key;
        event.code = e->code[0] ? e->code : e->key;
        event.keyName = name;
        event.down = down;
        event.timeMs = e->timestamp;
        Owner(user).Queue(event);
    }
    // Arrows would scroll the page, Tab move the focus, Space page down: keys the game names
    // are the game's.
    return name.empty() ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    WebInput::Event event;
    event.kind = WebInput::Event::Kind::LetGo;
    Owner(user).Queue(event);
    return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    if (!e->hidden) return EM_FALSE;
    WebInput::Event event;
    event.kind = WebInput::Event::Kind::LetGo;
    Owner(user).Queue(event);
    return EM_FALSE;
}

// A controller plugged in only wakes the loop, which then polls it.
EM_BOOL OnGamepad(int, const EmscriptenGamepadEvent*, void* user) {
    Owner(user).Wake();
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(std::string canvasSelector) : canvas_(std::move(canvasSelector)) {
    const char* canvas = canvas_.c_str();
    emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
    // Let go and moves count outside the canvas too, so a button is never left held.
    emscripten_set_mouseup_callback(kWindow, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kWindow, this, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
    emscripten_set_keydown_callback(kWindow, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(kWindow, this, EM_TRUE, OnKey);
    emscripten_set_blur_callback(kWindow, this, EM_TRUE, OnBlur);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
    emscripten_set_gamepadconnected_callback(this, EM_TRUE, OnGamepad);
    torvane_suppress_context_menu(canvas);
}

WebInput::~WebInput() {
    const char* canvas = canvas_.c_str();
    emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_mouseup_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_mousemove_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_keydown_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_keyup_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_blur_callback(kWindow, nullptr, EM_TRUE, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
    emscripten_set_gamepadconnected_callback(nullptr, EM_TRUE, nullptr);
}

void WebInput::SetGeometry(const engine::Viewport& viewport, float canvasPixelsPerCssPixel) {
    viewport_ = viewport;
    pixelsPerCssPixel_ = canvasPixelsPerCssPixel;
}

void WebInput::Queue(Event event) {
    queue_.push_back(std::move(event));
    Wake();
}

void WebInput::Wake() {
    if (wake_) wake_();
}

void WebInput::Poll(engine::Engine& engine, engine::InputFeed& feed) {
    held_.SetCapture(engine.capture);
    held_.SetLastDevice(engine.lastDevice);
    capture_ = &engine.capture;
    Poll(engine.bindings, feed);
}

bool WebInput::TogglesFullscreen(const std::string& keyName, bool altHeld) const {
    // While the Controls page listens, the key may be the one being bound.
    if (capture_ && capture_->listening()) return false;
    return platform::TogglesFullscreen(keyName, altHeld, held_.bindings());
}

void WebInput::Poll(const engine::InputBindings& bindings, engine::InputFeed& feed) {
    held_.SetBindings(bindings);
    held_.BeginPoll(feed);
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& event : events)
        Apply(event, feed);
    PollGamepads(feed);
    touch_.Tick(NowSeconds());
    ApplyTouch(feed);
    held_.EndPoll(feed);
}

void WebInput::Apply(const Event& event, engine::InputFeed& feed) {
    switch (event.kind) {
        case Event::Kind::Move:
            held_.PointerUsed();
            Pointer(event, feed);
            break;
        case Event::Kind::Button:
            held_.PointerUsed();
            Pointer(event, feed);
            feed.SetButton(event.button, event.down);
            break;
        case Event::Kind::FingerDown:
        case Event::Kind::FingerMove:
        case Event::Kind::FingerUp:
            Finger(event, feed);
            break;
        case Event::Kind::Key:
            held_.Key(event.code, event.keyName, event.down, feed);
            break;
        case Event::Kind::LetGo:
            LetGo(feed);
            break;
    }
}

void WebInput::Pointer(const Event& event, engine::InputFeed& feed) {
    double left = 0, top = 0;
    torvane_canvas_origin(canvas_.c_str(), &left, &top);
    const float canvasX = (event.x - static_cast<float>(left)) * pixelsPerCssPixel_;
    const float canvasY = (event.y - static_cast<float>(top)) * pixelsPerCssPixel_;
    feed.SetPointer(viewport_.ToScreen(canvasX, canvasY));
}

// One finger is the pointer; others are ignored until it lifts. A tap is a click and a long
// press the secondary button's hold (engine/input/TouchPress), as in the window.
void WebInput::Finger(const Event& event, engine::InputFeed& feed) {
    const bool landing = event.kind == Event::Kind::FingerDown && !touch_.fingerDown();
    if (!landing && !touch_.Tracks(event.finger)) return;
    Pointer(event, feed);
    const engine::Vec2 at = feed.pointer();
    const double now = NowSeconds();
    if (landing) {
        touch_.Down(event.finger, at, now);
    } else if (event.kind == Event::Kind::FingerMove) {
        touch_.Move(event.finger, at, now);
    } else if (event.kind == Event::Kind::FingerUp) {
        touch_.Up(event.finger, at, now);
    }
    ApplyTouch(feed);
}

void WebInput::ApplyTouch(engine::InputFeed& feed) {
    for (const engine::TouchPress::Change& change : touch_.TakeChanges())
        feed.SetButton(change.button, change.down);
}

void WebInput::PollGamepads(engine::InputFeed& feed) {
    std::vector<GamepadReading> readings;
    if (emscripten_sample_gamepad_data() == EMSCRIPTEN_RESULT_SUCCESS) {
        const int count = emscripten_get_num_gamepads();
        for (int i = 0; i < count; ++i) {
            EmscriptenGamepadEvent pad;
            if (emscripten_get_gamepad_status(i, &pad) != EMSCRIPTEN_RESULT_SUCCESS) continue;
            if (!pad.connected) continue;
            GamepadReading r;
            r.index = static_cast<int>(pad.index);
            r.id = pad.id;
            r.mapping = pad.mapping;
            r.pressed.assign(pad.digitalButton, pad.digitalButton + pad.numButtons);
            r.axes.assign(pad.axis, pad.axis + pad.numAxes);
            readings.push_back(std::move(r));
        }
    }
    pads_.Update(readings, held_, feed);
}

void WebInput::LetGo(engine::InputFeed& feed) {
    touch_.Cancel();
    touch_.TakeChanges();
    feed.SetButton(0, false);
    feed.SetButton(1, false);
    held_.ReleaseAll(feed);
}

}  // namespace platform
