#include "../match/MatchFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// How big a piece and its marks are drawn, in world units: the template's rest makes the
// absolute scales of the star's landing and the death flight read as sizes of the piece.
class PieceScaleTest : public MatchFixture {
  protected:
    void SetUp() override { StartLevel(1); }
    static float Drawn(const engine::SpriteRenderer& r) {
        return r.size.x * r.transform().lossyScale().x;
    }
    static float Drawn(const engine::Ref<engine::SpriteRenderer>& r) { return Drawn(*r); }
};

TEST_F(PieceScaleTest, APieceAndItsMarksRestAtTheirSizeOnTheCell) {
    Actor* orc = ActorAt(3, 3);
    ASSERT_NE(orc, nullptr);
    ASSERT_TRUE(orc->isCaptain);
    EXPECT_NEAR(Drawn(orc->spriteRenderer), 56, 0.01f);
    EXPECT_NEAR(Drawn(orc->starRenderer), 26, 0.01f);
    EXPECT_NEAR(Drawn(orc->shieldRenderer), 26, 0.01f);
}

TEST_F(PieceScaleTest, ALandingStarFallsFromFortyTimesItsSizeOntoThePiece) {
    Actor* orc = ActorAt(5, 3);
    ASSERT_NE(orc, nullptr);
    ASSERT_FALSE(orc->isCaptain);
    orc->SetCaptain(true);
    EXPECT_NEAR(Drawn(orc->starRenderer), 26 * 40, 0.1f);
    Seconds(1.1f);
    EXPECT_NEAR(Drawn(orc->starRenderer), Drawn(ActorAt(3, 3)->starRenderer), 0.01f);
}

TEST_F(PieceScaleTest, AFlightEndsAtThreeTimesThePiece) {
    Actor* orc = ActorAt(5, 3);
    ASSERT_NE(orc, nullptr);
    engine::Ref<engine::SpriteRenderer> sprite = orc->spriteRenderer;
    orc->Kill();
    float largest = 0;
    for (int i = 0; i < 70 && sprite; ++i) {
        largest = std::max(largest, Drawn(sprite));
        Frames(1);
    }
    EXPECT_FALSE(sprite) << "gone once it has flown";
    EXPECT_NEAR(largest, 3 * 56, 56 * 0.1f);
}

TEST_F(PieceScaleTest, AClickBouncesItsCellByTwoHundredthsAndAPieceLeavingItKeepsItsSize) {
    // The first click selects the Warrior and bounces its cell; the move comes at once.
    Actor* warrior = ActorAt(4, 1);
    ASSERT_NE(warrior, nullptr);
    const engine::Transform& cell = board()->CellAt({4, 1})->transform();
    Click(4, 1);
    Frames(3);
    ASSERT_GT(cell.localScale.x, 1.0f) << "bouncing";
    Click(3, 1);
    ASSERT_EQ(ActorAt(3, 1), warrior);
    float largest = 0;
    for (int i = 0; i < 90; ++i) {
        largest = std::max(largest, cell.localScale.x);
        Frames(1);
    }
    EXPECT_GT(largest, 1.01f);
    EXPECT_LE(largest, 1.02f);
    EXPECT_NEAR(Drawn(warrior->spriteRenderer), 56, 0.01f);
}

}  // namespace
