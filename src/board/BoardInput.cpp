// The board's frame input, keyboard cursor, highlights and preview icons.
#include <algorithm>

#include "board/Actor.h"
#include "board/Attacker.h"
#include "board/Board.h"
#include "board/Constants.h"
#include "board/Enemy.h"
#include "board/HighlightColors.h"
#include "board/KorrinCell.h"
#include "board/KorrinGridBehaviour.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

namespace {
// Called as ::Contains inside Board, where the member of the same name would hide it.
bool Contains(const std::vector<BoardPoint>& points, BoardPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}
}  // namespace

// With no popup manager present, nothing counts as open.
bool Board::PopupOpen() const {
    PopupManager* popups = PopupManager::GetPrivateInstance();
    return popups && popups->HasOpenPopup();
}

// Settles which cell the frame is about, then handles releases, held buttons and previews in that
// order. The keyboard goes first, so a cursor it has just moved is the one that `point` is taken
// from below.
void Board::Update() {
    engine::Engine& e = engine::Engine::Current();
    const engine::Input& input = e.input;
    HandleKeyboardInput();
    if ((inputLocked && inputLocked()) || PopupOpen()) return;

    worldPosition = WorldUnder(input.mousePosition());
    point = map->PositionToPoint(transform().InverseTransformPoint(worldPosition));

    // Pressing a mouse button hands control back to the pointer: the cursor is moved out of sight
    // and forgotten, so it no longer overrides `point`.
    if (input.GetMouseButton(0) || input.GetMouseButton(1)) {
        if (cursorPos && cursor) cursor->transform().SetPosition(Constants::FAR_POS);
        cursorPos = nullptr;
    }
    // While a keyboard cursor exists, its cell replaces whatever the pointer is over.
    if (cursorPos) point = cursorPos->point;
    if (input.GetMouseButtonUp(0)) {
        LeftClick();
        // Buttons on screen take their own clicks.
        if (!e.ui.pointerOverUi() || cursorPos) {
            if (Contains(point)) {
                if (gridBehaviour) gridBehaviour->OnClick(point);
                grid.At(point)->HandleCellClicked();
            } else {
                // A click beside the board acts as a take-back.
                TryRewindMove();
                undoMayChange.Invoke();
            }
        }
    }
    if (input.GetMouseButtonUp(1)) RightClick();
    // Either button held over a piece shows what it threatens: the secondary is a touch
    // screen's long press, which must not also click.
    if (input.GetMouseButton(0) || input.GetMouseButton(1)) RightClickHold();
    // Shows an attack preview once per target, as the empty `icons` test stops it from being
    // rebuilt each frame. When the pointer slides from one target to the next, the removal below
    // clears the old icons in one frame and the new ones appear in the next.
    if (attackState && !attackPoints.empty() && icons.empty() && ::Contains(attackPoints, point)) {
        iconPoint = point;
        ShowAttackIcons(attacker(), point);
    }
    if (input.GetMouseButton(0)) LeftClickHold();
    // `iconPoint` is the point the icons were made for, so a difference means the preview is
    // stale. A held secondary button is left out, since RightClickHold replaces those icons
    // itself.
    if (!(iconPoint == point) && !icons.empty() && !input.GetMouseButton(1)) RemoveIcons();
    if (input.GetMouseButtonUp(0) || input.GetButtonUp("Submit")) undoMayChange.Invoke();
}

// Without a camera the screen's centre becomes the origin: on a screen 1280 wide, x = 640 gives 0.
// Setting z to 0 puts the result on the world's zero plane.
engine::Vec3 Board::WorldUnder(engine::Vec2 pointer) const {
    const engine::Engine& e = engine::Engine::Current();
    const engine::Vec3 screen{pointer.x, pointer.y, 0};
    const engine::Camera* camera = engine::Camera::main();
    engine::Vec3 world = camera ? camera->ScreenToWorldPoint(screen)
                                : engine::Vec3{screen.x - e.screen.width / 2.0f,
                                               screen.y - e.screen.height / 2.0f, 0};
    world.z = 0;
    return world;
}

