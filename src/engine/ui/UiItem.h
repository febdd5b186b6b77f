#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class TextMesh;

// Something on screen the pointer can hit: a rectangle of `size` world units centred on
// its object (scaled with it). Higher sortingOrder is on top.
//
// A navigable item is a control: the keyboard and controller can focus it, and the backend
// draws its states. A plain item (a popup's shade) only catches the pointer.
//
// UiInput sets the states each frame: hovered (the topmost item under the pointer), pressed
// (the primary button, or Submit while it was focused, went down on it and is still held) and
// focused (keyboard navigation is on and this is the item Submit would click).
class UiItem : public Component {
  public:
    Vec2 size = {200, 60};
    bool interactable = true;
    bool navigable = false;
    int sortingOrder = 200;

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    bool focused() const { return focused_; }

    bool Contains(Vec3 world) const;
    // The first text on the object or below it, or none.
    TextMesh* label() const;

    virtual void OnPointerDown(Vec3) {}
    virtual void OnPointerDrag(Vec3) {}
    virtual void OnPointerClick() {}
    // A focused item may take a move for itself (a slider's step) instead of passing the
    // focus on; `x` and `y` are -1, 0 or 1.
    virtual bool OnMove(int /*x*/, int /*y*/) { return false; }

  private:
    friend class UiInput;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace engine
