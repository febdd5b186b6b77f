/*
 * Checks the Weaver, which aims across the board's edges and does one of two things there. On a
 * cell without a Box it strikes and, if the cell ends up free, plants a Box; on a cell with a Box
 * it sets off a blast around that Box. The blast does not wrap, even when the aim did. Later tests
 * cover chains, shields and the spared units, and the last one plays a real floor with clicks.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DarkUnitsFixture.h"
#include "units/Box.h"
#include "units/Lancer.h"
#include "units/Weaver.h"

namespace {

class WeaverTest : public DarkUnitsFixture {};

// All eight neighbours are listed anticlockwise from +x, modulo 8, so a corner loses none: from
// (0, 0) the step (-1, -1) lands on (7, 7).
TEST_F(WeaverTest, AimsAtItsEightNeighboursAcrossTheEdges) {
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}},
        {{0, 0}, {{1, 0}, {1, 1}, {0, 1}, {7, 1}, {7, 0}, {7, 7}, {0, 7}, {1, 7}}},
        {{3, 7}, {{4, 7}, {4, 0}, {3, 0}, {2, 0}, {2, 7}, {2, 6}, {3, 6}, {4, 6}}},
    };
    for (const auto& [at, expected] : cases) {
        SCOPED_TRACE(at.ToString());
        auto* weaver = Place<Weaver>(at);
        EXPECT_EQ(weaver->GetPointsToAttack(), expected);
        EXPECT_EQ(weaver->GetMoves().front(), at);
        Remove(weaver);
    }
}

// With a Box as target the list is the Box's neighbours, then the Box itself, without the Weaver's
// own cell. For a Box at (3, 4) struck from (3, 3) that makes 7 + 1 = 8 cells.
TEST_F(WeaverTest, StrikesOneCellOrDetonatesABoxRoundItselfWithoutWrapping) {
    struct Case {
        BoardPoint at;
        BoardPoint target;
        bool box;
        Points damaged;
    };
    const std::vector<Case> cases = {
        {{3, 3}, {4, 3}, false, {{4, 3}}},
        {{3, 3}, {3, 4}, true, {{4, 4}, {4, 5}, {3, 5}, {2, 5}, {2, 4}, {2, 3}, {4, 3}, {3, 4}}},
        // Across the top edge: the Weaver is no neighbour of the Box on the bottom row.
        {{3, 7}, {3, 0}, true, {{4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 0}, {3, 0}}},
        {{0, 0}, {1, 1}, true, {{2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {1, 0}, {2, 0}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.ToString() + " aiming at " + c.target.ToString());
        auto* weaver = Place<Weaver>(c.at);
        Actor* box = c.box ? Put(ActorType::Box, c.target) : nullptr;
        EXPECT_EQ(weaver->GetPointsToDamage(c.target), c.damaged);
        Remove(weaver);
        // Remove takes the Box away without a death, so it does not explode between rows.
        if (box) Remove(box);
    }
}

// The planted Box belongs to the enemy side, so later strikes can hit it, and it is no captain.
TEST_F(WeaverTest, StrikingAcrossTheTopEdgePlantsATotemOnTheBottomRow) {
    auto* weaver = Place<Weaver>({3, 7});

    Act({3, 7}, {3, 7}, {3, 0});

    Actor* totem = ActorAt({3, 0});
    ASSERT_NE(totem, nullptr);
    EXPECT_EQ(totem->type, ActorType::Box);
    EXPECT_TRUE(totem->isEnemy);
    EXPECT_FALSE(totem->isCaptain);
    EXPECT_EQ(CountOf(ActorType::Box), 1);
    EXPECT_EQ(Sounds(), (Names{"click", "swap"}));
    EXPECT_TRUE(weaver->exhausted);
    EXPECT_FALSE(board()->attackState);
}

TEST_F(WeaverTest, AKilledEnemyLeavesATotemInItsPlace) {
    auto* weaver = Place<Weaver>({3, 3});
    Actor* orc = Put(ActorType::Orc, {4, 3});

    weaver->FinishAttack({4, 3});

    // Read before any frame runs, while the dying Orc still exists; the totem already holds its
    // cell.
    EXPECT_TRUE(orc->dying);
    EXPECT_EQ(KindAt({4, 3}), ActorType::Box);
    EXPECT_EQ(EnemiesKilled(), 1);
    EXPECT_EQ(Sounds(), (Names{"swap"}));
}

TEST_F(WeaverTest, AStruckBarracksFreesItsPrisonerInsteadOfTakingATotem) {
    auto* weaver = Place<Weaver>({3, 3});
    Put(ActorType::Barracks, {4, 3});

    weaver->FinishAttack({4, 3});
    // The cell has to stay empty for this frame, because the prisoner needs it on the next one. A
    // totem planted here would be in the way.
    EXPECT_EQ(KindAt({4, 3}), ActorType::None);
    Frames(1);

    Actor* prisoner = ActorAt({4, 3});
    ASSERT_NE(prisoner, nullptr);
    EXPECT_FALSE(prisoner->isEnemy);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
}

// A totem needs a free cell, so a survivor prevents it. The strike still sounds and still uses up
// the Weaver's turn.
TEST_F(WeaverTest, AShieldedSurvivorKeepsItsCellAndNoTotemIsPlanted) {
    auto* weaver = Place<Weaver>({3, 3});
    Actor* orc = Put(ActorType::Orc, {4, 3});
    orc->SetShielded(true);

    weaver->FinishAttack({4, 3});

    EXPECT_EQ(ActorAt({4, 3}), orc);
    EXPECT_FALSE(orc->dying);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(Sounds(), (Names{"swap"}));
    EXPECT_TRUE(weaver->exhausted);
}

// In a direct strike only the striking Weaver is exempt; another Weaver and a Lancer in the ring
// both die. Because allies are in it, the game asks first, and nothing happens until the answer.
TEST_F(WeaverTest, DetonatingATotemKillsEveryoneRoundItButTheWeaverThatStruck) {
    auto* weaver = Place<Weaver>({3, 3});
    auto* box = Put<Box>(ActorType::Box, {4, 3});
    engine::Ref<Actor> otherWeaver(Place<Weaver>({5, 3}));
    engine::Ref<Actor> lancer(Place<Lancer>({4, 4}));
    engine::Ref<Actor> orc(Put(ActorType::Orc, {5, 2}));
    // The ring around (4, 3) ends at x = 5, so this Orc is one column too far.
    engine::Ref<Actor> far(Put(ActorType::Orc, {6, 3}));

    Act({3, 3}, {3, 3}, {4, 3});
    ASSERT_EQ(PopupText(), "This attack strikes at an ally! Continue?");
    AnswerYes();

    EXPECT_TRUE(Dead(otherWeaver));
    EXPECT_TRUE(Dead(lancer));
    EXPECT_TRUE(Dead(orc));
    EXPECT_FALSE(Dead(far));
    EXPECT_FALSE(weaver->dying);
    EXPECT_EQ(ActorAt({3, 3}), weaver);
    // The strike was the blast: one explosion, no second one from the Box, no new totem.
    EXPECT_TRUE(box->detonated);
    EXPECT_EQ(SoundCount("explode"), 1);
    EXPECT_EQ(SoundCount("swap"), 0);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(KindAt({4, 3}), ActorType::None);
}

TEST_F(WeaverTest, ChainedTotemsSpareWeaversAndLancersWhereverTheyStand) {
    // A at (3, 3) is struck; B at (3, 4) touches A and the Weaver; C at (2, 5) touches only B.
    auto* weaver = Place<Weaver>({2, 3});
    Put(ActorType::Box, {3, 3});
    Put(ActorType::Box, {3, 4});
    Put(ActorType::Box, {2, 5});
    auto* lancer = Place<Lancer>({3, 5});  // beside B and C, not A
    engine::Ref<Actor> nearB(Put(ActorType::Orc, {4, 5}));
    engine::Ref<Actor> nearC(Put(ActorType::Orc, {1, 6}));
    engine::Ref<Actor> beyond(Put(ActorType::Orc, {0, 6}));

    weaver->FinishAttack({3, 3});

    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(SoundCount("explode"), 3);
    EXPECT_FALSE(weaver->dying);
    EXPECT_FALSE(lancer->dying);
    EXPECT_TRUE(Dead(nearB));
    EXPECT_TRUE(Dead(nearC));
    EXPECT_FALSE(Dead(beyond));
    // Three totems and two Orcs. Weaver and Lancer survive here because the later blasts come from
    // the Boxes, not from a Weaver's own strike.
    EXPECT_EQ(EnemiesKilled(), 5);
}

// The strike hits the ring but leaves the shielded Box standing, and it must not be marked as
// detonated, or its later death would pass in silence.
TEST_F(WeaverTest, AShieldedTotemThatSurvivesStillExplodesWhenItFalls) {
    auto* weaver = Place<Weaver>({3, 3});
    auto* box = Put<Box>(ActorType::Box, {4, 3});
    Put(ActorType::Dwarf, {5, 4});
    Frames(1);
    ASSERT_TRUE(box->isShielded);

    weaver->FinishAttack({4, 3});

    EXPECT_EQ(ActorAt({4, 3}), box);
    EXPECT_FALSE(box->detonated);
    EXPECT_EQ(SoundCount("explode"), 0);
    EXPECT_EQ(KindAt({5, 4}), ActorType::None);  // the Dwarf was in the blast

    Actor* orc = Put(ActorType::Orc, {4, 4});
    // Killed directly rather than struck, so the blast is the Box's own. It takes the new Orc at
    // (4, 4) and spares the Weaver at (3, 3), although both are neighbours.
    box->Kill();
    EXPECT_EQ(SoundCount("explode"), 1);
    EXPECT_TRUE(orc->dying);
    EXPECT_FALSE(weaver->dying);
}

// The tutorial floor as it is laid out, played with clicks.
class WeaverLevelTest : public MatchFixture {
  protected:
    void SetUp() override {
        ResetMatchSettings();
        StartLevel(15);
    }
};

TEST_F(WeaverLevelTest, DetonatingTheTotemClearsTheRingOfCultists) {
    // The clicks below depend on this layout, with the Weaver right under the Box, so a changed
    // floor stops the test here.
    ASSERT_EQ(KindAt(2, 4), ActorType::Weaver);
    ASSERT_EQ(KindAt(2, 5), ActorType::Box);

    Click(2, 4);
    Click(2, 4);
    Click(2, 5);

    for (BoardPoint p : board()->CellAt({2, 5})->GetMainAndDiagonalPoints()) {
        // The Weaver stands inside the ring and survives its own strike.
        if (p == BoardPoint{2, 4}) continue;
        EXPECT_EQ(KindAt(p.x, p.y), ActorType::None) << p;
    }
    EXPECT_EQ(KindAt(2, 5), ActorType::None);
    EXPECT_EQ(KindAt(2, 4), ActorType::Weaver);
    // Outside the blast, which spans x 1 to 3 and y 4 to 6, so it must still be there.
    EXPECT_EQ(KindAt(4, 1), ActorType::Ghost);
}

}  // namespace
