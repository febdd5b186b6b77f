/*
 * Chooses between the colour-blind set and the shared board colours on every call, so a changed
 * setting shows the next time a colour is asked for.
 */
#include "board/HighlightColors.h"

#include "board/Constants.h"
#include "progress/PlaySettings.h"
#include "support/MatchSettings.h"

namespace HighlightColors {

namespace {
// Each world lights its cells at the strength its own colours have.
engine::Color Palette(int r, int g, int b) {
    // These repeat the alphas that Constants gives its green, yellow, red and purple in each
    // world, so a change there has to be made here too.
    const float alpha = MatchSettings::Current().darkWorld ? 117 / 255.0f : 0.5f;
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

bool ColorBlind() {
    return PlaySettings::ColorBlindPalette();
}
}  // namespace

engine::Color Move() {
    return ColorBlind() ? Palette(240, 228, 66) : Constants::korrinYellow();
}
engine::Color Attack() {
    return ColorBlind() ? Palette(213, 94, 0) : Constants::korrinRed();
}
engine::Color Purple() {
    return ColorBlind() ? Palette(86, 180, 233) : Constants::korrinPurple();
}
engine::Color Selected() {
    return ColorBlind() ? Palette(0, 114, 178) : Constants::korrinGreen();
}

}  // namespace HighlightColors
