/*
 * Runs an endless there-and-back colour tween on a text; disabling kills it first, then puts back
 * the colour found on enabling.
 */
#include "support/PingPongTextFader.h"

#include "engine/tween/Shortcuts.h"

void PingPongTextFader::OnEnable() {
    if (!textMesh) return;
    startColor = textMesh->color;
    auto fade = engine::DOColor(*textMesh, endColor, duration);
    fade->From(startColor);
    fade->SetAutoKill(false).SetLoops(-1, engine::LoopType::Yoyo);
    tween = fade;
}

void PingPongTextFader::OnDisable() {
    if (tween) tween->Kill();
    tween.reset();
    if (textMesh) textMesh->color = startColor;
}
