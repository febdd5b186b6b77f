/*
 * Covers Barracks and Boxes, pieces that count as enemies and units but stay put and threaten
 * nothing. What matters is what follows their death. A killed Barracks leaves its cell empty until
 * the next frame, when a prisoner joins the player there; a killed Box blasts its eight neighbours
 * within the same Kill call, setting off further Boxes in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UnitsFixture.h"
#include "units/Barracks.h"
#include "units/Box.h"
#include "units/Paladin.h"
#include "units/Warrior.h"

namespace {

// Dark World kinds that a Box's blast spares; only their kind matters here.
template <ActorType Kind>
class StandIn : public Actor {
  public:
    // AddNewUnit is called without arguments, so the kind has to come from the template parameter.
    StandIn() {
        type = Kind;
        isUnit = true;
    }
};

class BoardObjectsTest : public UnitsFixture {};

TEST_F(BoardObjectsTest, ObjectsNeitherMoveNorThreaten) {
    for (ActorType kind : {ActorType::Barracks, ActorType::Box}) {
        SCOPED_TRACE(ActorTypeName(kind));
        auto* object = Put<Enemy>(kind, {3, 3});
        // Prey right beside the object, which AutoMove must leave alone.
        Put(ActorType::Warrior, {3, 4});
        EXPECT_TRUE(object->GetEnemyAttacks().empty());
        object->AutoMove();
        EXPECT_EQ(ActorAt({3, 3}), object);
        EXPECT_EQ(KindAt({3, 4}), ActorType::Warrior);
        EXPECT_TRUE(object->isEnemy);
        EXPECT_TRUE(object->isUnit);
        // Empties the board so that the next kind can use the same cells.
        ClearBoard();
    }
}

TEST_F(BoardObjectsTest, DestroyedBarracksFreesAPrisonerOnItsCellOnTheNextFrame) {
    auto* warrior = Put<Warrior>(ActorType::Warrior, {3, 2});
    Put(ActorType::Barracks, {3, 3});
    // The prisoner's kind is not fixed here, so the test compares the band's size before and after
    // and then looks for whatever kind turned up.
    const size_t bandBefore = game()->playerUnitInventory.size();

    warrior->FinishAttack({3, 3});

    EXPECT_EQ(KindAt({3, 3}), ActorType::None);
    EXPECT_EQ(game()->unitsKilledThisTurn, 1);
    Frames(1);

    Actor* prisoner = ActorAt({3, 3});
    ASSERT_NE(prisoner, nullptr);
    EXPECT_FALSE(prisoner->isEnemy);
    EXPECT_TRUE(prisoner->Selectable());
    const auto& band = game()->playerUnitInventory;
    EXPECT_EQ(band.size(), bandBefore + 1);
    EXPECT_NE(std::find(band.begin(), band.end(), prisoner->type), band.end());
}

TEST_F(BoardObjectsTest, PrisonerTakesItsCellFromWhoeverEnteredIt) {
    Actor* barracks = Put(ActorType::Barracks, {3, 3});
    Actor* orc = Put(ActorType::Orc, {3, 4});

    barracks->Kill();
    // Kill has already emptied the cell, so the Orc can step in during the gap before the prisoner
    // appears; the prisoner then kills it and takes the cell.
    orc->Move(BoardPoint{3, 3});
    ASSERT_EQ(ActorAt({3, 3}), orc);
    Frames(1);

    EXPECT_TRUE(orc->dying);
    ASSERT_NE(ActorAt({3, 3}), nullptr);
    EXPECT_FALSE(ActorAt({3, 3})->isEnemy);
}

TEST_F(BoardObjectsTest, BoxesSideBySideGoUpTogether) {
    Actor* first = Put(ActorType::Box, {3, 3});
    Put(ActorType::Box, {4, 3});

    first->Kill();

    // No frame has run since Kill, so the second Box went up inside the first one's blast. Each
    // Box has its own sound and counts as a kill.
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(SoundCount("explode"), 2);
    EXPECT_EQ(EnemiesKilled(), 2);
    EXPECT_EQ(game()->unitsKilledThisTurn, 2);
}

TEST_F(BoardObjectsTest, BlastChainsAlongABoxLineAtTheEdge) {
    // Each Box reaches only its on-board neighbours; the Orc touches the last one alone.
    Actor* corner = Put(ActorType::Box, {0, 0});
    Put(ActorType::Box, {1, 0});
    Put(ActorType::Box, {2, 0});
    Actor* orc = Put(ActorType::Orc, {3, 1});
    // The last Box, at (2, 0), touches (3, 1) diagonally, but this Orc is two columns away. The
    // kills are three Boxes and one Orc.
    Actor* spared = Put(ActorType::Orc, {4, 1});

    corner->Kill();

    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_TRUE(orc->dying);
    EXPECT_FALSE(spared->dying);
    EXPECT_EQ(SoundCount("explode"), 3);
    EXPECT_EQ(EnemiesKilled(), 4);
}

TEST_F(BoardObjectsTest, BlastSparesWeaversAndLancersButNotTheirNeighbours) {
    Actor* box = Put(ActorType::Box, {3, 3});
    // The blast goes by kind, not by side: these two live, while the Orc and the player's Warrior
    // on the diagonals die.
    Actor* weaver = Cell({4, 3})->AddNewUnit<StandIn<ActorType::Weaver>>();
    Actor* lancer = Cell({3, 4})->AddNewUnit<StandIn<ActorType::Lancer>>();
    Actor* orc = Put(ActorType::Orc, {2, 2});
    Actor* warrior = Put(ActorType::Warrior, {4, 2});

    box->Kill();

    EXPECT_FALSE(weaver->dying);
    EXPECT_FALSE(lancer->dying);
    EXPECT_TRUE(orc->dying);
    EXPECT_TRUE(warrior->dying);
}

TEST_F(BoardObjectsTest, BoxShieldedByADwarfSurvivesAStrikeWithoutExploding) {
    auto* paladin = Put<Paladin>(ActorType::Paladin, {3, 2});
    Put(ActorType::Dwarf, {2, 3});
    Actor* box = Put(ActorType::Box, {3, 3});
    Frames(1);
    // The Dwarf's shield arrives with the frame above; without it the strike would kill the Box
    // and set it off.
    ASSERT_TRUE(box->isShielded);

    paladin->FinishAttack({3, 3});

    EXPECT_EQ(ActorAt({3, 3}), box);
    EXPECT_FALSE(box->dying);
    EXPECT_EQ(SoundCount("explode"), 0);
}

TEST_F(BoardObjectsTest, EnemyWalkingIntoABoxDiesInItsBlast) {
    Actor* box = Put(ActorType::Box, {3, 3});
    Actor* orc = Put(ActorType::Orc, {2, 3});

    orc->Move(BoardPoint{3, 3});

    EXPECT_TRUE(box->dying);
    EXPECT_TRUE(orc->dying);
    EXPECT_EQ(EnemiesKilled(), 2);
    // The Orc has left its old cell for the Box's, although it died on the way in.
    EXPECT_EQ(KindAt({2, 3}), ActorType::None);
    // The dying Orc is seated on the Box's cell until its object is gone.
    Seconds(1.5f);
    EXPECT_EQ(KindAt({3, 3}), ActorType::None);
}

}  // namespace
