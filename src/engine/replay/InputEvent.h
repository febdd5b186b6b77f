#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

class InputFeed;

// One change a device made to the input feed between two frames, written as one word:
//   p640,360      the pointer moved to (640, 360) on the virtual screen
//   m0+ m0- m0*   mouse button 0 pressed, released, or pressed and released again
//   kR+ vSubmit*  the same for a key and for a virtual button, by name
//   aVertical=-1  an axis took a value
//   close         the window was closed (the engine's RequestClose)
struct InputEvent {
    enum class Kind { Pointer, Mouse, Key, VirtualButton, Axis, Close };
    enum class Change { Press, Release, Tap };

    Kind kind = Kind::Pointer;
    Change change = Change::Press;
    // The key, virtual button or axis.
    std::string name;
    int button = 0;
    Vec2 point;
    float value = 0;

    static InputEvent PointerAt(Vec2 point);
    static InputEvent MouseButton(int button, Change change);
    static InputEvent Control(Kind kind, std::string name, Change change);
    static InputEvent AxisValue(std::string name, float value);
    static InputEvent WindowClosed();

    // A close is no change to the feed: its player asks the engine to close instead.
    void ApplyTo(InputFeed& feed) const;
    std::string Text() const;
    // None when the word is no event.
    static std::optional<InputEvent> Parse(std::string_view word);
};

// Numbers written as the shortest text that reads back as the same float or double.
std::string ExactText(float value);
std::string ExactText(double value);
std::optional<float> ReadFloat(std::string_view text);
std::optional<double> ReadDouble(std::string_view text);

}  // namespace engine
