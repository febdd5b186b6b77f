/*
 * Registers the recipe for the arrow object under the name that Archer::FireArrow asks for.
 */
#include "units/Arrow.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"

void Arrow::RegisterTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(TEMPLATE, [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject(TEMPLATE);
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        // An unknown sprite leaves null here, and the next line then turns on a plain fill so the
        // arrow still shows.
        renderer->sprite = e.resources.HasSprite(SPRITE) ? e.resources.GetSprite(SPRITE) : nullptr;
        renderer->fillWhenNoSprite = renderer->sprite == nullptr;
        renderer->size = {36, 36};
        renderer->color = {0.95f, 0.85f, 0.5f, 1};
        renderer->sortingLayer = "Units";
        renderer->sortingOrder = 3;
        return object;
    });
}
