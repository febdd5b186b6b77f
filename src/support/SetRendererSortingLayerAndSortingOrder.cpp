/*
 * Copies the two settings to whichever of the sprite and text renderers the object has; later
 * changes to the fields wait for the next enabling.
 */
#include "support/SetRendererSortingLayerAndSortingOrder.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

void SetRendererSortingLayerAndSortingOrder::OnEnable() {
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingOrder = sortOrder;
        sprite->sortingLayer = sortingLayer;
    }
    if (auto* text = gameObject().GetComponent<engine::TextMesh>()) {
        text->sortingOrder = sortOrder;
        text->sortingLayer = sortingLayer;
    }
}
