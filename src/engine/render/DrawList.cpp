/*
 * Builds the frame's drawing order in one pass over the engine's objects and a sort. Each enabled
 * component that has something to show becomes one item with four sort keys. LayerFinder supplies
 * the layer for whatever names none itself, and its cache lasts for a single call.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// Lower than every real rank, so std::max replaces it with the first layer found.
constexpr int kNoLayer = -1;

// The layer of a text or bar, with the layers found under each parent kept for the frame.
class LayerFinder {
  public:
    // A sprite on the object itself decides at once, even if sprites below it are in higher
    // layers. Otherwise the search climbs parent by parent and stops at the first whose subtree
    // holds a sprite renderer.
    int For(const engine::GameObject& object) {
        if (const auto* own = object.GetComponent<engine::SpriteRenderer>()) {
            return SortingLayerRank(own->sortingLayer);
        }
        for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
            const int layer = HighestUnder(t->gameObject());
            if (layer != kNoLayer) return layer;
        }
        return SortingLayerRank("Default");
    }

  private:
    int HighestUnder(const engine::GameObject& object) {
        // A stored kNoLayer is an answer too: it says the subtree was searched and had no sprites,
        // so several labels under one parent cost one search.
        auto [it, inserted] = cache_.try_emplace(&object, kNoLayer);
        if (inserted) {
            for (const auto* r : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
                it->second = std::max(it->second, SortingLayerRank(r->sortingLayer));
        }
        return it->second;
    }

    std::unordered_map<const engine::GameObject*, int> cache_;
};

// Toggles and scrollbars have marks at all times, other navigable items only while focused,
// hovered or pressed.
bool HasMarks(const engine::UiItem& item) {
    if (!item.navigable) return false;
    return item.focused() || item.hovered() || item.pressed() ||
           dynamic_cast<const engine::Toggle*>(&item) ||
           dynamic_cast<const engine::Scrollbar*>(&item);
}

// Compared left to right, so layer 4 with order 100 still comes before layer 5 with order 0. At
// equal layer and order, one object's items stay together, and kind puts its sprite before its
// text, bar and marks. The tuple holds references into d, which must outlive it.
auto Key(const DrawItem& d) {
    return std::tie(d.layer, d.order, d.serial, d.kind);
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const engine::Engine& engine) {
    std::vector<DrawItem> items;
    CollectDrawItems(engine, items);
    return items;
}

void CollectDrawItems(const engine::Engine& engine, std::vector<DrawItem>& items) {
    items.clear();
    // Made anew for each call, since it is keyed by object address and sprites may change layer
    // between frames.
    LayerFinder layers;
    for (const auto& object : engine.objects()) {
        if (object->destroyPending() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->components()) {
            if (!c->enabled()) continue;
            DrawItem d;
            if (const auto* s = dynamic_cast<const engine::SpriteRenderer*>(c.get())) {
                if (!s->sprite && !s->fillWhenNoSprite) continue;
                d.sprite = s;
                d.layer = SortingLayerRank(s->sortingLayer);
                d.order = s->sortingOrder;
                d.kind = 0;
            } else if (const auto* t = dynamic_cast<const engine::TextMesh*>(c.get())) {
                if (t->text.empty()) continue;
                d.text = t;
                d.layer = t->sortingLayer.empty() ? layers.For(*object)
                                                  : SortingLayerRank(t->sortingLayer);
                d.order = t->sortingOrder;
                d.kind = 1;
            } else if (const auto* b = dynamic_cast<const engine::ProgressBar*>(c.get())) {
                d.bar = b;
                d.layer = layers.For(*object);
                d.order = b->sortingOrder;
                d.kind = 2;
            } else if (const auto* u = dynamic_cast<const engine::UiItem*>(c.get())) {
                if (!HasMarks(*u)) continue;
                d.control = u;
                d.layer = layers.For(*object);
                // The highest possible order puts the marks behind nothing in their own layer.
                d.order = std::numeric_limits<int>::max();
                d.kind = 3;
            } else {
                continue;
            }
            d.serial = object->serial();
            items.push_back(d);
        }
    }
    // Two components of one kind on the same object can have equal keys; a stable sort keeps them
    // in component order.
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return Key(a) < Key(b); });
}

}  // namespace engine
