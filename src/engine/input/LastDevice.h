#pragma once

namespace engine {

// How a controller's face buttons are marked: letters (A bottom, B right, X left, Y top) or
// shapes (cross, circle, square, triangle in those places).
enum class GlyphFamily { Letters, Shapes };

// Which device the player used last, so that every hint on screen names what is in their hands.
// The platform sets it from real presses; it is no game input and no recording holds it.
class LastDevice {
  public:
    bool controller() const { return controller_; }
    GlyphFamily family() const { return family_; }

    void UseKeyboard() { controller_ = false; }
    void UseController(GlyphFamily family) {
        controller_ = true;
        family_ = family;
    }

  private:
    bool controller_ = false;
    GlyphFamily family_ = GlyphFamily::Letters;
};

}  // namespace engine
