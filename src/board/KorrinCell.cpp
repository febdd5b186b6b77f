/*
 * Turns clicks, moves and attacks on one square into changes of the board's shared state.
 * HandleCellClicked reads the board's attack state, point lists and selection, then finishes the
 * attack, moves the selected unit here or changes the selection. A cell and its pieces point at
 * each other, so the methods that place a piece set both sides, while the Remove methods clear the
 * cell's side alone. Colour changes go through SetColor, which runs one fade at a time.
 */
#include "board/KorrinCell.h"

#include <algorithm>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "board/Board.h"
#include "board/CellTerrain.h"
#include "board/Constants.h"
#include "board/Directions.h"
#include "board/HighlightColors.h"
#include "engine/Engine.h"
#include "engine/tween/Shortcuts.h"
#include "support/Later.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

int KorrinCell::nextUniqueId = 1;

// The default is read once, so it stays the blue of the world in play when the cell was made.
KorrinCell::KorrinCell() : defaultColor(Constants::korrinBlue()) {}

ActorType KorrinCell::actorType() const {
    const Actor* a = actor.get();
    return a ? a->type : ActorType::None;
}

bool KorrinCell::hasPlayerUnit() const {
    const Actor* a = actor.get();
    return a && !a->isEnemy;
}

bool KorrinCell::hasEnemyUnit() const {
    const Actor* a = actor.get();
    return a && a->isEnemy;
}

// An empty cell counts as movable, and so does one whose occupant can be crushed.
bool KorrinCell::isMovable() const {
    const Actor* a = actor.get();
    return !(a && !a->CanBeCrushed());
}

// With a sprite this is the colour of the moment, partway through a fade if one runs; baseColor is
// where that fade will end.
engine::Color KorrinCell::color() const {
    return sprite ? sprite->color : baseColor;
}

void KorrinCell::Init(const BoardGrid& boardGrid, BoardPoint cellPoint) {
    grid = &boardGrid;
    point = cellPoint;
    actor = nullptr;
    cost = 0;
}

void KorrinCell::SetColor(engine::Color target, float duration) {
    // Stored before the early returns, because a running fade reads it on each tick: at t = 0.5
    // the sprite is halfway between tweenStartColor and the newest target. Even a call with
    // duration 0 moves only this goal while a fade plays.
    baseColor = target;
    // A fade in progress bends toward the new colour instead of being cut short.
    if (colorTweener && colorTweener->IsPlaying()) return;
    if (!sprite) return;
    if (duration < 0.01f) {
        sprite->color = target;
        return;
    }
    tweenStartColor = sprite->color;
    // The tween holds the renderer by Ref and tests it on each tick, so a sprite that is gone is
    // skipped.
    engine::Ref<engine::SpriteRenderer> renderer = sprite;
    auto tween = engine::Engine::Current().tweens.To([] { return 0.0f; },
                                                     [this, renderer](float t) {
                                                         if (renderer)
                                                             renderer->color = engine::Lerp(
                                                                 tweenStartColor, baseColor, t);
                                                     },
                                                     1.0f, duration);
    tween->From(0).SetTarget(this);
    colorTweener = tween;
}

engine::GameObject* KorrinCell::CreateFromTemplate(const std::string& resource,
                                                   const std::string& name) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* object = e.resources.Instantiate(e, resource);
    if (object) object->name = name;
    return object;
}

// Overwrites the cell's actor without killing an occupant, so the cell should be empty; SetActor
// is the one that clears the way first.
void KorrinCell::Seat(Actor* newActor, engine::GameObject* object) {
    actor = newActor;
    newActor->spriteRenderer = object->GetComponent<engine::SpriteRenderer>();
    newActor->UpdateSprite();
    newActor->SetCell(this);
    Board::Instance()->units.emplace_back(newActor);
}

void KorrinCell::Lay(CellTerrain* newTerrain, engine::GameObject* object) {
    terrain = newTerrain;
    // Set before UpdateSprite, which would otherwise search the object and its children for a
    // renderer.
    newTerrain->spriteRenderer = object->GetComponent<engine::SpriteRenderer>();
    newTerrain->UpdateSprite();
    newTerrain->SetCell(this);
    Board::Instance()->terrain.emplace_back(newTerrain);
}

void KorrinCell::SetActor(Actor* newActor) {
    // The occupant dies while it still holds the cell. After the assignment, a RemoveActor on this
    // cell would clear the newcomer instead.
    if (Actor* occupant = actor.get()) occupant->Kill();
    actor = newActor;
    newActor->SetCell(this);
}

// Cuts the cell's link alone; the actor's own cell and the board's list of units stay as they are.
void KorrinCell::RemoveActor() {
    actor = nullptr;
}

void KorrinCell::RemoveTerrain() {
    terrain = nullptr;
}

bool KorrinCell::CellSelected(const KorrinCell* c) const {
    return Board::Instance()->selectedCell == c;
}

void KorrinCell::Select() {
    SoundManager::Instance()->PlaySound("click");
    Board* board = Board::Instance();
    // Runs before selectedCell changes, so it still sees the previous selection; the highlights
    // come last, for the new one.
    board->Deselect(true);
    board->selectedCell = this;
    SetColor(HighlightColors::Selected(), 0);
    board->HighlightMoves(actor.get());
}

void KorrinCell::MoveSelectedHere() {
    // This may run from the popup's Yes, some time after the click, so the selection is looked up
    // afresh and can be gone by then.
    KorrinCell* selected = Board::Instance()->selectedCell.get();
    if (!selected) return;
    if (Actor* mover = selected->actor.get()) mover->Move(selected, this);
}

