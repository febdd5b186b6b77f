/*
 * Checks the layout of the match screen's side column and the fitting of tip texts. The first test
 * starts a level at six UI scales, turns the buttons, the tip and the board into boxes in world
 * units, and compares the boxes with the screen's edges and with one another. The second calls
 * TipFit directly with growing texts and needs no level.
 */
#include <string>
#include <utility>
#include <vector>

#include "../match/MatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiItem.h"
#include "progress/PlaySettings.h"
#include "screens/TipFit.h"

namespace {

// A box in world units: centre and half size.
struct Area {
    engine::Vec3 centre;
    engine::Vec2 half;
    // The comparison is strict, so boxes that only share an edge are clear of each other: half
    // widths 10 and 20 with centres 30 apart give 30 < 30, which is false. Depth plays no part.
    bool Overlaps(const Area& o) const {
        return std::abs(centre.x - o.centre.x) < half.x + o.half.x &&
               std::abs(centre.y - o.centre.y) < half.y + o.half.y;
    }
    bool OnScreen() const {
        return centre.x - half.x >= -640 && centre.x + half.x <= 640 && centre.y - half.y >= -360 &&
               centre.y + half.y <= 360;
    }
};

// The absolute scale keeps the half size positive for a mirrored object: a width of 100 at scale
// -1.5 gives 75. Rotation is not taken into account.
Area AreaOf(const engine::Transform& t, engine::Vec2 size) {
    const engine::Vec3 s = t.lossyScale();
    return {t.position(), {size.x * std::abs(s.x) / 2, size.y * std::abs(s.y) / 2}};
}

class MatchPanelTest : public MatchFixture {};

// Every step of the UI scale, with the longest tip of the tutorial: the column's buttons and
// tip stay on the screen, off the board and clear of each other.
TEST_F(MatchPanelTest, EveryStepKeepsTheColumnOnTheScreenAndOffTheBoard) {
    for (int percent = 75; percent <= 200; percent += 25) {
        SCOPED_TRACE(::testing::Message() << percent << " %");
        PlaySettings::SetUiScalePercent(percent);
        StartLevel(20);
        Game* g = game();
        // Undo is switched on by hand so that the column is measured with all five buttons in it.
        g->undoButton->gameObject().SetActive(true);
        Frames(1);
        const float scale = static_cast<float>(percent) / 100;

        Board* board = Board::Instance();
        const engine::Vec3 low = board->CellWorldPosition({0, 0});
        const engine::Vec3 high = board->CellWorldPosition({Board::width - 1, Board::height - 1});
        // The two corner positions are cell centres, so the span between them is one cell short of
        // the board. With centres from 0 to 70 and cells of 10, the half width is (70 + 10) / 2 =
        // 40.
        const Area boardArea{
            (low + high) * 0.5f,
            {(high.x - low.x + Board::CELL_SIZE) / 2, (high.y - low.y + Board::CELL_SIZE) / 2}};

        std::vector<std::pair<std::string, Area>> areas;
        for (engine::Button* b : {g->helpButton.get(), g->undoButton.get(), g->resetButton.get(),
                                  g->controlsButton.get(), g->dividerButton.get()}) {
            areas.push_back({b->gameObject().name, AreaOf(b->transform(), b->size)});
            EXPECT_NEAR(b->transform().lossyScale().y, scale, 1e-4) << b->gameObject().name;
        }
        ASSERT_TRUE(g->scrollObject->activeSelf());
        areas.push_back({"scrollObject",
                         AreaOf(g->scrollObject->transform(),
                                g->scrollObject->GetComponent<engine::SpriteRenderer>()->size)});
        for (size_t i = 0; i < areas.size(); ++i) {
            SCOPED_TRACE(areas[i].first);
            EXPECT_TRUE(areas[i].second.OnScreen());
            EXPECT_FALSE(areas[i].second.Overlaps(boardArea));
            // Starting at i + 1 compares each pair once: six boxes make 15 pairs.
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].second.Overlaps(areas[j].second)) << areas[j].first;
        }
        // The counters grow with the buttons.
        EXPECT_NEAR(g->scoreTextMesh->transform().lossyScale().y, scale, 1e-4);
    }
}

TEST(TipFitTest, ALongerTextNeverGetsALargerScaleAndNoneFallsBelowTheSmallest) {
    const engine::Vec2 room{450, 200};
    const std::string word = "torvane ";
    // Equal to the largest scale passed to ScaleFor, so the first round checks only that ceiling.
    float last = 2;
    for (int words = 1; words <= 80; words += 8) {
        std::string text;
        for (int i = 0; i < words; ++i)
            text += word;
        SCOPED_TRACE(words);
        const float scale = TipFit::ScaleFor(text, 24, room, 10, 2);
        EXPECT_LE(scale, last);
        EXPECT_GE(scale, engine::UiCanvas::MIN_SCALE);
        // At the smallest scale a text may overflow the room, so its height is checked only above
        // that.
        if (scale > engine::UiCanvas::MIN_SCALE) {
            EXPECT_LE(TipFit::HeightFor(text, 24, room.x, 10, scale), room.y);
        }
        last = scale;
    }
    EXPECT_FLOAT_EQ(TipFit::ScaleFor("Short.", 24, room, 10, 2), 2) << "room to spare";
    EXPECT_FLOAT_EQ(last, engine::UiCanvas::MIN_SCALE) << "640 letters cannot fit";
}

}  // namespace
