/*
 * Frames the cells that enemies can attack and marks the player's units standing on them. Each
 * frame Update chooses a set of cells, packed as one bit per cell, and Show compares it with the
 * set already on screen, touching only the marks that differ. An enemy whose preview is held takes
 * precedence over the always-on view of all enemies. Marks are made the first time a cell needs
 * one and afterwards only switched on and off.
 */
#include "match/ThreatOverlay.h"

#include <cstdint>
#include <vector>

#include "board/Actor.h"
#include "board/CellTerrain.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "engine/Engine.h"
#include "match/DangerMark.h"
#include "match/FrameMark.h"
#include "match/Game.h"
#include "progress/PlaySettings.h"
#include "support/Helpers.h"

namespace {

// Light enough to stand at 3:1 or more on the cells of both worlds, and on dark pieces.
const engine::Color kThreat = Helpers::Color255(255, 128, 150, 255);
const engine::Color kHeldThreat = Helpers::Color255(255, 222, 230, 255);
constexpr float kThreatBar = 5;
constexpr float kHeldBar = 7;
// Above the board's own preview icons.
constexpr int kFrameOrder = 3;
constexpr int kDangerOrder = 5;

size_t IndexOf(BoardPoint p) {
    // Numbers the cells row by row: on a board 8 wide, (3, 2) becomes 2 * 8 + 3 = 19. The same
    // number picks the bit in a CellSet and the slot in frames_ and dangers_.
    return static_cast<size_t>(p.y * Board::width + p.x);
}

std::uint64_t Bit(BoardPoint p) {
    // Valid only for indexes 0 to 63, as a larger shift of a 64-bit value is undefined.
    return std::uint64_t{1} << IndexOf(p);
}

}  // namespace

ThreatOverlay::CellSet ThreatOverlay::ThreatsOf(Board& board, Enemy& enemy) {
    CellSet cells = 0;
    for (BoardPoint p : enemy.GetEnemyAttacks()) {
        // Attacks can reach past the edge, and such a point must not get to Bit: x = -1 in row 2
        // would set the last cell of row 1.
        if (board.Contains(p)) cells |= Bit(p);
    }
    return cells;
}

ThreatOverlay::CellSet ThreatOverlay::Threats(Board& board) {
    CellSet cells = 0;
    for (const auto& ref : board.units) {
        Actor* a = ref.get();
        // Enemies that are dying or still in their first turn add no threat. Layout hashes both
        // flags, so the cached set is renewed when either changes.
        Enemy* enemy = a && !a->dying && !a->firstTurn ? a->AsEnemy() : nullptr;
        if (enemy) cells |= ThreatsOf(board, *enemy);
    }
    return cells;
}

// Condenses what the cached threats depend on into one number, so Update can tell a changed board
// without asking each enemy again. A state that alters attacks but is not mixed in here would
// leave old frames on screen.
std::uint64_t ThreatOverlay::Layout(const Board& board) {
    // FNV-1a over each cell's occupant and terrain.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (BoardPoint p : board.grid.Points()) {
        const KorrinCell* c = board.CellAt(p);
        const Actor* a = c ? c->actor.get() : nullptr;
        const CellTerrain* t = c ? c->terrain.get() : nullptr;
        // Empty cells mix in zeros, so each cell takes exactly three steps. As each step depends
        // on those before it, the same unit on another cell gives another hash.
        mix(a ? a->gameObject().serial() : 0);
        // The type is shifted clear of the low byte, which holds the flags: type 3, captain and
        // exhausted, gives 768 + 1 + 16 = 785.
        mix(a ? (static_cast<std::uint64_t>(a->type) << 8) | (a->isCaptain ? 1u : 0u) |
                    (a->isShielded ? 2u : 0u) | (a->dying ? 4u : 0u) | (a->firstTurn ? 8u : 0u) |
                    (a->exhausted ? 16u : 0u)
              : 0);
        mix(t ? t->gameObject().serial() : 0);
    }
    mix(board.units.size());
    return h;
}

std::vector<BoardPoint> ThreatOverlay::ThreatenedPoints(Board& board) {
    // Worked out afresh on each call, independent of the cached set and of what is on screen.
    const CellSet cells = Threats(board);
    std::vector<BoardPoint> out;
    for (BoardPoint p : board.grid.Points()) {
        if (cells & Bit(p)) out.push_back(p);
    }
    return out;
}

