/*
 * Builds ranked floors from fixed seeds at several ranks and checks where the player's units
 * start, then sets up a floor for a band of one and checks what it finds there. The helpers work
 * on the finished board: one asks the enemies standing on it which points they attack, the other
 * tests a point against the corners.
 */
#include <algorithm>

#include "../match/MatchFixture.h"
#include "board/Enemy.h"
#include "match/GenerationValues.h"
#include "progress/SaveManager.h"

namespace {

class GenerationTest : public MatchFixture, public ::testing::WithParamInterface<int> {};

// An empty reference casts to null just as a unit that is no Enemy does, so the one test skips
// both.
bool Threatened(Board* board, BoardPoint p) {
    for (const auto& ref : board->units) {
        auto* enemy = dynamic_cast<Enemy*>(ref.get());
        if (!enemy) continue;
        auto threat = enemy->GetEnemyAttacks();
        if (std::find(threat.begin(), threat.end(), p) != threat.end()) return true;
    }
    return false;
}

bool Corner(BoardPoint p) {
    return (p.x == 0 || p.x == 7) && (p.y == 0 || p.y == 7);
}

// Cavalry are exempt from both the threat rule and the corner rule.
TEST_P(GenerationTest, NoPlayerUnitStartsThreatenedOrInACornerButACavalry) {
    SaveManager::SetInt("currentRank", GetParam());
    for (int seed = 1; seed <= 6; ++seed) {
        // Seeding comes before StartMode so that a failing floor can be built again from its seed.
        // The ranks are all below 97, so no two runs share a value: seed 1 at rank 3 gives 100,
        // seed 2 gives 197.
        Helpers::Seed(static_cast<std::uint64_t>(seed * 97 + GetParam()));
        StartMode(GameMode::Ranked);
        int players = 0;
        for (const auto& ref : board()->units) {
            const Actor* a = ref.get();
            if (!a || a->isEnemy || a->type == ActorType::Cavalry) continue;
            ++players;
            const BoardPoint p = a->cell->point;
            EXPECT_FALSE(Threatened(board(), p)) << "seed " << seed << " at " << p;
            EXPECT_FALSE(Corner(p)) << "seed " << seed << " at " << p;
        }
        // The loop left Cavalry out, so adding their number must give the whole inventory: with
        // five units and one Cavalry, players must be 4. This also shows that the loop really
        // looked at units.
        EXPECT_EQ(static_cast<size_t>(players) +
                      static_cast<size_t>(std::count(game()->playerUnitInventory.begin(),
                                                     game()->playerUnitInventory.end(),
                                                     ActorType::Cavalry)),
                  game()->playerUnitInventory.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Ranks, GenerationTest, ::testing::Values(1, 3, 10, 30));

TEST_F(MatchFixture, AShortBandFindsABarracksAndThePrisonersTip) {
    StartMode(GameMode::Ranked);
    PopupManager::Instance()->PressButton(1);  // the welcome note
    // The inventory has to shrink before SetupFloor runs, since the floor is laid out for the band
    // it finds.
    game()->playerUnitInventory = {ActorType::Warrior};
    game()->SetupFloor();
    Frames(1);
    const auto& units = board()->units;
    EXPECT_EQ(
        std::count_if(units.begin(), units.end(),
                      [](const auto& ref) { return ref && ref->type == ActorType::Barracks; }),
        1);
    Seconds(0.2f);
    EXPECT_TRUE(game()->scrollObject->activeSelf());
    // rfind from position 0 can only match at the start, so this is a prefix test; the tip itself
    // may vary.
    EXPECT_EQ(game()->scrollText->text.rfind("Prisoner's tip:\n", 0), 0u);
}

}  // namespace
