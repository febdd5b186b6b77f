/*
 * Shuffles the free orthogonal neighbours and fills them from the front until enough tries are
 * made or the cells run out.
 */
#include "units/Split.h"

#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "support/Helpers.h"
#include "units/Patterns.h"

std::vector<Actor*> Split::Into(const KorrinCell& origin, ActorType kind, int count) {
    std::vector<BoardPoint> free = Patterns::WithoutOccupied(origin.GetMainPoints());
    Helpers::Shuffle(free);
    Board* board = Board::Instance();
    std::vector<Actor*> spawned;
    for (int i = 0; i < count && !free.empty(); ++i) {
        if (Actor* actor = board->SpawnActor(kind, board->CellAt(free.front()))) {
            actor->ScaleDelayed();
            spawned.push_back(actor);
        }
        // Dropped even if the spawn gave nothing, so a failed try uses up both a cell and one of
        // the count.
        free.erase(free.begin());
    }
    return spawned;
}
