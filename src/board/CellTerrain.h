#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

class KorrinCell;

// Something lying on a cell under any actor.
class CellTerrain : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<KorrinCell> cell;

    virtual std::shared_ptr<engine::Sprite> GetSprite();
    // A spawner takes a step of the enemy phase, after the shots and before the moves.
    virtual bool IsSpawner() const { return false; }
    virtual void StartTurn() {}
    void UpdateSprite();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName);
    CellTerrain* SetCell(KorrinCell* newCell);
};
