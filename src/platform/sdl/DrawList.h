#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class ProgressBar;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace platform {

// One thing to draw this frame, with the keys that place it back to front.
struct DrawItem {
    const engine::SpriteRenderer* sprite = nullptr;
    const engine::TextMesh* text = nullptr;
    const engine::ProgressBar* bar = nullptr;

    // 0 for the world, 1 for what belongs to a UI item; UI items draw over the world.
    int pass = 0;
    // The owning UI item's sortingOrder and creation serial, so that the item the pointer
    // hits is also the one drawn on top.
    int uiOrder = 0;
    std::uint64_t uiSerial = 0;
    int layer = 0;
    int order = 0;
    std::uint64_t serial = 0;
    int kind = 0;
};

// Every active sprite renderer, text and progress bar, sorted back to front:
// - World items by sorting layer, then sorting order, then creation.
// - Items on or under a UI item after all world items, by that item's order and creation,
//   then by their own layer, order and creation.
// Texts and bars have no layer of their own: they take that of the nearest sprite renderer
// on their object or above it, or "UI" when there is none (a bare text is an overlay).
std::vector<DrawItem> CollectDrawItems(const engine::Engine& engine);
// The same into `out`, reusing its storage from frame to frame.
void CollectDrawItems(const engine::Engine& engine, std::vector<DrawItem>& out);

}  // namespace platform
