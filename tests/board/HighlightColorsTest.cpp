/*
 * Checks the highlight colours by measurement and on the board. One test turns each pair of cell
 * colours into CIELAB as three kinds of viewer see them and asks for a minimum distance; one
 * measures the contrast of the light marks on lit cells; the last plays a turn and reads the
 * colours the cells really take. Colours are first laid over the camera's background, which is
 * read after the level starts because the world decides it.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../match/MatchFixture.h"
#include "board/Constants.h"
#include "board/HighlightColors.h"
#include "progress/PlaySettings.h"
#include "support/ColorContrast.h"
#include "support/ContrastOutline.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Lab = std::array<double, 3>;

// Undoes the sRGB transfer curve for a channel from 0 to 1. The vision matrices and the luminance
// weights hold for linear light only; applied to stored values they would give wrong distances.
double Linear(float channel) {
    const double v = channel;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// How a colour looks to a viewer, in CIELAB, through one of the matrices below on linear
// light (those of Machado, Oliveira and Fernandes for full protanopia and deuteranopia).
Lab Seen(engine::Color c, const Matrix& m) {
    const std::array<double, 3> rgb{Linear(c.r), Linear(c.g), Linear(c.b)};
    // The braces zero the sums, which the inner loop then adds to.
    std::array<double, 3> l{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            l[i] += m[i][j] * rgb[j];
        // The matrices have negative entries and some above 1, so a saturated colour can leave the
        // range: full green gives 1.05 in the first channel under protanopia. The clamp brings it
        // back to what a screen can show.
        l[i] = std::clamp(l[i], 0.0, 1.0);
    }
    // Dividing by the white point makes white come out as 1, 1, 1, which gives a lightness of 100
    // and no hue.
    const double x = (0.4124 * l[0] + 0.3576 * l[1] + 0.1805 * l[2]) / 0.95047;
    const double y = 0.2126 * l[0] + 0.7152 * l[1] + 0.0722 * l[2];
    const double z = (0.0193 * l[0] + 0.1192 * l[1] + 0.9505 * l[2]) / 1.08883;
    // The cube root is too steep near black, so a straight line takes over there. The two branches
    // meet at about 0.207, so there is no jump between them.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Plain Euclidean distance in CIELAB, where equal steps are meant to look roughly equal.
double Distance(const Lab& a, const Lab& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

struct Vision {
    const char* name;
    Matrix m;
};
// Each row adds up to about 1, so greys stay grey for every viewer. The identity matrix sends full
// colour vision down the same path as the other two.
const std::vector<Vision> kVisions = {
    {"full colour vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
};

class HighlightColorsTest : public MatchFixture {};

TEST_F(HighlightColorsTest, TheColourBlindPaletteTellsEveryCellApartWithoutRedAndGreen) {
    PlaySettings::SetColorBlindPalette(true);
    for (const bool dark : {false, true}) {
        StartLevel(dark ? 14 : 1);
        const engine::Color background = engine::Camera::main()->backgroundColor;
        struct Lit {
            const char* name;
            engine::Color color;
        };
        // The resting colour is in the list too, so a lit cell must also differ from an unlit one.
        const std::vector<Lit> cells = {{"resting", Constants::korrinBlue()},
                                        {"move", HighlightColors::Move()},
                                        {"attack", HighlightColors::Attack()},
                                        {"purple attack", HighlightColors::Purple()},
                                        {"selected", HighlightColors::Selected()}};
        for (const Vision& vision : kVisions) {
            for (size_t i = 0; i < cells.size(); ++i) {
                // Starting at i + 1 takes each pair once and never a colour with itself: ten pairs
                // for five colours.
                for (size_t j = i + 1; j < cells.size(); ++j) {
                    SCOPED_TRACE(std::string(dark ? "dark, " : "light, ") + vision.name + ": " +
                                 cells[i].name + " and " + cells[j].name);
                    // A cell colour can be translucent, as the light world's resting colour is
                    // with an alpha of 0.5, so what reaches the eye is its blend with the
                    // background.
                    const Lab a = Seen(ColorContrast::Over(cells[i].color, background), vision.m);
                    const Lab b = Seen(ColorContrast::Over(cells[j].color, background), vision.m);
                    EXPECT_GE(Distance(a, b), 12);
                }
            }
        }
    }
}

TEST_F(HighlightColorsTest, TheMarksReadOnEveryLitCellInBothPalettes) {
    for (const bool dark : {false, true}) {
        StartLevel(dark ? 14 : 1);
        const engine::Color background = engine::Camera::main()->backgroundColor;
        for (const bool colourBlind : {false, true}) {
            // The palette changes without a new level, as the colours are asked for afresh below.
            PlaySettings::SetColorBlindPalette(colourBlind);
            for (const engine::Color lit :
                 {HighlightColors::Move(), HighlightColors::Attack(), HighlightColors::Purple(),
                  HighlightColors::Selected()}) {
                SCOPED_TRACE(std::string(dark ? "dark" : "light") +
                             (colourBlind ? ", colour-blind palette" : ""));
                EXPECT_GE(ColorContrast::Ratio(ContrastOutline::LIGHT,
                                               ColorContrast::Over(lit, background)),
                          ColorContrast::READABLE);
            }
        }
    }
}

TEST_F(HighlightColorsTest, TheBoardLightsItsCellsInThePaletteInPlay) {
    for (const bool colourBlind : {false, true}) {
        SCOPED_TRACE(colourBlind ? "colour-blind palette" : "shared colours");
        PlaySettings::SetColorBlindPalette(colourBlind);
        // The level starts again after the palette is set, so each round plays the same turn from
        // the same position.
        StartLevel(1);
        Click(4, 1);
        const engine::Color move = board()->CellAt({3, 1})->color();
        // Comparing two truth values covers both palettes: the cell must be yellow in the shared
        // one and must not be in the colour-blind one.
        EXPECT_EQ(move == Constants::korrinYellow(), !colourBlind);
        EXPECT_EQ(move, HighlightColors::Move());
        Click(3, 1);
        // The Warrior now stands on (3, 1), so (3, 2) is a cell it can aim at.
        const engine::Color target = board()->CellAt({3, 2})->color();
        EXPECT_EQ(target == Constants::korrinRed(), !colourBlind);
        EXPECT_EQ(target, HighlightColors::Attack());
    }
}

}  // namespace
