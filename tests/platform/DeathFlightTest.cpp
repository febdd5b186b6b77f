/*
 * Kills one piece and follows it by the pixels that differ from the board once it has gone. That
 * board can be captured only at the end, so Strike stores whole frames first and runs Changed over
 * them afterwards. The tests then judge the resulting rectangles and the number of frames the
 * piece lasted.
 */
#include <algorithm>
#include <vector>

#include "MatchWindowFixture.h"
#include "progress/PlaySettings.h"

namespace {

// A struck piece seen frame by frame in the window, against the board it leaves behind.
class DeathFlightTest : public MatchWindowFixture {
  protected:
    struct Extent {
        // Starts inside out, so the first changed pixel sets all four sides through min and max,
        // and an untouched extent reads as empty. Both ends are included: left 10 and right 12
        // make a width of 3.
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
        bool empty() const { return right < left; }
        int width() const { return empty() ? 0 : right - left + 1; }
    };

    // Where a frame differs from the board once the piece has gone.
    Extent Changed(const std::vector<Uint8>& frame, const std::vector<Uint8>& after) const {
        Extent e;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>((y * width + x) * 4);
                int diff = 0;
                for (int c = 0; c < 3; ++c)
                    diff = std::max(diff, std::abs(frame[i + c] - after[i + c]));
                // The largest difference of the three colour channels counts, not their sum: a
                // pixel off by 20 in each still passes as unchanged. The fourth byte is not
                // compared.
                if (diff <= 24) continue;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.top = std::min(e.top, y);
                e.bottom = std::max(e.bottom, y);
            }
        }
        return e;
    }

    struct Seen {
        std::vector<Extent> extents;
        int framesToGo = 0;
    };
    // Strikes the Orc beside the upper Warrior of the first level (no captain, so the camera
    // stays still) and records every third frame until it has gone.
    Seen Strike() {
        StartLevel(1);
        const BoardPoint orc{5, 3};
        Actor* piece = ActorAt(orc);
        EXPECT_NE(piece, nullptr);
        if (!piece) return {};
        // The loop asks this reference whether the piece still exists, so the raw pointer is not
        // used after Kill.
        engine::Ref<engine::GameObject> object = &piece->gameObject();
        piece->Kill();
        Seen seen;
        std::vector<std::vector<Uint8>> frames;
        // The limit ends the loop if the piece is never removed; framesToGo is then 119, far from
        // the 60 the tests expect.
        for (int frame = 1; object && frame < 120; ++frame) {
            Frames(1);
            // Asked again because the step just made may have removed the piece. Frames 1, 4, 7
            // and so on are sampled, so the picture kept is frame 7.
            if (object && frame % 3 == 1) {
                Capture();
                frames.push_back(pixels);
                if (frames.size() == 3) Keep("flight.png");
            }
            seen.framesToGo = frame;
        }
        Frames(2);
        // Overwrites pixels with the bare board, which is why the samples were copied out.
        Capture();
        for (const auto& f : frames)
            seen.extents.push_back(Changed(f, pixels));
        return seen;
    }
};

TEST_F(DeathFlightTest, TheFlightGrowsToAFewTimesThePieceAndLeavesTheBoard) {
    const Seen seen = Strike();
    ASSERT_FALSE(seen.extents.empty());
    int widest = 0;
    bool leftItsCell = false;
    const auto [cx, cy] = PixelOf({5, 3});
    for (const Extent& e : seen.extents) {
        widest = std::max(widest, e.width());
        // The whole changed area must lie more than 40 pixels to one side of the cell's point; a
        // piece that merely grows in place still overlaps it and doesn't count.
        if (!e.empty() &&
            (e.left > cx + 40 || e.right < cx - 40 || e.top > cy + 40 || e.bottom < cy - 40)) {
            leftItsCell = true;
        }
    }
    EXPECT_LT(widest, width / 3) << "the flight's widest frame";
    // Three times a piece of 56, less what the screen's edge cuts off.
    EXPECT_GT(widest, 56) << "it grows on its way";
    EXPECT_TRUE(leftItsCell);
    EXPECT_NEAR(seen.framesToGo, 60, 2) << "one second of game time";
}

TEST_F(DeathFlightTest, WithReducedMotionThePieceFadesWhereItStoodInTheSameTime) {
    // Set before Strike, so that it is in force when the piece is killed.
    PlaySettings::SetReducedMotion(true);
    const Seen seen = Strike();
    ASSERT_FALSE(seen.extents.empty());
    const auto [cx, cy] = PixelOf({5, 3});
    const int half = static_cast<int>(Board::CELL_SIZE / 2) + 1;
    EXPECT_FALSE(seen.extents.front().empty()) << "it is still seen as it starts to fade";
    for (const Extent& e : seen.extents) {
        if (e.empty()) continue;
        EXPECT_GE(e.left, cx - half);
        EXPECT_LE(e.right, cx + half);
        EXPECT_GE(e.top, cy - half);
        EXPECT_LE(e.bottom, cy + half);
    }
    // For a piece removed at frame 60 the last sample is frame 58, so by then the fade must be
    // within the tolerance of 24.
    EXPECT_TRUE(seen.extents.back().empty()) << "faded out before it is removed";
    EXPECT_NEAR(seen.framesToGo, 60, 2) << "the same second of game time as the flight";
}

}  // namespace
