#pragma once

#include <algorithm>
#include <vector>

#include "UnitsFixture.h"
#include "board/Enemy.h"
#include "match/Game.h"

// The arranged board of UnitsFixture, played with the Dark World's colours: the Barracks
// captain at (7, 7) and the ready Warrior at (7, 5) are still there, so keep lines of fire
// and wrapped steps clear of them unless a test means otherwise.
class DarkEnemyFixture : public UnitsFixture {
  protected:
    using Points = std::vector<BoardPoint>;

    void SetUp() override {
        UnitsFixture::SetUp();
        // The rules are the same in both worlds; the kinds take their colours from this.
        MatchSettings::Current().darkWorld = true;
    }
};
