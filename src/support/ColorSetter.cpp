/*
 * Tints whichever targets are set, once at start, when the match is Dark World.
 */
#include "support/ColorSetter.h"

#include "support/MatchSettings.h"

void ColorSetter::Start() {
    if (!MatchSettings::Current().darkWorld) return;
    if (sprite) sprite->color = darkWorldColor;
    if (toolkitSprite) toolkitSprite->color = darkWorldColor;
    if (textMesh) textMesh->color = darkWorldColor;
}