BoardPoint Board::PointUnder(engine::Vec2 pointer) const {
    return map->PositionToPoint(transform().InverseTransformPoint(WorldUnder(pointer)));
}

void Board::HandleKeyboardInput() {
    const engine::Engine& e = engine::Engine::Current();
    // While the UI navigates (a popup, the help page, the screen's buttons) the keys are its.
    if (PopupOpen() || e.ui.keyboardNavigation()) return;
    const engine::Input& input = e.input;
    const bool moved = ProcessSingleArrowKeys();
    // Unscaled time keeps the key repeat at the same speed whatever the time scale is.
    const float dt = e.time.unscaledDeltaTime;
    // A held key moves once at the press, again after about 0.3 seconds, and then about every
    // 0.15, because ProcessScrolling sets the delay back to 0.15 instead of 0.
    if (xKeyboardDelay < SCROLL_DELAY && xAxisHeld) xKeyboardDelay += dt;
    if (yKeyboardDelay < SCROLL_DELAY && yAxisHeld) yKeyboardDelay += dt;
    // Skipped in the frame of a fresh press, so one frame does not apply both a press and a
    // repeat.
    if (!moved) ProcessScrolling();
    if (input.GetButtonUp("Submit") && cursorPos) cursorPos->HandleCellClicked();
    if (input.GetButtonUp("Cancel") && cursorPos) RightClick();
    if (input.GetButton("Cancel")) RightClickHold();
}

// Turns an axis into single presses: the held flag blocks further moves until the axis returns to
// 0, which also resets its delay. The two axes are tracked apart, so a diagonal press moves the
// cursor twice in one frame.
bool Board::ProcessSingleArrowKeys() {
    const engine::Input& input = engine::Engine::Current().input;
    bool moved = false;
    const float h = input.GetAxisRaw("Horizontal");
    const float v = input.GetAxisRaw("Vertical");
    if (h != 0 && !xAxisHeld) {
        if (h == 1) {
            HandleCursorMove({1, 0});
            Debug::Log("RightButtonDown");
            xKeyboardDelay = 0;
            moved = true;
        } else if (h == -1) {
            HandleCursorMove({-1, 0});
            xKeyboardDelay = 0;
            moved = true;
        }
        xAxisHeld = true;
    }
    if (v != 0 && !yAxisHeld) {
        if (v == 1) {
            HandleCursorMove({0, 1});
            yKeyboardDelay = 0;
            moved = true;
        } else if (v == -1) {
            HandleCursorMove({0, -1});
            yKeyboardDelay = 0;
            moved = true;
        }
        yAxisHeld = true;
    }
    if (h == 0) {
        xAxisHeld = false;
        xKeyboardDelay = 0;
    }
    if (v == 0) {
        yAxisHeld = false;
        yKeyboardDelay = 0;
    }
    return moved;
}

// Repeats the move for an axis whose delay has reached SCROLL_DELAY. Each axis keeps its own
// delay, so one can repeat while the other is still waiting.
void Board::ProcessScrolling() {
    const engine::Input& input = engine::Engine::Current().input;
    if (xKeyboardDelay >= SCROLL_DELAY) {
        const float h = input.GetAxisRaw("Horizontal");
        if (h == 1) {
            HandleCursorMove({1, 0});
            xKeyboardDelay = SCROLL_TICK;
        } else if (h == -1) {
            HandleCursorMove({-1, 0});
            xKeyboardDelay = SCROLL_TICK;
        }
    }
    if (yKeyboardDelay >= SCROLL_DELAY) {
        const float v = input.GetAxisRaw("Vertical");
        if (v == 1) {
            HandleCursorMove({0, 1});
            yKeyboardDelay = SCROLL_TICK;
        } else if (v == -1) {
            HandleCursorMove({0, -1});
            yKeyboardDelay = SCROLL_TICK;
        }
    }
}

