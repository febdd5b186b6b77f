#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardPoint.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ActorType.h"

class KorrinCell;

// Everything that stands on a cell: player units, enemies and board objects.
class Actor : public engine::Component {
  public:
    bool isUnit = false;
    int playerNum = 0;
    ActorType type = ActorType::None;
    engine::Ref<KorrinCell> cell;
    bool exhausted = false;
    bool isEnemy = false;
    bool isCaptain = false;
    bool isOffensiveUnit = false;
    bool isShielded = false;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> starRenderer;
    engine::Ref<engine::SpriteRenderer> shieldRenderer;
    bool firstTurn = true;
    engine::Color spriteColor = engine::Color::Black();
    std::string actorSpriteName = "behold";
    bool dying = false;

    virtual std::vector<BoardPoint> GetMoves();
    virtual std::shared_ptr<engine::Sprite> GetSprite();
    virtual void Move(KorrinCell* oldCell, KorrinCell* newCell);
    virtual bool IsPurple();

    Actor* SetCell(KorrinCell* newCell);
    void SetCaptain(bool scale);
    void SetShielded(bool shielded);
    void Exhaust();
    void Refresh();
    void UpdateColor();
    std::vector<BoardPoint> GetMovesFromMovespeed(int moveSpeed);
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName);
    bool Selectable() const;
    void AttacksDone();
    void Move(BoardPoint point);
    void UpdateSprite();
    void Kill();
    void ScaleDelayed();

    // A split Cube waits one phase and shows green meanwhile; other kinds never split.
    virtual bool ShowsSplitFirstTurn() const { return false; }
    virtual void ClearSplitFirstTurn() {}
};