Enemy* ThreatOverlay::HeldEnemy(const Board& board) {
    // The hold preview's icons stand for the cell at iconPoint while nothing is selected or
    // aimed; on an enemy's cell they are its threat.
    if (board.icons.empty() || board.attackState || board.selectedCell) return nullptr;
    const KorrinCell* c = board.CellAt(board.iconPoint);
    Actor* a = c ? c->actor.get() : nullptr;
    return a && a->isEnemy ? a->AsEnemy() : nullptr;
}

void ThreatOverlay::Start() {
    alwaysOn_ = PlaySettings::ThreatOverlay();
}

bool ThreatOverlay::PlayersTurn() const {
    const Game* game = Game::Instance();
    return game && !game->isEnemyTurn && !game->gameOver;
}

void ThreatOverlay::Update() {
    // Nothing here changes a rule; a run with no one watching skips it.
    if (gameObject().engine().fastClock) return;
    Board* board = Board::Instance();
    CellSet threatened = 0;
    bool held = false;
    // Outside the player's turn the set stays empty, and Show then hides whatever is still up.
    if (PlayersTurn()) {
        if (Enemy* enemy = HeldEnemy(*board)) {
            threatened = ThreatsOf(*board, *enemy);
            held = true;
        } else if (alwaysOn_) {
            const std::uint64_t layout = Layout(*board);
            // The separate flag is needed because any hash value, 0 included, could belong to a
            // real board.
            if (!layoutKnown_ || layout != layout_) {
                layoutThreats_ = Threats(*board);
                layout_ = layout;
                layoutKnown_ = true;
            }
            threatened = layoutThreats_;
        }
    }
    Show(*board, threatened, held);
}

void ThreatOverlay::Show(Board& board, CellSet threatened, bool held) {
    CellSet endangered = 0;
    for (const auto& ref : board.units) {
        const Actor* a = ref.get();
        const KorrinCell* c = a ? a->cell.get() : nullptr;
        // A unit counts only if its cell also names it as the occupant, so one whose cell has
        // passed to another is left out.
        if (c && !a->isEnemy && !a->dying && c->actor == a) endangered |= Bit(c->point);
    }
    endangered &= threatened;
    // On a frame where nothing changed the work ends here, before any cell is touched.
    if (threatened == shownSet_ && endangered == endangeredSet_ && held == held_) return;
    // Held and ordinary threats differ in bar width (7 against 5) and colour, so switching between
    // them redraws even frames that stay visible.
    const bool restyle = held != held_;
    shown_.clear();
    endangered_.clear();
    for (BoardPoint p : board.grid.Points()) {
        const size_t i = IndexOf(p);
        const CellSet bit = Bit(p);
        KorrinCell& cell = *board.CellAt(p);
        const bool shown = threatened & bit, wasShown = shownSet_ & bit;
        if (shown && (!wasShown || restyle)) {
            FrameMark* frame = FrameOn(cell);
            frame->Set(Board::CELL_SIZE, held ? kHeldBar : kThreatBar,
                       held ? kHeldThreat : kThreat);
            frame->gameObject().SetActive(true);
        } else if (!shown && wasShown) {
            // The slot can be empty if the frame was destroyed, and there is then nothing to hide.
            if (FrameMark* frame = frames_[i].get()) frame->gameObject().SetActive(false);
        }
        const bool inDanger = endangered & bit, wasInDanger = endangeredSet_ & bit;
        if (inDanger && !wasInDanger) {
            DangerOn(cell)->SetActive(true);
        } else if (!inDanger && wasInDanger) {
            if (engine::GameObject* mark = dangers_[i].get()) mark->SetActive(false);
        }
        if (shown) shown_.push_back(p);
        if (inDanger) endangered_.push_back(p);
    }
    // Stored only after the loop, which compares each cell with the previous sets.
    shownSet_ = threatened;
    endangeredSet_ = endangered;
    held_ = held;
}

FrameMark* ThreatOverlay::FrameOn(KorrinCell& cell) {
    auto& slot = frames_[IndexOf(cell.point)];
    // Created as a child of the cell, so it follows the cell's transform. An empty slot, whether
    // never filled or with its frame destroyed, gets a new one.
    if (!slot) {
        slot =
            FrameMark::Create(gameObject().engine(), "threatFrame", &cell.transform(), kFrameOrder);
    }
    return slot.get();
}

engine::GameObject* ThreatOverlay::DangerOn(KorrinCell& cell) {
    auto& slot = dangers_[IndexOf(cell.point)];
    if (!slot) {
        slot = DangerMark::Create(gameObject().engine(), &cell.transform(), kThreat, kDangerOrder);
    }
    return slot.get();
}
