/*
 * Collects what the engine's active objects have to draw and sorts it into one list. Each enabled
 * sprite, text or progress bar yields one item, and the nearest UiItem at or above its object
 * decides whether it is sorted with the interface. The sort key settles every later question of
 * order.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/UiItem.h"
#include "platform/sdl/SortingLayers.h"

namespace platform {

namespace {

const engine::UiItem* OwningUiItem(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (const auto* item = t->gameObject().GetComponent<engine::UiItem>()) return item;
    }
    return nullptr;
}

// Text and bars take the layer of the nearest sprite at or above them, so a label stays with its
// panel; with none, the UI layer is used.
int InheritedLayer(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (const auto* r = t->gameObject().GetComponent<engine::SpriteRenderer>()) {
            return SortingLayerRank(r->sortingLayer);
        }
    }
    return SortingLayerRank("UI");
}

// UI order and serial come before the layer, so one UI item's parts stay together: all parts of
// order 1 precede those of order 2, whatever their layers. Kind puts a sprite before text on the
// same object. The tuple holds references, so it must not outlive the item.
auto Key(const DrawItem& d) {
    return std::tie(d.pass, d.uiOrder, d.uiSerial, d.layer, d.order, d.serial, d.kind);
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const engine::Engine& engine) {
    std::vector<DrawItem> items;
    CollectDrawItems(engine, items);
    return items;
}

void CollectDrawItems(const engine::Engine& engine, std::vector<DrawItem>& items) {
    // Clearing keeps the capacity, so a caller that passes the same vector again avoids new
    // allocations.
    items.clear();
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
                d.layer = InheritedLayer(*object);
                d.order = t->sortingOrder;
                d.kind = 1;
            } else if (const auto* b = dynamic_cast<const engine::ProgressBar*>(c.get())) {
                d.bar = b;
                d.layer = InheritedLayer(*object);
                d.order = b->sortingOrder;
                d.kind = 2;
            } else {
                continue;
            }
            d.serial = object->serial();
            if (const engine::UiItem* item = OwningUiItem(*object)) {
                d.pass = 1;
                d.uiOrder = item->sortingOrder;
                d.uiSerial = item->gameObject().serial();
            }
            items.push_back(d);
        }
    }
    // Items with equal keys keep the order in which they were collected.
    std::stable_sort(items.begin(), items.end(),
                     [](const DrawItem& a, const DrawItem& b) { return Key(a) < Key(b); });
}

}  // namespace platform
