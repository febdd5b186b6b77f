/*
 * Lays out the pieces of each world on a board, paints their cells in each colour a cell can take,
 * and checks the outline each piece picks. The contrast is worked out again from the colours
 * drawn, so the outline's own claim is tested and not just believed. PieceLooks supplies the
 * pieces and their cells; a frame has to pass after each repaint before the outlines are read.
 */
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "PieceLooks.h"
#include "board/CellBackdrop.h"
#include "board/HighlightColors.h"
#include "progress/PlaySettings.h"
#include "support/ColorContrast.h"
#include "support/ContrastOutline.h"

namespace {

using PieceLooks::Spot;

// The outline each piece chooses, on its cell at rest and lit in each highlight colour.
class PieceOutlineTest : public MatchFixture {};

TEST_F(PieceOutlineTest, EveryPieceReadsOnEveryCellColourInBothWorlds) {
    for (const bool dark : {false, true}) {
        StartLevel(dark ? 14 : 1);
        const auto pieces = PieceLooks::PiecesOf(dark);
        PieceLooks::Lay(engine, *board(), pieces);
        // The pieces need frames to settle before the first colour is put under them.
        Frames(2);
        struct Lit {
            const char* name;
            engine::Color color;
        };
        // Read after StartLevel, because the resting colour differs between the worlds. With four
        // highlights from each palette the list comes to nine colours.
        std::vector<Lit> colours = {{"resting", Constants::korrinBlue()}};
        for (const bool colourBlind : {false, true}) {
            PlaySettings::SetColorBlindPalette(colourBlind);
            colours.push_back({colourBlind ? "safe move" : "move", HighlightColors::Move()});
            colours.push_back({colourBlind ? "safe attack" : "attack", HighlightColors::Attack()});
            colours.push_back(
                {colourBlind ? "safe purple attack" : "purple attack", HighlightColors::Purple()});
            colours.push_back(
                {colourBlind ? "safe selected" : "selected", HighlightColors::Selected()});
        }
        for (const Lit& lit : colours) {
            // A fade time of 0 puts the colour on at once, and painting the whole set before the
            // frame lets one frame serve every piece.
            for (size_t i = 0; i < pieces.size(); ++i)
                board()->CellAt(Spot(i))->SetColor(lit.color, 0);
            Frames(1);
            for (size_t i = 0; i < pieces.size(); ++i) {
                SCOPED_TRACE(std::string(dark ? "dark " : "light ") +
                             ActorTypeName(pieces[i].kind) + " " +
                             PieceLooks::StateName(pieces[i].state) + " on " + lit.name);
                // The actor is looked up by its cell, as Lay may put a second one there: for a
                // piece in the Split state it spawns twice.
                Actor* a = ActorAt(Spot(i).x, Spot(i).y);
                ASSERT_NE(a, nullptr);
                const auto* outline = a->gameObject().GetComponent<ContrastOutline>();
                ASSERT_NE(outline, nullptr);
                const engine::Color under = CellBackdrop(a->transform());
                // A piece's colour may be translucent, so the contrast is taken from its blend
                // with what lies beneath it.
                const engine::Color glyph = ColorContrast::Over(a->spriteRenderer->color, under);
                const ContrastOutline::Look& look = outline->look();
                // The look states its own contrast, which must reach the readable limit; the
                // checks below then hold it to that figure.
                EXPECT_GE(look.contrast, ColorContrast::READABLE);
                // Each edge the look shows holds the ratio it claims.
                const engine::Color edge = look.rings == 0 ? glyph : look.outer;
                // Without a ring the piece itself borders on the cell; with one, the outer colour
                // does.
                EXPECT_GE(ColorContrast::Ratio(edge, under), look.contrast);
                if (look.rings > 0) {
                    // A ring adds a second edge, between the piece and the inner colour, which
                    // must hold the same ratio.
                    EXPECT_GE(ColorContrast::Ratio(glyph, look.inner), look.contrast);
                    // A ring is justified only if the bare piece falls short of ENOUGH on this
                    // cell, so an outline that always drew one would fail here.
                    EXPECT_LT(ColorContrast::Ratio(glyph, under), ContrastOutline::ENOUGH)
                        << "a ring only where the piece alone would not do";
                }
            }
        }
    }
}

}  // namespace