// With no cursor yet, the first key press places it at (3, 3) whatever the direction. After that,
// Wrap brings a step over the edge back onto the board, so the lookup yields a cell.
void Board::HandleCursorMove(BoardPoint dir) {
    BoardPoint next{3, 3};
    if (cursorPos) next = grid.Wrap(cursorPos->point + dir);
    cursorPos = grid.At(next);
    if (cursor) cursor->transform().SetPosition(cursorPos->transform().position());
}

// Gives the preview icons their released colour, undoing the brighter one that LeftClickHold sets.
// The cell's own click is handled separately in Update.
void Board::LeftClick() {
    Attacker* a = attacker();
    if (!a) return;
    const engine::Color c =
        a->IsPurple() ? HighlightColors::Purple() * 1.2f : HighlightColors::Attack();
    for (const auto& icon : icons) {
        if (icon) icon->color = c;
    }
}

void Board::LeftClickHold() {
    Attacker* a = attacker();
    if (!a) return;
    const engine::Color c =
        a->IsPurple() ? HighlightColors::Purple() * 1.5f : HighlightColors::Attack() * 2.0f;
    for (const auto& icon : icons) {
        if (icon) icon->color = c;
    }
}

// The event goes out whether or not anything was taken back. The chime also plays when only a
// selection was dropped, as TryRewindMove returns true for that too.
void Board::RightClick() {
    const bool rewound = TryRewindMove();
    undoMayChange.Invoke();
    if (rewound) SoundManager::Instance()->PlaySound("chime");
}

// Previews are for an idle board, so a selection or a pending attack blocks them. Icons are
// rebuilt only when the point changes or none are shown, not in each frame of the hold.
void Board::RightClickHold() {
    if (attackState || selectedCell || !Contains(point)) return;
    if (icons.empty() || !(iconPoint == point)) ShowIcons(point);
}

void Board::SelectCell(KorrinCell* cell) {
    if (cell) cell->HandleCellClicked();
}

// The first player unit with something to show for this point supplies the marks and ends the
// search. An enemy on the cell adds its attack icons on top of those.
void Board::ShowIcons(BoardPoint p) {
    iconPoint = p;
    RemoveIcons();
    for (const auto& ref : units) {
        if (!ref || ref->isEnemy) continue;
        if (const auto marks = ref->HoldPreview(p); !marks.empty()) {
            ShowHoldPreview(marks);
            break;
        }
    }
    KorrinCell* c = grid.At(p);
    if (c && c->isOccupied() && c->hasEnemyUnit()) ShowEnemyAttackIcons(p);
}

// The icon becomes a child of the cell, so it moves with it. It is not entered in `icons`, so
// RemoveIcons will not destroy it.
engine::SpriteRenderer* Board::CreateLooseIcon(KorrinCell& cell) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* object = e.resources.Instantiate(e, "Icon");
    if (!object) return nullptr;
    object->transform().SetParent(&cell.transform(), false);
    object->transform().localPosition = {0, 0, 0};
    return object->GetComponent<engine::SpriteRenderer>();
}

engine::SpriteRenderer* Board::CreateIcon(KorrinCell* cell) {
    engine::SpriteRenderer* renderer = cell ? CreateLooseIcon(*cell) : nullptr;
    if (renderer) icons.emplace_back(renderer);
    return renderer;
}

void Board::ShowHoldPreview(const std::vector<BoardPoint>& points) {
    for (BoardPoint q : points) {
        KorrinCell* c = grid.At(q);
        if (!c) continue;
        if (auto* icon = CreateIcon(c)) icon->color = HighlightColors::Purple();
        // The cell is noted even when no icon could be made for it.
        iconCells.push_back(c);
    }
}

