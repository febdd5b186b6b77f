#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../board/PieceLooks.h"
#include "MatchWindowFixture.h"
#include "match/RankManager.h"

namespace {

using PieceLooks::Piece;
using PieceLooks::PiecesOf;
using PieceLooks::Spot;
using PieceLooks::State;
using PieceLooks::StateName;

// Each piece on a cell of its own, measured against that cell as the player sees it.
class PieceContrastTest : public MatchWindowFixture {
  protected:
    void Arrange(bool dark, const std::vector<Piece>& pieces) {
        StartLevel(dark ? 14 : 1);
        PieceLooks::Lay(engine, *board(), pieces);
        Frames(2);
        PieceLooks::Shield(*board(), pieces);
        Frames(3);
        Capture();
    }

    // The piece's edge, where it meets its cell, against the cell.
    double RimContrast(BoardPoint p) {
        const auto [cx, cy] = PixelOf(p);
        return RimContrast(cx, cy, 32, CellColour(cx, cy));
    }
    // The edge a picture shows on its ground, against the ground `bare`: for each pixel of
    // the picture next to a bare one, the most distinct pixel in the three the picture goes
    // on inward from there; the median of those over the picture's whole edge. A ring a pixel
    // or two wide counts as the edge it is; the blend of the outermost pixel does not.
    double RimContrast(int cx, int cy, int half, Rgb bare) {
        auto isBare = [&](int x, int y) { return Near(At(x, y), bare, 3); };
        std::vector<double> edge;
        for (int y = cy - half; y <= cy + half; ++y) {
            for (int x = cx - half; x <= cx + half; ++x) {
                if (isBare(x, y) || Contrast(At(x, y), bare) < 1.1) continue;
                for (const auto& [dx, dy] :
                     {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    if (!isBare(x - dx, y - dy)) continue;
                    double most = 1;
                    for (int k = 0; k < 3; ++k)
                        most = std::max(most, Contrast(At(x + k * dx, y + k * dy), bare));
                    edge.push_back(most);
                    break;
                }
            }
        }
        if (edge.empty()) return 1;
        std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end());
        return edge[edge.size() / 2];
    }
    struct MarkSeen {
        double contrast = 1;  // its colour as drawn against the bare cell
        int pixels = 0;       // drawn in that colour
    };
    // What shows in the corner of a cell where a mark of `color` sits.
    MarkSeen Mark(BoardPoint p, engine::Vec3 corner, engine::Color color) {
        const auto [cx, cy] = PixelOf(p);
        const Rgb cell = CellColour(cx, cy);
        const Rgb want{static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                       static_cast<int>(color.b * 255)};
        const auto [mx, my] = PixelOf(p, corner);
        MarkSeen seen;
        for (int y = my - 11; y <= my + 11; ++y) {
            for (int x = mx - 11; x <= mx + 11; ++x) {
                if (!Near(At(x, y), want, 12)) continue;
                ++seen.pixels;
                seen.contrast = Contrast(At(x, y), cell);
            }
        }
        return seen;
    }
    // The commonest colour along the cell's own edge, which no piece reaches.
    Rgb CellColour(int cx, int cy) {
        std::map<std::tuple<int, int, int>, int> seen;
        for (int d = -32; d <= 32; ++d) {
            for (const auto& [x, y] : {std::pair{cx + d, cy - 33}, std::pair{cx + d, cy + 32},
                                       std::pair{cx - 33, cy + d}, std::pair{cx + 32, cy + d}}) {
                const Rgb c = At(x, y);
                ++seen[{c.r, c.g, c.b}];
            }
        }
        const auto best = std::max_element(seen.begin(), seen.end(),
                                           [](auto& a, auto& b) { return a.second < b.second; });
        const auto [r, g, b] = best->first;
        return {r, g, b};
    }
};

TEST_F(PieceContrastTest, EveryPieceStandsOutFromItsCellInBothWorlds) {
    for (const bool dark : {false, true}) {
        const std::vector<Piece> pieces = PiecesOf(dark);
        Arrange(dark, pieces);
        Keep(dark ? "dark.png" : "light.png");
        for (size_t i = 0; i < pieces.size(); ++i) {
            const std::string name = std::string(dark ? "dark " : "light ") +
                                     ActorTypeName(pieces[i].kind) + " " +
                                     StateName(pieces[i].state);
            SCOPED_TRACE(name);
            const double contrast = RimContrast(Spot(i));
            RecordProperty(name, std::to_string(contrast));
            EXPECT_GE(contrast, 3.0);
        }
    }
}

TEST_F(PieceContrastTest, ACaptainsStarAShieldAndASpentUnitsMarkStandOutInBothWorlds) {
    struct Case {
        State state;
        engine::Vec3 corner;
        engine::Color color;
        size_t bare;  // the same kind without the mark
    };
    const std::vector<Case> marks = {
        {State::Captain, {22, 22, 0}, {1, 0.84f, 0.2f, 1}, 3},
        {State::Shielded, {-22, 22, 0}, {0.55f, 0.8f, 1, 1}, 3},
        {State::Exhausted, {22, -22, 0}, {0.96f, 0.98f, 0.98f, 1}, 4},
    };
    for (const bool dark : {false, true}) {
        const ActorType unit = dark ? ActorType::Barbarian : ActorType::Warrior;
        const ActorType enemy = dark ? ActorType::Ninja : ActorType::Orc;
        Arrange(dark, {{enemy, State::Captain},
                       {enemy, State::Shielded},
                       {unit, State::Exhausted},
                       {enemy, State::Ready},
                       {unit, State::Ready}});
        for (size_t i = 0; i < marks.size(); ++i) {
            const Case& m = marks[i];
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + StateName(m.state));
            const MarkSeen seen = Mark(Spot(i), m.corner, m.color);
            EXPECT_GE(seen.pixels, Mark(Spot(m.bare), m.corner, m.color).pixels + 40);
            EXPECT_GE(seen.contrast, 3.0);
        }
    }
}

TEST_F(PieceContrastTest, TheVictoryCrownAndTheDefeatSkullStandOutFromTheirPanel) {
    for (const bool dark : {false, true}) {
        for (const bool won : {true, false}) {
            const std::string name =
                std::string(dark ? "dark " : "light ") + (won ? "crown" : "skull");
            SCOPED_TRACE(name);
            MatchStart::Begin(engine, MatchSettings(GameMode::Practice, dark));
            AwaitPlayer();
            RankManager::Instance()->ProcessResult(won);
            PopupManager::Instance()->ShowPopupOneButton("", nullptr, true,
                                                         PopupManager::VICTORY_TEMPLATE);
            Frames(3);
            Capture();
            const auto* screen = engine.Find(PopupManager::VICTORY_TEMPLATE);
            ASSERT_NE(screen, nullptr);
            const engine::Vec3 centre =
                screen->transform().Find("victorySpriteRenderer")->position();
            const auto [cx, cy] = PixelOfWorld(centre);
            const auto [px, py] = PixelOfWorld(centre + engine::Vec3{200, 0, 0});
            const double contrast = RimContrast(cx, cy, 64, At(px, py));
            RecordProperty(name, std::to_string(contrast));
            EXPECT_GE(contrast, 3.0);
        }
    }
}

}  // namespace
