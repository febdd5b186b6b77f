#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class ProgressBar;
class SpriteRenderer;
class TextMesh;
class UiItem;
}  // namespace engine

namespace engine {

// One thing to draw this frame, with the keys that place it back to front.
struct DrawItem {
    const engine::SpriteRenderer* sprite = nullptr;
    const engine::TextMesh* text = nullptr;
    const engine::ProgressBar* bar = nullptr;
    // A control's marks: its focus ring, a toggle's check box, a scrollbar's fill and handle.
    const engine::UiItem* control = nullptr;

    int layer = 0;
    int order = 0;
    std::uint64_t serial = 0;
    int kind = 0;
};

// Every active sprite renderer, text and progress bar, sorted back to front by sorting layer,
// then sorting order, then creation.
//
// Texts and bars have no layer of their own: they draw in the layer of the sprites they are
// grouped with, which is the highest layer among the sprite renderers on their own object,
// or else under the nearest parent that has any ("Default" when none). So a label sits with
// its button, and a popup's message with the popup's panels, whatever its order.
//
// UI items draw nothing themselves; what they show are the sprites and texts on and under
// them, in this same order. The exception are a control's marks, listed only when there is
// something to mark (it is focused, or a toggle or a scrollbar): they draw last in the layer
// of the control's own sprites, so nothing in that layer hides them and a higher one (a
// popup) still does.
std::vector<DrawItem> CollectDrawItems(const engine::Engine& engine);
// The same into `out`, reusing its storage from frame to frame.
void CollectDrawItems(const engine::Engine& engine, std::vector<DrawItem>& out);

}  // namespace engine