void Board::ShowEnemyAttackIcons(BoardPoint p) {
    KorrinCell* c = grid.At(p);
    Actor* occupant = c ? c->actor.get() : nullptr;
    Enemy* enemy = occupant ? occupant->AsEnemy() : nullptr;
    if (!enemy) return;
    for (BoardPoint q : enemy->GetEnemyAttacks()) {
        if (!Contains(q)) continue;
        if (auto* icon = CreateIcon(grid.At(q))) icon->color = HighlightColors::Attack();
    }
}

void Board::ShowAttackIcons(Attacker* a, BoardPoint p) {
    if (!a) return;
    Actor* striker = attackerActor.get();
    // An attack's area may reach past the edge, so points off the board are dropped before the
    // cell is used.
    for (BoardPoint q : a->GetPointsToDamage(p)) {
        if (!Contains(q)) continue;
        KorrinCell* c = grid.At(q);
        auto* icon = CreateIcon(c);
        iconCells.push_back(c);
        // For other attacks the icon keeps the colour it was created with.
        if (icon && a->IsPurple()) icon->color = HighlightColors::Purple();
        if (striker) striker->MarkStrike(*this, *c);
    }
}

// Icons that died along with their cell read as null and are skipped. `iconCells` describes the
// same preview, so both lists are emptied together.
void Board::RemoveIcons() {
    engine::Engine& e = engine::Engine::Current();
    for (const auto& icon : icons) {
        if (icon) e.Destroy(&icon->gameObject());
    }
    icons.clear();
    iconCells.clear();
}

// These icons have a list of their own, so they survive RemoveIcons and stay until this is called,
// as Deselect(true) does.
void Board::RemovePaladinIcons() {
    engine::Engine& e = engine::Engine::Current();
    for (const auto& icon : paladinIcons) {
        if (icon) e.Destroy(&icon->gameObject());
    }
    paladinIcons.clear();
}

// Points off the board are removed first, because the loop uses each cell unchecked. MarkMoves
// comes last, when the list is ready and the cells are lit.
void Board::HighlightMoves(Actor* a) {
    if (!a) return;
    highlightedPoints = a->GetMoves();
    std::erase_if(highlightedPoints, [this](BoardPoint p) { return !Contains(p); });
    for (BoardPoint p : highlightedPoints)
        grid.At(p)->SetColor(HighlightColors::Move(), 0);
    a->MarkMoves(*this);
}

void Board::RemoveHighlightedMoves() {
    std::erase_if(highlightedPoints, [this](BoardPoint p) { return !Contains(p); });
    for (BoardPoint p : highlightedPoints) {
        KorrinCell* c = grid.At(p);
        if (!(c->color() == c->defaultColor)) c->SetColor(c->defaultColor, 0);
    }
    highlightedPoints.clear();
}

// Returns whether there is anything to attack. The attacker is remembered even when the answer is
// no, and `attackState` is left for the caller to set.
bool Board::HighlightAttacks(Actor* a) {
    Attacker* asAttacker = a ? a->AsAttacker() : nullptr;
    if (!asAttacker) return false;
    attackerActor = a;
    attackPoints = asAttacker->GetPointsToAttack();
    std::erase_if(attackPoints, [this](BoardPoint p) { return !Contains(p); });
    for (BoardPoint p : attackPoints) {
        KorrinCell* c = grid.At(p);
        c->SetColor(HighlightColors::Attack(), 0);
        if (asAttacker->IsPurple()) c->SetColor(HighlightColors::Purple(), 0);
    }
    return !attackPoints.empty();
}

// Also ends the attack preview, whose icons belong to the targets being cleared.
void Board::RemoveHighlightedAttacks() {
    for (BoardPoint p : attackPoints) {
        KorrinCell* c = grid.At(p);
        if (c && !(c->color() == c->defaultColor)) c->SetColor(c->defaultColor, 0);
    }
    RemoveIcons();
    attackPoints.clear();
}

bool Board::AttackerIsHelper() const {
    const Actor* a = attackerActor.get();
    return a && a->IsHelper();
}
