/*
 * Swings the object between its local position on enabling and that position plus offset, matching
 * the tween's play state to the time scale each frame. Disabling kills the tween before it puts
 * the position back.
 */
#include "support/PingPongMover.h"

#include "engine/Engine.h"
#include "engine/tween/Shortcuts.h"

void PingPongMover::OnEnable() {
    engine::Transform& t = transform();
    startLocation = t.localPosition;
    // With x starting at 2 and an offset of 3, the object swings between 2 and 5.
    auto move = engine::DOLocalMove(t, startLocation + offset, duration);
    move->From(startLocation);
    move->SetEase(ease).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(false);
    tween = move;
}

void PingPongMover::Update() {
    if (!tween) return;
    // Standing game time holds it; once time runs it plays again, whoever paused it.
    const float timeScale = gameObject().engine().time.timeScale;
    if (!tween->IsPlaying() && timeScale > 0) {
        tween->Play();
    } else if (tween->IsPlaying() && timeScale <= 0) {
        tween->Pause();
    }
}

void PingPongMover::OnDisable() {
    if (tween) tween->Kill();
    tween.reset();
    transform().localPosition = startLocation;
}
