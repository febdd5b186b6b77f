#pragma once

#include <string>
#include <vector>

#include "UnitsFixture.h"
#include "board/Actor.h"
#include "board/KorrinCell.h"
#include "support/PopupManager.h"
#include "units/Barbarian.h"
#include "units/ForceMage.h"
#include "units/Lancer.h"
#include "units/Reaper.h"
#include "units/Weaver.h"

// The hand-arranged board of UnitsFixture for the Dark World kinds, with the player's three
// clicks of one action and an answer to the question about striking an ally.
class DarkUnitsFixture : public UnitsFixture {
  protected:
    // A Dark World unit that has been on the board since the floor began, made by the board.
    template <class T>
    T* Place(BoardPoint p) {
        T* unit = Put<T>(T::kind, p);
        if (!unit) ADD_FAILURE() << "the board made no " << ActorTypeName(T::kind);
        return unit;
    }

    // Select the unit, move it (its own cell: stay), aim.
    void Act(BoardPoint unit, BoardPoint to, BoardPoint target) {
        Click(unit);
        Click(to);
        Click(target);
    }

    void AnswerYes() {
        PopupManager::Instance()->PressButton(1);
        Frames(2);
    }

    // The units whose object is gone or going, as the strikes left them.
    static bool Dead(const engine::Ref<Actor>& a) { return !a || a->dying; }

    using Points = std::vector<BoardPoint>;
    using Names = std::vector<std::string>;
};
