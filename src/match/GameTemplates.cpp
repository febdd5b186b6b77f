#include "match/GameTemplates.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Helpers.h"

namespace {
engine::SpriteRenderer* AddSprite(engine::GameObject& object, float size, const char* layer,
                                  int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->size = {size, size};
    renderer->sortingLayer = layer;
    renderer->sortingOrder = order;
    return renderer;
}

void AddMark(engine::Engine& e, engine::GameObject& actor, const char* name, const char* sprite,
             engine::Vec3 offset, engine::Color color) {
    engine::GameObject* mark = e.CreateObject(name, &actor.transform());
    mark->transform().localPosition = offset;
    auto* renderer = AddSprite(*mark, 26, "Units", 2);
    renderer->sprite = e.resources.HasSprite(sprite) ? e.resources.GetSprite(sprite) : nullptr;
    renderer->color = color;
    mark->SetActive(false);
}
}  // namespace

void GameTemplates::Register(engine::Resources& resources) {
    resources.RegisterTemplate("Actor", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("Actor");
        AddSprite(*object, 56, "Units", 0);
        AddMark(e, *object, "Star", "round-star", {22, 22, 0}, {1, 0.84f, 0.2f, 1});
        AddMark(e, *object, "Shield", "shield", {-22, 22, 0}, {0.55f, 0.8f, 1, 1});
        return object;
    });
    resources.RegisterTemplate("CellTerrain", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("CellTerrain");
        auto* renderer = AddSprite(*object, 64, "Board", 1);
        renderer->color = {1, 0.45f, 0.25f, 0.8f};
        return object;
    });
    resources.RegisterTemplate("Icon", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("Icon");
        auto* renderer = AddSprite(*object, 40, "Icons", 0);
        renderer->sprite =
            e.resources.HasSprite("crosshair") ? e.resources.GetSprite("crosshair") : nullptr;
        renderer->fillWhenNoSprite = renderer->sprite == nullptr;
        renderer->color = {1, 0.3f, 0.3f, 0.85f};
        return object;
    });
}
