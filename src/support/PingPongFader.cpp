/*
 * Runs an endless there-and-back colour tween on a sprite; disabling kills it first, then puts
 * back the colour found on enabling.
 */
#include "support/PingPongFader.h"

#include "engine/tween/Shortcuts.h"

void PingPongFader::OnEnable() {
    if (!sprite) return;
    startColor = sprite->color;
    auto fade = engine::DOColor(*sprite, endColor, duration);
    fade->From(startColor);
    fade->SetAutoKill(false).SetLoops(-1, engine::LoopType::Yoyo);
    tween = fade;
}

void PingPongFader::OnDisable() {
    if (tween) tween->Kill();
    tween.reset();
    if (sprite) sprite->color = startColor;
}