void KorrinCell::ContinueAttack() {
    Board* board = Board::Instance();
    if (Attacker* a = board->attacker()) a->FinishAttack(point);
    // Comes after the blow, and runs even when the board reports no attacker.
    board->Deselect(true);
}

// The order of the tests is the priority of a click: an attack being aimed, then a highlighted
// move, then dropping the selection, then making one. While an attack is aimed, a click off its
// targets does nothing.
void KorrinCell::HandleCellClicked() {
    Board* board = Board::Instance();
    if (board->attackState) {
        const auto& targets = board->attackPoints;
        if (std::find(targets.begin(), targets.end(), point) == targets.end()) return;
        // The warning looks through all of iconCells, so an ally beside the clicked target counts
        // too; a helper's attack skips it.
        const bool strikesAlly =
            std::any_of(board->iconCells.begin(), board->iconCells.end(),
                        [](const KorrinCell* c) { return c && c->hasPlayerUnit(); });
        if (!board->AttackerIsHelper() && strikesAlly) {
            PopupManager::Instance()->ShowPopupTwoButtons(
                "This attack strikes at an ally! Continue?", "Yes",
                IfAlive(*this, &KorrinCell::ContinueAttack), "No", nullptr, true);
            return;
        }
        ContinueAttack();
        return;
    }
    const auto& moves = board->highlightedPoints;
    if (!moves.empty() && std::find(moves.begin(), moves.end(), point) != moves.end()) {
        // The selected unit's own cell is exempt, or a unit would be warned about striking itself.
        if (hasPlayerUnit() && !CellSelected(this)) {
            PopupManager::Instance()->ShowPopupTwoButtons(
                "This move strikes at an ally! Continue?", "Yes",
                IfAlive(*this, &KorrinCell::MoveSelectedHere), "No", nullptr, true);
            return;
        }
        MoveSelectedHere();
        return;
    }
    // Reached when this cell is not among the highlighted moves, so a second click on the selected
    // unit drops it.
    if (CellSelected(this)) {
        board->Deselect(true);
        return;
    }
    if (Actor* a = actor.get(); a && a->Selectable()) Select();
}

void KorrinCell::AttackCell() {
    // The attack colour goes on at once and becomes the start of the fade back to the default, so
    // these two calls cannot be swapped.
    SetColor(HighlightColors::Attack(), 0);
    SetColor(defaultColor, 1);
    Actor* a = actor.get();
    if (a && a->isUnit && !a->isShielded) a->Kill();
}

void KorrinCell::Push(BoardPoint dir) {
    Actor* a = actor.get();
    if (!a || !a->CanBePushed()) return;
    // The neighbouring point goes through the grid's Wrap, which decides where a push past the
    // edge ends.
    const BoardPoint target = Board::Instance()->grid.Wrap(point + dir);
    a->Move(target);
    if (!a->isEnemy) a->Refresh();
}

void KorrinCell::TweenToPosition() {
    engine::DOLocalMove(transform(), finalPos, 1)->SetEase(engine::Ease::OutQuad);
}

// Keeps the order of the directions and drops points off the board: at (0, 0) the main four leave
// (1, 0), then (0, 1).
std::vector<BoardPoint> KorrinCell::OnBoard(const std::vector<BoardPoint>& directions) const {
    std::vector<BoardPoint> out;
    for (BoardPoint d : directions) {
        const BoardPoint p = point + d;
        if (Board::Instance()->Contains(p)) out.push_back(p);
    }
    return out;
}

std::vector<BoardPoint> KorrinCell::GetMainPoints() const {
    return OnBoard(Directions::MainDirections());
}

std::vector<BoardPoint> KorrinCell::GetDiagonalPoints() const {
    return OnBoard(Directions::DiagonalDirections());
}

std::vector<BoardPoint> KorrinCell::GetMainAndDiagonalPoints() const {
    return OnBoard(Directions::MainAndDiagonalDirections());
}

std::vector<BoardPoint> KorrinCell::AdjacentEnemyPoints() const {
    std::vector<BoardPoint> out;
    for (BoardPoint p : GetMainAndDiagonalPoints()) {
        const KorrinCell* c = Board::Instance()->CellAt(p);
        if (c && c->hasEnemyUnit()) out.push_back(p);
    }
    return out;
}

// The result holds the wrapped points in place of the originals, in the same order; two that wrap
// onto one cell both stay.
std::vector<BoardPoint> KorrinCell::AddReflections(const std::vector<BoardPoint>& points) {
    const Board* board = Board::Instance();
    std::vector<BoardPoint> out;
    out.reserve(points.size());
    for (BoardPoint p : points) {
        const BoardPoint wrapped = board->grid.Wrap(p);
        if (board->Contains(wrapped)) out.push_back(wrapped);
    }
    return out;
}

// Points without a cell are left out, so the result can be shorter than the input and its indices
// need not match.
std::vector<KorrinCell*> KorrinCell::ToCells(const std::vector<BoardPoint>& points) {
    std::vector<KorrinCell*> out;
    for (BoardPoint p : points) {
        if (KorrinCell* c = CellIfExists(p)) out.push_back(c);
    }
    return out;
}

KorrinCell* KorrinCell::CellIfExists(BoardPoint p) {
    const Board* board = Board::Instance();
    // The bounds are tested first, so CellAt is not asked about a point off the board.
    return board->Contains(p) ? board->CellAt(p) : nullptr;
}
