#include "match/ThreatOverlay.h"

#include <algorithm>

#include "board/Actor.h"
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
    return static_cast<size_t>(p.y * Board::width + p.x);
}

std::vector<BoardPoint> InPointOrder(const Board& board, const std::vector<bool>& marked) {
    std::vector<BoardPoint> out;
    for (BoardPoint p : board.grid.Points()) {
        if (marked[IndexOf(p)]) out.push_back(p);
    }
    return out;
}

void Mark(const Board& board, const std::vector<BoardPoint>& points, std::vector<bool>& marked) {
    for (BoardPoint p : points) {
        if (board.Contains(p)) marked[IndexOf(p)] = true;
    }
}

}  // namespace

std::vector<BoardPoint> ThreatOverlay::ThreatenedPoints(Board& board) {
    std::vector<bool> marked(kCells, false);
    for (const auto& ref : board.units) {
        Actor* a = ref.get();
        Enemy* enemy = a && !a->dying && !a->firstTurn ? a->AsEnemy() : nullptr;
        if (enemy) Mark(board, enemy->GetEnemyAttacks(), marked);
    }
    return InPointOrder(board, marked);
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
    std::vector<BoardPoint> points;
    bool held = false;
    if (PlayersTurn()) {
        if (Enemy* enemy = HeldEnemy(*board)) {
            std::vector<bool> marked(kCells, false);
            Mark(*board, enemy->GetEnemyAttacks(), marked);
            points = InPointOrder(*board, marked);
            held = true;
        } else if (alwaysOn_) {
            points = ThreatenedPoints(*board);
        }
    }
    Show(*board, points, held);
}

void ThreatOverlay::Show(Board& board, const std::vector<BoardPoint>& points, bool held) {
    std::vector<BoardPoint> endangered;
    for (BoardPoint p : points) {
        const Actor* a = board.CellAt(p)->actor.get();
        if (a && !a->isEnemy && !a->dying) endangered.push_back(p);
    }
    if (points == shown_ && endangered == endangered_ && held == held_) return;
    const bool restyle = held != held_;
    std::vector<bool> wasShown(kCells, false), wasEndangered(kCells, false);
    Mark(board, shown_, wasShown);
    Mark(board, endangered_, wasEndangered);
    std::vector<bool> shown(kCells, false), inDanger(kCells, false);
    Mark(board, points, shown);
    Mark(board, endangered, inDanger);

    for (BoardPoint p : board.grid.Points()) {
        const size_t i = IndexOf(p);
        KorrinCell& cell = *board.CellAt(p);
        if (shown[i] && (!wasShown[i] || restyle)) {
            FrameMark* frame = FrameOn(cell);
            frame->Set(Board::CELL_SIZE, held ? kHeldBar : kThreatBar,
                       held ? kHeldThreat : kThreat);
            frame->gameObject().SetActive(true);
        } else if (!shown[i] && wasShown[i]) {
            if (FrameMark* frame = frames_[i].get()) frame->gameObject().SetActive(false);
        }
        if (inDanger[i] != wasEndangered[i]) {
            if (inDanger[i]) {
                DangerOn(cell)->SetActive(true);
            } else if (engine::GameObject* mark = dangers_[i].get()) {
                mark->SetActive(false);
            }
        }
    }
    shown_ = points;
    endangered_ = std::move(endangered);
    held_ = held;
}

FrameMark* ThreatOverlay::FrameOn(KorrinCell& cell) {
    auto& slot = frames_[IndexOf(cell.point)];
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
