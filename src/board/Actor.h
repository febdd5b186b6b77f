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

class Attacker;
class Board;
class Enemy;
class KorrinCell;

// Everything that stands on a cell: player units, enemies and board objects.
class Actor : public engine::Component {
  public:
    // A piece rests at this scale on its cell. Its death flight grows it to 300 and a landing
    // star shrinks from 10 to 0.25, so the flight ends at three times the piece and the star
    // falls onto it from high above.
    static constexpr float RESTING_SCALE = 100;
    // A struck piece flies off for this long; with reduced motion it fades out in place
    // over the first part of the same time instead.
    static constexpr float DEATH_FLIGHT_TIME = 1;
    static constexpr float REDUCED_MOTION_FADE_TIME = 0.35f;
    // The child that marks a spent unit, beside its darker tint.
    static constexpr const char* EXHAUSTED_MARK = "Exhausted";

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
    // Grows from nothing to its size, a frame from now.
    void ScaleDelayed();
    void GrowIn();

    // A split Cube waits one phase and shows green meanwhile; other kinds never split.
    virtual bool ShowsSplitFirstTurn() const { return false; }
    virtual void ClearSplitFirstTurn() {}

    // What the board and the match ask of a kind. Each kind answers for itself in its own
    // file; the defaults are what most kinds do.
    virtual Attacker* AsAttacker() { return nullptr; }
    virtual Enemy* AsEnemy() { return nullptr; }
    // A shot taken before any enemy moves, in board order.
    virtual bool ShootsBeforeMoves() const { return false; }
    virtual void ShootBeforeMoves() {}
    // The enemy phase begins and ends.
    virtual void EnemyPhaseStarts() {}
    virtual void EnemyPhaseEnded() {}
    // A helper's strikes may touch allies without asking first.
    virtual bool IsHelper() const { return false; }
    // Extra marks while its moves are lit, and on each cell its aimed blow would strike.
    virtual void MarkMoves(Board&) {}
    virtual void MarkStrike(Board&, KorrinCell&) {}
    // The cells it marks while the player holds the pointer on point p; none for most.
    virtual std::vector<BoardPoint> HoldPreview(BoardPoint) const { return {}; }
    // Whether a blow can shove it to another cell, and a landing crush it.
    virtual bool CanBePushed() const { return true; }
    virtual bool CanBeCrushed() const { return !isShielded; }
    // Whether a tutorial layout may crown it.
    virtual bool CanBeCaptain() const { return true; }
    // The sound of its step onto `target`; none for enemies, which move in silence.
    virtual const char* MoveSound(const KorrinCell& target) const;
};
