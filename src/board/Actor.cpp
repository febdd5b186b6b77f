/*
 * Seats pieces on cells, moves them, tints them and takes them off the board. A move seats the
 * piece, marks it spent, then starts the attack of whoever now stands on the new cell, or goes
 * straight to AttacksDone when that piece has none. The exhausted flag feeds the tint and the
 * mark, so each change of it here is followed by UpdateColor. A kill empties the piece's place at
 * once, while its game object lives on until the death animation ends.
 */
#include "board/Actor.h"

#include <algorithm>

#include "board/Attacker.h"
#include "board/Board.h"
#include "board/Constants.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "engine/Engine.h"
#include "engine/grid/GridSearch.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "progress/PlaySettings.h"
#include "progress/RankLadder.h"
#include "support/ContrastOutline.h"
#include "support/FadeInPlace.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"
#include "support/SoundManager.h"

std::vector<BoardPoint> Actor::GetMoves() {
    return {};
}

std::shared_ptr<engine::Sprite> Actor::GetSprite() {
    return GetSprite(actorSpriteName);
}

std::shared_ptr<engine::Sprite> Actor::GetSprite(const std::string& spriteName) {
    return Helpers::GetSprite(spriteName);
}

bool Actor::IsPurple() {
    return false;
}

const char* Actor::MoveSound(const KorrinCell&) const {
    return isEnemy ? nullptr : "step";
}

// Expects a real cell, as newCell is used unchecked. Seating also clears exhausted, so a piece
// that should be spent on its new cell must be marked after it is seated, as Move does.
Actor* Actor::SetCell(KorrinCell* newCell) {
    cell = newCell;
    // A cell bouncing from a click would otherwise leave its size on the piece for good.
    const engine::Vec3 scale = transform().localScale;
    // The slide runs in the new parent's space, so its goal of zero is the middle of the new cell.
    transform().SetParent(&newCell->transform());
    transform().localScale = scale;
    engine::DOLocalMove(transform(), {0, 0, 0}, 0.3f);
    if (firstTurn) {
        // A new actor shows up in place instead of sliding there.
        for (const auto& t : engine::Engine::Current().tweens.TweensOf(&transform())) {
            t->Complete();
        }
    }
    exhausted = false;
    UpdateColor();
    return this;
}

// Finds the renderers on first use and keeps them, so later calls only change the picture.
void Actor::UpdateSprite() {
    engine::GameObject& object = gameObject();
    if (!spriteRenderer)
        spriteRenderer = object.GetComponentInChildren<engine::SpriteRenderer>(true);
    if (spriteRenderer) spriteRenderer->sprite = GetSprite();
    auto childRenderer = [&](const char* name) -> engine::SpriteRenderer* {
        engine::Transform* child = transform().Find(name);
        if (!child) return nullptr;
        auto* renderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
        // The badge starts hidden. Since a found renderer is not looked up again, a later
        // UpdateSprite does not hide a star or shield that has been shown since.
        child->gameObject().SetActive(false);
        return renderer;
    };
    if (!starRenderer) starRenderer = childRenderer("Star");
    if (!shieldRenderer) shieldRenderer = childRenderer("Shield");
}

void Actor::UpdateColor() {
    if (!spriteRenderer) return;
    engine::Color tint;
    if (!isEnemy && !exhausted) {
        tint = Constants::playerColor();
    } else if (isEnemy) {
        tint = spriteColor;
    } else {
        tint = Constants::exhaustedPlayerColor();
    }
    // Green wins over the other tints, whichever side the piece is on.
    if (ShowsSplitFirstTurn()) tint = Constants::korrinGreen();
    spriteRenderer->color = tint;
    if (engine::Transform* mark = transform().Find(EXHAUSTED_MARK)) {
        const bool spent = !isEnemy && exhausted;
        // The mark is switched only when its state differs, since UpdateColor runs far more often
        // than the mark changes.
        if (mark->gameObject().activeSelf() != spent) mark->gameObject().SetActive(spent);
    }
}

void Actor::Exhaust() {
    exhausted = true;
    UpdateColor();
}

void Actor::Refresh() {
    exhausted = false;
    UpdateColor();
}

bool Actor::Selectable() const {
    return !exhausted && !isEnemy;
}

// The piece counts as captain even without a star to show. UpdateSprite is what finds the star, so
// it has to run first for the star to appear.
void Actor::SetCaptain(bool scale) {
    isCaptain = true;
    if (!starRenderer) return;
    engine::GameObject& star = starRenderer->gameObject();
    star.SetActive(true);
    if (scale) {
        star.transform().localScale = {10, 10, 10};
        engine::DOScale(star.transform(), {0.25f, 0.25f, 0.25f}, 1);
    }
}

void Actor::SetShielded(bool shielded) {
    isShielded = shielded;
    if (shieldRenderer) shieldRenderer->gameObject().SetActive(shielded);
}

