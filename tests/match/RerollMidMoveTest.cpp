#include <string>
#include <vector>

#include "MatchFixture.h"
#include "board/Attacker.h"

namespace {

// Set pieces on a Dark World ranked board, where rerolls are on.
class RerollMidMoveTest : public MatchFixture {
  protected:
    void SetUp() override { StartMode(GameMode::Ranked, /*dark=*/true); }

    // Takes every actor off the board at once, with no death and no reroll.
    void EmptyBoard() {
        for (const auto& ref : std::vector<engine::Ref<Actor>>(board()->units)) {
            Actor* a = ref.get();
            if (!a) continue;
            if (a->cell) a->cell->RemoveActor();
            engine.DestroyImmediate(&a->gameObject());
        }
        board()->units.clear();
        game()->playerUnitInventory.clear();
    }

    Actor* Place(ActorType kind, int x, int y) {
        Actor* a = board()->SpawnActor(kind, board()->CellAt({x, y}));
        if (!a->isEnemy) game()->playerUnitInventory.push_back(kind);
        return a;
    }

    // What is wrong between the units list and the cells, or empty.
    std::string Mismatch() {
        for (const auto& ref : board()->units) {
            const Actor* a = ref.get();
            if (!a) continue;
            if (!a->cell) return ActorTypeName(a->type) + " has no cell";
            if (a->cell->actor.get() != a) {
                return ActorTypeName(a->type) + " is listed at " + a->cell->point.ToString() +
                       " but the cell holds another";
            }
        }
        return {};
    }
};

TEST_F(RerollMidMoveTest, AUnitReplacedInTheMiddleOfItsOwnPushLeavesItsSuccessorSeated) {
    // The Lancer's charge west crushes the Force Mage, then the Barbarian, the band's last
    // offensive unit: the Lancer is rerolled while it is still moving, and the newcomer is
    // seated on the cell the Lancer is leaving.
    EmptyBoard();
    Place(ActorType::Orc, 0, 7)->SetCaptain(true);
    Actor* lancer = Place(ActorType::Lancer, 5, 0);
    Place(ActorType::ForceMage, 4, 0);
    Place(ActorType::Barbarian, 3, 0);
    lancer->AsAttacker()->FinishAttack({4, 0});
    EXPECT_EQ(Mismatch(), "");
    Frames(2);
    EXPECT_EQ(Mismatch(), "");
    ASSERT_EQ(game()->playerUnitInventory.size(), 1u);
    const Actor* successor = ActorAt(4, 0);
    ASSERT_NE(successor, nullptr) << "the newcomer stands where the Lancer was rerolled";
    EXPECT_EQ(successor->type, game()->playerUnitInventory.front());
}

}  // namespace
