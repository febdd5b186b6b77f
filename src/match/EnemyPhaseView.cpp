/*
 * Turns the match's enemy phase events into a banner, a frame and trails. Start subscribes the
 * handlers, OnStep readies the frame and one trail slot as an enemy begins, and Update then
 * follows the actors' positions frame by frame. The frame and bars are made on first use, then
 * hidden and reused. Actors can die in the middle of a step, so the stored references are tested
 * again before each use.
 */
#include "match/EnemyPhaseView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/Constants.h"
#include "engine/Engine.h"
#include "match/FrameMark.h"
#include "match/Game.h"
#include "match/TurnBanner.h"
#include "support/Helpers.h"
#include "support/Later.h"

namespace {

const engine::Color kActing = Helpers::Color255(250, 250, 250, 255);
const engine::Color kTrail = Helpers::Color255(250, 250, 250, 150);
const engine::Color kEnemyBanner = Helpers::Color255(255, 128, 150, 255);
const engine::Color kPlayerBanner = Constants::korrinLightBlue;
// Centred on a cell, the frame reaches 2 units past each edge, and its bars of 4 run inward, so
// they straddle the cell's border.
constexpr float kActingSize = Board::CELL_SIZE + 4;
constexpr float kActingBar = 4;
// Above the pieces and the board's own marks.
constexpr int kActingOrder = 8;
constexpr float kTrailWidth = 8;
// A trail shorter than this is no move.
constexpr float kStill = 2;

}  // namespace

Actor* EnemyPhaseView::actingEnemy() const {
    // The frame's visibility decides, because acting_ keeps its last actor after the frame has
    // been hidden.
    const FrameMark* frame = actingFrame_.get();
    return frame && frame->gameObject().activeSelf() ? acting_.get() : nullptr;
}

int EnemyPhaseView::trailsShown() const {
    return static_cast<int>(std::count_if(trails_.begin(), trails_.end(), [](const Trail& t) {
        return t.bar && t.bar->gameObject().activeSelf();
    }));
}

void EnemyPhaseView::Start() {
    Game* game = Game::Instance();
    game->enemyPhaseStarted.AddListener(IfAlive(*this, &EnemyPhaseView::OnPhaseStarted));
    game->enemyStepStarted.AddListener(IfAlive(*this, &EnemyPhaseView::OnStep));
    game->enemyPhaseEnded.AddListener(IfAlive(*this, &EnemyPhaseView::OnPhaseEnded));
    game->playerTurnStarted.AddListener(IfAlive(*this, &EnemyPhaseView::OnPlayerTurn));
}

void EnemyPhaseView::OnPhaseStarted() {
    if (TurnBanner* b = banner.get()) b->Show("Enemy turn", kEnemyBanner);
}

void EnemyPhaseView::OnPlayerTurn() {
    if (TurnBanner* b = banner.get()) b->Show("Your turn", kPlayerBanner);
}

void EnemyPhaseView::OnPhaseEnded() {
    if (TurnBanner* b = banner.get()) b->Hide();
    // Only the frame is ended here. Trails are left to run out in Update, so the last move still
    // fades after the phase.
    actingLeft_ = 0;
    if (FrameMark* frame = actingFrame_.get()) frame->gameObject().SetActive(false);
}

void EnemyPhaseView::OnStep(Actor& actor) {
    engine::Engine& e = gameObject().engine();
    // Only eyes need these; a run with no one watching skips them.
    if (e.fastClock) return;
    // The frame has no parent, so the actor does not carry it along; FollowActing moves it in
    // world space.
    if (!actingFrame_) actingFrame_ = FrameMark::Create(e, "actingFrame", nullptr, kActingOrder);
    actingFrame_->Set(kActingSize, kActingBar, kActing);
    acting_ = &actor;
    actingLeft_ = Constants::ENEMY_MOVE_TIME;
    actingFrame_->transform().SetPosition(actor.transform().position());
    actingFrame_->gameObject().SetActive(true);

    // Slots go round as 0, 1, 2, 3, 0, so the fifth step takes over the first slot even if its
    // trail is still fading.
    Trail& trail = trails_[nextTrail_];
    nextTrail_ = (nextTrail_ + 1) % trails_.size();
    if (!trail.bar) trail.bar = NewTrailBar();
    trail.mover = &actor;
    trail.from = actor.transform().position();
    // With both ends equal the length is 0, and the bar stays hidden until DrawTrail finds the
    // mover at least kStill away.
    trail.to = trail.from;
    trail.age = 0;
    trail.bar->gameObject().SetActive(false);
}

engine::SpriteRenderer* EnemyPhaseView::NewTrailBar() {
    engine::GameObject* object = gameObject().engine().CreateObject("moveTrail");
    auto* bar = object->AddComponent<engine::SpriteRenderer>();
    bar->fillWhenNoSprite = true;
    // Over the cells, under the pieces.
    bar->sortingLayer = "Board";
    bar->sortingOrder = 5;
    object->SetActive(false);
    return bar;
}

void EnemyPhaseView::Update() {
    const float dt = gameObject().engine().time.deltaTime;
    FollowActing(dt);
    for (Trail& trail : trails_)
        DrawTrail(trail, dt);
}

void EnemyPhaseView::FollowActing(float dt) {
    FrameMark* frame = actingFrame_.get();
    if (!frame || !frame->gameObject().activeSelf()) return;
    actingLeft_ -= dt;
    const Actor* actor = acting_.get();
    // The frame goes when the step's time is used up, or sooner if the actor is gone or dying. A
    // following OnStep sets the time anew.
    if (actingLeft_ <= 0 || !actor || actor->dying) {
        frame->gameObject().SetActive(false);
        return;
    }
    frame->transform().SetPosition(actor->transform().position());
}

void EnemyPhaseView::DrawTrail(Trail& trail, float dt) {
    engine::SpriteRenderer* bar = trail.bar.get();
    // An age of TRAIL_TIME marks the slot as finished, and OnStep puts it back to 0. A slot not
    // yet used has no bar.
    if (!bar || trail.age >= TRAIL_TIME) return;
    trail.age += dt;
    const Actor* mover = trail.mover.get();
    // The trail's head stays where the mover was last seen once it is gone.
    if (mover && !mover->dying) trail.to = mover->transform().position();
    const engine::Vec3 d = trail.to - trail.from;
    const float length = std::hypot(d.x, d.y);
    // A trail that has run out or is too short is not drawn; a short one is measured again next
    // frame.
    if (trail.age >= TRAIL_TIME || length < kStill) {
        bar->gameObject().SetActive(trail.age < TRAIL_TIME && length >= kStill);
        return;
    }
    engine::Transform& t = bar->transform();
    // The bar lies centred between both ends and turned along the move: from (0, 0) to (100, 100)
    // it sits at (50, 50), at 45 degrees and about 141 long.
    t.SetPosition(engine::Lerp(trail.from, trail.to, 0.5f));
    t.localEulerAngles.z = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    bar->size = {length, kTrailWidth};
    const float step = Constants::ENEMY_MOVE_TIME;
    // Full strength lasts through the step, then falls evenly to 0 at TRAIL_TIME. With a step of
    // 0.3, age 0.6 gives 1 - 0.3 / 0.6 = 0.5. A step as long as TRAIL_TIME would stay in the first
    // branch, so it cannot divide by zero.
    const float fade = trail.age <= step ? 1 : 1 - (trail.age - step) / (TRAIL_TIME - step);
    bar->color = {kTrail.r, kTrail.g, kTrail.b, kTrail.a * fade};
    bar->gameObject().SetActive(true);
}
