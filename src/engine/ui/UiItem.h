#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class TextMesh;

// Something on screen the pointer can hit: a rectangle of `size` world units centred on
// its object (scaled with it). Higher sortingOrder is on top.
class UiItem : public Component {
  public:
    Vec2 size = {200, 60};
    bool interactable = true;
    int sortingOrder = 200;

    bool Contains(Vec3 world) const;
    // The first text on the object or below it, or none.
    TextMesh* label() const;

    virtual void OnPointerDown(Vec3) {}
    virtual void OnPointerDrag(Vec3) {}
    virtual void OnPointerClick() {}
};

}  // namespace engine
