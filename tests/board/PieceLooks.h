#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/Constants.h"
#include "board/KorrinCell.h"
#include "engine/Engine.h"

// Every kind a world fields, in each look it can take, laid out one to a cell from the top
// left: for tests of how pieces read.
namespace PieceLooks {

enum class State { Ready, Exhausted, Warned, Split, Captain, Shielded };

inline const char* StateName(State s) {
    switch (s) {
        case State::Ready:
            return "ready";
        case State::Exhausted:
            return "exhausted";
        case State::Warned:
            return "about to split";
        case State::Split:
            return "just split";
        case State::Captain:
            return "captain";
        case State::Shielded:
            return "shielded";
    }
    return "";
}

struct Piece {
    ActorType kind;
    State state;
};

inline std::vector<Piece> PiecesOf(bool dark) {
    std::vector<Piece> pieces;
    const int firstUnit = dark ? 50 : 1, firstEnemy = dark ? 60 : 10;
    for (int k = firstUnit; k < firstUnit + 5; ++k) {
        pieces.push_back({static_cast<ActorType>(k), State::Ready});
        pieces.push_back({static_cast<ActorType>(k), State::Exhausted});
    }
    for (int k = firstEnemy; k < firstEnemy + 5; ++k)
        pieces.push_back({static_cast<ActorType>(k), State::Ready});
    pieces.push_back(dark ? Piece{ActorType::Cube, State::Split}
                          : Piece{ActorType::Goo, State::Warned});
    pieces.push_back({ActorType::Barracks, State::Ready});
    pieces.push_back({ActorType::Box, State::Ready});
    return pieces;
}

inline BoardPoint Spot(size_t i) {
    return {static_cast<int>(i % 8), 7 - static_cast<int>(i / 8)};
}

// Takes every actor off the board and puts the pieces on it. A Dwarf shields its neighbours
// a frame after it stands: call Shield after a frame has run.
inline void Lay(engine::Engine& e, Board& board, const std::vector<Piece>& pieces) {
    for (const auto& ref : board.units) {
        if (Actor* a = ref.get()) {
            if (KorrinCell* c = a->cell.get()) c->RemoveActor();
            e.Destroy(&a->gameObject());
        }
    }
    board.units.clear();
    for (size_t i = 0; i < pieces.size(); ++i) {
        Actor* a = board.SpawnActor(pieces[i].kind, board.CellAt(Spot(i)));
        ASSERT_NE(a, nullptr);
        a->ClearSplitFirstTurn();
        switch (pieces[i].state) {
            case State::Exhausted:
                a->Exhaust();
                break;
            case State::Warned:
                a->spriteColor = Constants::korrinPurple();
                break;
            case State::Split:
                // What a freshly split Cube shows until the phase ends.
                a = board.SpawnActor(pieces[i].kind, board.CellAt(Spot(i)));
                break;
            case State::Captain:
                a->SetCaptain(false);
                break;
            case State::Ready:
            case State::Shielded:
                break;
        }
        a->UpdateColor();
    }
}

// Only the pieces meant to be shielded are.
inline void Shield(Board& board, const std::vector<Piece>& pieces) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (Actor* a = board.CellAt(Spot(i))->actor.get())
            a->SetShielded(pieces[i].state == State::Shielded);
    }
}

}  // namespace PieceLooks
