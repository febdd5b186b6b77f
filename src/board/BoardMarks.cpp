/*
 * Keeps shaped marks on the cells in step with the board's state: hover and press, selection,
 * moves, targets and strikes. On each Update, Want collects the cells for each kind from the
 * board, and nothing more happens if they match what is already shown. On a change, marks from a
 * pool for each kind are moved to the wanted cells, Make supplies missing ones, and spare ones are
 * hidden for later use. The board is only read here, so its code needs no calls to refresh the
 * marks.
 */
#include "board/BoardMarks.h"

#include <algorithm>

#include "board/Board.h"
#include "board/KorrinCell.h"
#include "board/MarkShapes.h"
#include "engine/Engine.h"
#include "support/ContrastOutline.h"
#include "support/PopupManager.h"

namespace {

using Kind = BoardMarks::Kind;

// The light of the marks reads at 3:1 or better on every cell colour of both worlds; the
// amber of a press is the focus ring's.
constexpr engine::Color kPressed{1, 0.86f, 0.3f, 1};
constexpr float kHalfCell = Board::CELL_SIZE / 2;

// The same index serves the wanted cells, the pools and the shown cells, so they must share the
// order of Kind.
size_t Index(Kind kind) {
    return static_cast<size_t>(kind);
}

}  // namespace

BoardMarks::Wanted BoardMarks::Want(Board& board) const {
    Wanted want;
    // Null cells are dropped here, so callers can pass a lookup that found nothing.
    auto add = [&](Kind kind, KorrinCell* cell) {
        if (cell) want[Index(kind)].emplace_back(cell);
    };
    const engine::Engine& e = gameObject().engine();
    const PopupManager* popups = PopupManager::GetPrivateInstance();
    const bool open = popups && popups->HasOpenPopup();
    const bool locked = board.inputLocked && board.inputLocked();
    if (!open && !locked) {
        // The keyboard cursor marks its own cell; the pointer marks one only while it is over
        // the board and not over a button.
        KorrinCell* cursor = board.cursorPos.get();
        KorrinCell* under = cursor                 ? cursor
                            : e.ui.pointerOverUi() ? nullptr
                                                   : board.CellAt(board.point);
        const bool down = cursor ? e.input.GetButton("Submit") : e.input.GetMouseButton(0);
        // A resting keyboard cursor adds no mark, and with Submit held it adds Pressed. The
        // pointer adds Hover, or Pressed while its button is down.
        if (!cursor || down) add(down ? Kind::Pressed : Kind::Hover, under);
    }
    // From here on the marks ignore popups and the input lock, so a selection stays visible behind
    // them.
    add(Kind::Selected, board.selectedCell.get());
    for (BoardPoint p : board.highlightedPoints) {
        KorrinCell* c = board.CellAt(p);
        if (c && !c->isOccupied()) add(Kind::Move, c);
    }
    // Hold previews fill `iconCells` too; the test on attackState keeps them from being marked as
    // strikes.
    if (board.attackState) {
        for (BoardPoint p : board.attackPoints)
            add(Kind::Target, board.CellAt(p));
        for (KorrinCell* c : board.iconCells)
            add(Kind::Strike, c);
    }
    return want;
}

engine::GameObject* BoardMarks::Make(Kind kind) {
    engine::Engine& e = gameObject().engine();
    const MarkShapes::Style light{ContrastOutline::LIGHT, "Board", 2};
    switch (kind) {
        case Kind::Hover:
            // In the gap around the cell, clear of every piece.
            return MarkShapes::Frame(e, "hoverMark", kHalfCell + 4, 3, light);
        case Kind::Pressed:
            return MarkShapes::Frame(e, "pressedMark", kHalfCell + 5, 4, {kPressed, "Board", 2});
        case Kind::Selected:
            return MarkShapes::Frame(e, "selectedMark", kHalfCell, 4, light);
        case Kind::Move:
            return MarkShapes::Diamond(e, "moveMark", 11, light);
        case Kind::Target:
            return MarkShapes::Brackets(e, "targetMark", kHalfCell - 1, 14, 3, light);
        case Kind::Strike:
            // Over the piece it would strike, under the preview's own icon.
            return MarkShapes::Cross(e, "strikeMark", Board::CELL_SIZE * 1.1f, 4,
                                     {ContrastOutline::LIGHT, "Icons", -4});
        case Kind::Count:
            break;
    }
    return nullptr;
}

void BoardMarks::Update() {
    Board* board = Board::GetPrivateInstance();
    if (!board) return;
    Wanted want = Want(*board);
    if (want == shown_) return;
    for (size_t k = 0; k < kKinds; ++k) {
        auto& pool = pools_[k];
        // Drops marks that were destroyed, for instance along with the cell they hung on, so their
        // slots can be filled again.
        std::erase_if(pool, [](const engine::Ref<engine::GameObject>& o) { return !o; });
        const auto& cells = want[k];
        // Covers both lists: with 5 pooled marks and 3 cells, marks 0 to 2 are placed and 3 and 4
        // hidden. With 6 cells a sixth mark is made.
        for (size_t i = 0; i < std::max(pool.size(), cells.size()); ++i) {
            if (i >= pool.size()) pool.emplace_back(Make(static_cast<Kind>(k)));
            engine::GameObject* mark = pool[i].get();
            if (!mark) continue;
            KorrinCell* cell = i < cells.size() ? cells[i].get() : nullptr;
            const bool used = cell != nullptr;
            if (used) {
                // As a child of the cell, the mark follows it while it moves.
                mark->transform().SetParent(&cell->transform(), false);
                mark->transform().localPosition = {0, 0, 0};
            }
            if (mark->activeSelf() != used) mark->SetActive(used);
        }
    }
    // Stored last, since the loop still reads from `want`.
    shown_ = std::move(want);
}

// Reports what the last Update put on show, which can lag behind the board's present state. Cells
// destroyed since then are left out.
std::vector<const KorrinCell*> BoardMarks::Marked(Kind kind) const {
    std::vector<const KorrinCell*> cells;
    for (const auto& ref : shown_[Index(kind)]) {
        if (ref) cells.push_back(ref.get());
    }
    return cells;
}
