#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "DarkUnitsFixture.h"
#include "units/ForceMage.h"
#include "units/Weaver.h"

namespace {

class ForceMageTest : public DarkUnitsFixture {
  protected:
    // The pointer over a cell with no button down, as when the player looks at a target: the
    // old preview goes on the first frame, the new one shows on the next.
    void Hover(BoardPoint p) {
        const engine::Vec3 screen =
            engine::Camera::main()->WorldToScreenPoint(board()->CellWorldPosition(p));
        engine.inputFeed.SetPointer({screen.x, screen.y});
        Frames(2);
    }
};

TEST_F(ForceMageTest, AimsAnywhereInTheFiveByFiveSquareCutAtTheEdges) {
    auto* mage = Place<ForceMage>({3, 3});
    const Points targets = mage->GetPointsToAttack();
    ASSERT_EQ(targets.size(), 25u);
    EXPECT_EQ(Points(targets.end() - 4, targets.end()), (Points{{5, 5}, {1, 5}, {1, 1}, {5, 1}}));
    for (BoardPoint p : targets) {
        EXPECT_LE(std::abs(p.x - 3), 2) << p;
        EXPECT_LE(std::abs(p.y - 3), 2) << p;
    }
    EXPECT_TRUE(mage->IsPurple());
    Remove(mage);

    auto* cornered = Place<ForceMage>({0, 0});
    EXPECT_EQ(cornered->GetPointsToAttack(),
              (Points{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(ForceMageTest, AffectsTheWrappedRingRoundTheAimedCellButNotTheCellItself) {
    auto* mage = Place<ForceMage>({3, 3});
    const std::vector<std::pair<BoardPoint, Points>> cases = {
        {{3, 3}, {{4, 3}, {4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}},
        {{0, 0}, {{1, 0}, {1, 1}, {0, 1}, {7, 1}, {7, 0}, {7, 7}, {0, 7}, {1, 7}}},
        {{7, 3}, {{0, 3}, {0, 4}, {7, 4}, {6, 4}, {6, 3}, {6, 2}, {7, 2}, {0, 2}}},
        {{4, 7}, {{5, 7}, {5, 0}, {4, 0}, {3, 0}, {3, 7}, {3, 6}, {4, 6}, {5, 6}}},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(mage->GetPointsToDamage(target), expected) << target;
    }
}

TEST_F(ForceMageTest, ABlastOnItsOwnCellPushesTheRingOutwardAndCrushesWhereTheyLand) {
    auto* mage = Place<ForceMage>({3, 3});
    engine::Ref<Actor> east(Put(ActorType::Orc, {4, 3}));
    Actor* warrior = Put(ActorType::Warrior, {3, 4});
    warrior->Exhaust();
    engine::Ref<Actor> underWarrior(Put(ActorType::Orc, {3, 5}));
    engine::Ref<Actor> southWest(Put(ActorType::Orc, {2, 2}));
    engine::Ref<Actor> south(Put(ActorType::Orc, {3, 2}));
    engine::Ref<Actor> underSouth(Put(ActorType::Orc, {3, 1}));
    south->SetShielded(true);
    underSouth->SetShielded(true);

    Act({3, 3}, {3, 3}, {3, 3});

    // Helpers never ask, allies in the ring or not.
    EXPECT_EQ(PopupText(), "");
    EXPECT_EQ(ActorAt({3, 3}), mage);
    EXPECT_EQ(ActorAt({5, 3}), east.get());
    EXPECT_EQ(ActorAt({3, 5}), warrior);
    EXPECT_EQ(ActorAt({1, 1}), southWest.get());
    // A shield neither stops a push nor saves the one it lands on.
    EXPECT_EQ(ActorAt({3, 1}), south.get());
    EXPECT_TRUE(Dead(underWarrior));
    EXPECT_TRUE(Dead(underSouth));
    for (BoardPoint p : Cell({3, 3})->GetMainAndDiagonalPoints())
        EXPECT_EQ(KindAt(p), ActorType::None) << p;
    EXPECT_EQ(EnemiesKilled(), 2);
    // Only the ally's push is heard.
    EXPECT_EQ(Sounds(), (Names{"click", "push", "step"}));

    EXPECT_TRUE(mage->exhausted);
    EXPECT_FALSE(board()->attackState);
    EXPECT_TRUE(board()->attackPoints.empty());
    // The pushed ally is ready again and may act this turn.
    EXPECT_FALSE(warrior->exhausted);
    Frames(2);
    Click({3, 5});
    EXPECT_EQ(board()->selectedCell.get(), Cell({3, 5}));
}

TEST_F(ForceMageTest, PushesRunCounterClockwiseFromEastSoATotemCrushedFirstCatchesLaterOnes) {
    // Pushed East first, the Orc crushes the Box; its blast takes the Orc and the one to the
    // North-East before that one's turn, spares the Weaver to the South-East, and leaves the
    // North one to be pushed as usual.
    Place<ForceMage>({1, 3});
    engine::Ref<Actor> east(Put(ActorType::Orc, {4, 3}));
    Put(ActorType::Box, {5, 3});
    engine::Ref<Actor> northEast(Put(ActorType::Orc, {4, 4}));
    engine::Ref<Actor> north(Put(ActorType::Orc, {3, 4}));
    auto* weaver = Place<Weaver>({4, 2});
    weaver->Exhaust();

    Act({1, 3}, {1, 3}, {3, 3});

    EXPECT_TRUE(Dead(east));
    EXPECT_TRUE(Dead(northEast));
    EXPECT_EQ(KindAt({5, 5}), ActorType::None);
    EXPECT_EQ(ActorAt({3, 5}), north.get());
    EXPECT_EQ(ActorAt({5, 1}), weaver);
    EXPECT_FALSE(weaver->dying);
    EXPECT_FALSE(weaver->exhausted);
    EXPECT_EQ(CountOf(ActorType::Box), 0);
    EXPECT_EQ(SoundCount("explode"), 1);
    EXPECT_EQ(EnemiesKilled(), 3);
    // The crushed mover is seated where it landed until its object is gone.
    EXPECT_EQ(ActorAt({5, 3}), east.get());
    Seconds(1.5f);
    EXPECT_EQ(KindAt({5, 3}), ActorType::None);
}

TEST_F(ForceMageTest, ForceMagesInTheRingStayWhereTheyAre) {
    auto* mage = Place<ForceMage>({3, 3});
    auto* other = Place<ForceMage>({5, 4});
    Actor* orc = Put(ActorType::Orc, {4, 4});

    Act({3, 3}, {3, 3}, {4, 3});

    EXPECT_EQ(ActorAt({3, 3}), mage);
    EXPECT_EQ(ActorAt({5, 4}), other);
    EXPECT_EQ(ActorAt({4, 5}), orc);
    EXPECT_TRUE(mage->exhausted);
}

TEST_F(ForceMageTest, ABlastBesideTheCornerWrapsItsPushesRoundTheBoard) {
    Place<ForceMage>({2, 2});
    Actor* west = Put(ActorType::Orc, {7, 1});
    Actor* southWest = Put(ActorType::Orc, {7, 0});
    Actor* northWest = Put(ActorType::Orc, {7, 2});
    Actor* warrior = Put(ActorType::Warrior, {0, 0});
    warrior->Exhaust();
    engine::Ref<Actor> top(Put(ActorType::Orc, {0, 7}));

    Click({2, 2});
    Click({2, 2});
    Hover({0, 1});
    // One mark and one push arrow on each cell of the wrapped ring.
    EXPECT_EQ(board()->icons.size(), 16u);
    std::vector<KorrinCell*> ring;
    for (BoardPoint p : Points{{1, 1}, {1, 2}, {0, 2}, {7, 2}, {7, 1}, {7, 0}, {0, 0}, {1, 0}})
        ring.push_back(Cell(p));
    EXPECT_EQ(board()->iconCells, ring);
    Click({0, 1});

    EXPECT_EQ(ActorAt({6, 1}), west);
    EXPECT_EQ(ActorAt({6, 7}), southWest);
    EXPECT_EQ(ActorAt({6, 3}), northWest);
    EXPECT_EQ(ActorAt({0, 7}), warrior);
    EXPECT_TRUE(Dead(top));
    EXPECT_FALSE(warrior->exhausted);
    EXPECT_TRUE(board()->icons.empty());
}

// The tutorial floor as it is laid out, played with clicks.
class ForceMageLevelTest : public MatchFixture {
  protected:
    void SetUp() override {
        ResetMatchSettings();
        StartLevel(17);
    }
};

TEST_F(ForceMageLevelTest, ATotemPushedOntoTheCaptainClearsTheFloor) {
    ASSERT_EQ(KindAt(3, 0), ActorType::ForceMage);
    ASSERT_EQ(KindAt(3, 4), ActorType::Box);
    ASSERT_TRUE(ActorAt(2, 5)->isCaptain);

    Click(3, 0);
    Click(3, 2);
    Click(4, 3);  // the Box is North-West of the aimed cell

    EXPECT_EQ(KindAt(2, 5), ActorType::Box);
    EXPECT_EQ(KindAt(3, 4), ActorType::None);
    EXPECT_EQ(KindAt(3, 5), ActorType::Ninja);  // a pushed Box crushes, it does not explode
    Seconds(0.5f);
    EXPECT_EQ(PopupText(), "You have cleared the floor of ruffians!");
}

}  // namespace