// The search is told that a missing or occupied cell cannot be entered, so pieces block the way. A
// piece that is on no cell has no moves.
std::vector<BoardPoint> Actor::GetMovesFromMovespeed(int moveSpeed) {
    if (!cell) return {};
    const Board* board = Board::Instance();
    return engine::PointsInCostRange(cell->point, moveSpeed, Board::width, Board::height,
                                     [board](BoardPoint p) {
                                         const KorrinCell* c = board->CellAt(p);
                                         return c && !c->isOccupied();
                                     });
}

void Actor::Move(KorrinCell* oldCell, KorrinCell* newCell) {
    Board* board = Board::Instance();
    board->previousCell = oldCell;
    // Moving onto its own cell means staying put: no sound and no reseating, but the attack below
    // still follows.
    if (newCell != oldCell) {
        Actor* mover = oldCell->actor.get();
        if (const char* sound = mover ? mover->MoveSound(*newCell) : "step") {
            SoundManager::Instance()->PlaySound(sound);
        }
        if (mover) {
            newCell->SetActor(mover);
            mover->exhausted = true;
            mover->UpdateColor();
            // The crush on the new cell may have got the mover rerolled, and its successor
            // seated here: only the mover's own place is emptied.
            if (oldCell->actor == mover) oldCell->RemoveActor();
        }
    }
    board->Deselect(false);
    // The new cell is read again because its occupant may no longer be the mover.
    Actor* now = newCell->actor.get();
    if (Attacker* attacker = now ? now->AsAttacker() : nullptr) {
        attacker->Attack();
    } else {
        AttacksDone();
    }
}

void Actor::Move(BoardPoint p) {
    if (!cell) return;
    KorrinCell* target = Board::Instance()->CellAt(p);
    if (target) Move(cell.get(), target);
}

// Ends the action. An enemy only clears the attack state; for a player's piece the listeners of
// actionDone are told as well.
void Actor::AttacksDone() {
    Board::Instance()->attackState = false;
    if (isEnemy) return;
    // A piece that stayed put was not marked in Move, so it is spent here.
    if (!exhausted) Exhaust();
    Board::Instance()->actionDone.Invoke();
}

void Actor::Kill() {
    // A second kill of a dying actor would run its death effects twice.
    if (dying) return;
    Board* board = Board::Instance();
    // Set before the listeners run, so a kill they cause on this same piece returns at once.
    dying = true;
    board->actorDying.Invoke(*this);
    if (isCaptain) {
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Transform& t = camera->transform();
            // A camera movement still under way is finished first, so the shake does not start
            // from a half-moved camera.
            for (const auto& tween : engine::Engine::Current().tweens.TweensOf(&t)) {
                tween->Complete();
            }
            if (!PlaySettings::ReducedMotion())
                engine::DOShakePosition(t, 1, 50, 10, 90)->SetUpdate(true);
        }
    }
    if (Enemy* enemy = AsEnemy()) {
        RankLadder::IncrementStat(StatType::EnemyKilled);
        enemy->DeathEffect();
    }
    // The cell is emptied only if this piece still holds it; another may have been seated there
    // already.
    if (KorrinCell* c = cell.get(); c && c->actor == this) c->RemoveActor();
    // Listeners of actorDying still find the piece among the units, those of actorKilled no longer
    // do.
    std::erase_if(board->units, [this](const engine::Ref<Actor>& a) { return a == this; });

    const float f = Helpers::RandomFloatFromRangeInclusive(0, 1);
    const engine::Vec3 away = Helpers::CirclePoint(f, 2500, transform().position());
    engine::GameObject* object = &gameObject();
    // The piece keeps the look it had when struck.
    if (auto* outline = object->GetComponent<ContrastOutline>()) outline->SetEnabled(false);
    // The lambda holds the game object rather than this actor, and runs only when the flight or
    // fade is over.
    auto gone = [object] { object->engine().Destroy(object); };
    if (PlaySettings::ReducedMotion()) {
        // The same second passes, so nothing that waits for the piece to go moves.
        FadeInPlace(*object, REDUCED_MOTION_FADE_TIME, DEATH_FLIGHT_TIME, gone);
    } else {
        engine::DOMove(transform(), away, DEATH_FLIGHT_TIME)
            ->SetEase(engine::Ease::Linear)
            .OnComplete(gone);
        engine::DOScale(transform(), {300, 300, 300}, DEATH_FLIGHT_TIME);
    }

    board->previousCell = nullptr;
    board->actorKilled.Invoke(*this);
}

void Actor::ScaleDelayed() {
    Later(*this, &Actor::GrowIn);
}

// The scale at the moment of the call is the goal, so the piece must have its full size by then. A
// piece at 100 drops to 0 and is back at 100 after 0.6 seconds.
void Actor::GrowIn() {
    engine::Transform& t = transform();
    const engine::Vec3 target = t.localScale;
    t.localScale = {0, 0, 0};
    engine::DOScale(t, target, 0.6f);
}
