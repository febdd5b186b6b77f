/*
 * Picks each two-world colour by asking the current match settings on every call, so a colour
 * stored earlier does not follow a change of world. The constants at the end are the same in both
 * worlds.
 */
#include "board/Constants.h"

#include "support/MatchSettings.h"

namespace {
using engine::Color;

// Turns a channel of 0 to 255 into 0 to 1: c(127) is about 0.498, a shade under a plain 0.5.
constexpr float c(int n) {
    return static_cast<float>(n) / 255.0f;
}

Color ByWorld(Color light, Color dark) {
    return MatchSettings::Current().darkWorld ? dark : light;
}
}  // namespace

// The dark value is opaque, while the dark green, yellow, red and purple have an alpha of 117/255,
// about 0.46.
Color Constants::korrinBlue() {
    return ByWorld({0, 0.5f, 0.5f, 0.5f}, {c(87), c(76), c(80), 1});
}
Color Constants::korrinGreen() {
    return ByWorld({0, 0.5f, 0, 0.5f}, {c(108), c(154), c(72), c(117)});
}
Color Constants::korrinYellow() {
    return ByWorld({0.5f, 117.5f / 255.0f, c(2), 0.5f}, {c(137), c(121), c(61), c(117)});
}
Color Constants::korrinRed() {
    return ByWorld({0.5f, 0, 0, 0.5f}, {c(193), c(88), c(88), c(117)});
}
Color Constants::korrinPurple() {
    return ByWorld({0.5f, 0, 0.5f, 0.5f}, {c(135), c(80), c(135), c(117)});
}
Color Constants::playerColor() {
    return ByWorld({0, 0, 0, 1}, {c(160), c(160), c(160), 1});
}
Color Constants::exhaustedPlayerColor() {
    return ByWorld({0, 0, 0, 0.5f}, {c(103), c(103), c(116), 1});
}
Color Constants::textColor() {
    return ByWorld({c(127), c(191), c(191), 1}, {c(110), c(165), c(68), 1});
}

const Color Constants::korrinGrey = {0.25f, 0.25f, 0.25f, 0.5f};
const Color Constants::korrinBrown = {c(100), c(50), 0, c(200)};
const Color Constants::korrinImp = {0.5f, 0, 0, 0.5f};
const Color Constants::korrinCoral = {1, c(109), c(118), 1};
const Color Constants::korrinLightBlue = {c(127), c(191), c(191), 1};
const engine::Vec3 Constants::FAR_POS = {100000, 1000000, 1000000};
const std::string Constants::VERSION_NUMBER = "1.20";
