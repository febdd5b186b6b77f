/*
 * Registers the builders that turn a template name into a ready game object. Each builder is a
 * lambda that creates a fresh object, adds its sprite renderer through AddSprite and, for pieces
 * and icons, a contrast outline that asks for its backdrop through a callback. Pieces also get
 * three corner marks from AddMark, which start hidden. The piece object is scaled down or up as a
 * whole, so sizes, offsets and outline widths inside it are divided by that scale to come out in
 * world units.
 */
#include "match/GameTemplates.h"

#include "board/Actor.h"
#include "board/CellBackdrop.h"
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ContrastOutline.h"
#include "support/Helpers.h"

namespace {
// Sizes and offsets below are in world units, divided by the piece's resting scale.
constexpr float kPieceScale = Actor::RESTING_SCALE;
constexpr float kPieceSize = 56;
constexpr float kMarkSize = 26;
constexpr float kMarkOffset = 22;
constexpr float kStarRestingScale = 0.25f;
constexpr float kOutlineWidth = 2.5f;

engine::SpriteRenderer* AddSprite(engine::GameObject& object, float size, const char* layer,
                                  int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->size = {size, size};
    renderer->sortingLayer = layer;
    renderer->sortingOrder = order;
    return renderer;
}

// A mark in a corner of a piece, kMarkSize world units across when it rests at `scale`.
engine::SpriteRenderer* AddMark(engine::Engine& e, engine::GameObject& actor, const char* name,
                                const char* sprite, engine::Vec3 offset, float scale,
                                engine::Color color) {
    engine::GameObject* mark = e.CreateObject(name, &actor.transform());
    // A local position is multiplied by the parent's scale, so the division cancels it and the
    // mark lands kMarkOffset units from the centre.
    mark->transform().localPosition = offset * (1 / kPieceScale);
    mark->transform().localScale = {scale, scale, scale};
    // Both scales apply to the renderer, so both are divided out. For the star at 0.25 the size is
    // 26 / 0.25 = 104, again over kPieceScale, which shows as 26 at rest. Order 2 puts marks above
    // the glyph, which has order 0 in the same layer.
    auto* renderer = AddSprite(*mark, kMarkSize / (kPieceScale * scale), "Units", 2);
    renderer->sprite = e.resources.HasSprite(sprite) ? e.resources.GetSprite(sprite) : nullptr;
    renderer->color = color;
    mark->SetActive(false);
    return renderer;
}
}  // namespace

void GameTemplates::Register(engine::Resources& resources) {
    resources.RegisterTemplate("Actor", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("Actor");
        object->transform().localScale = {kPieceScale, kPieceScale, kPieceScale};
        engine::SpriteRenderer* glyph = AddSprite(*object, kPieceSize / kPieceScale, "Units", 0);
        auto* outline = object->AddComponent<ContrastOutline>();
        outline->target = glyph;
        outline->width = kOutlineWidth / kPieceScale;
        // The backdrop is a callback because the cell under a piece changes as it moves. It
        // captures a plain pointer, which relies on the outline being a component of that same
        // object.
        outline->backdrop = [object] { return CellBackdrop(object->transform()); };
        AddMark(e, *object, "Star", "round-star", {kMarkOffset, kMarkOffset, 0}, kStarRestingScale,
                {1, 0.84f, 0.2f, 1});
        AddMark(e, *object, "Shield", "shield", {-kMarkOffset, kMarkOffset, 0}, 1,
                {0.55f, 0.8f, 1, 1});
        engine::SpriteRenderer* spent =
            AddMark(e, *object, Actor::EXHAUSTED_MARK, "check-mark", {kMarkOffset, -kMarkOffset, 0},
                    1, ContrastOutline::LIGHT);
        // The mark lies over the piece's own light ring, so a dark one keeps it apart.
        auto* spentOutline = spent->gameObject().AddComponent<ContrastOutline>();
        spentOutline->target = spent;
        spentOutline->width = kOutlineWidth / kPieceScale;
        spentOutline->backdrop = [] { return ContrastOutline::LIGHT; };
        return object;
    });
    resources.RegisterTemplate("CellTerrain", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("CellTerrain");
        // This object keeps its own scale, so 64 needs no division. No sprite is assigned here.
        auto* renderer = AddSprite(*object, 64, "Board", 1);
        renderer->color = {1, 0.45f, 0.25f, 0.8f};
        return object;
    });
    resources.RegisterTemplate("Icon", [](engine::Engine& e) {
        engine::GameObject* object = e.CreateObject("Icon");
        auto* renderer = AddSprite(*object, 40, "Icons", 0);
        renderer->sprite =
            e.resources.HasSprite("crosshair") ? e.resources.GetSprite("crosshair") : nullptr;
        // The fill is switched on just when the crosshair lookup found nothing.
        renderer->fillWhenNoSprite = renderer->sprite == nullptr;
        renderer->color = {1, 0.3f, 0.3f, 0.85f};
        auto* outline = object->AddComponent<ContrastOutline>();
        outline->target = renderer;
        outline->width = 2;
        outline->backdrop = [object] { return CellBackdrop(object->transform()); };
        return object;
    });
}
