#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

class Actor;
class FrameMark;
class TurnBanner;

// The enemy phase made easy to follow: a banner as it starts and as the band's turn comes
// back, a frame on the acting enemy through its step, and a fading trail behind its move.
// It is drawing only, on the match's own events.
class EnemyPhaseView : public engine::Component {
  public:
    // How long a move's trail stays, in game time so that it keeps pace with the phase: it
    // follows the move through its step, then fades.
    static constexpr float TRAIL_TIME = 0.9f;

    engine::Ref<TurnBanner> banner;

    // The enemy marked as acting now, if any.
    Actor* actingEnemy() const;
    // The number of trails still showing.
    int trailsShown() const;

    void Start() override;
    void Update() override;

  private:
    struct Trail {
        engine::Ref<engine::SpriteRenderer> bar;
        engine::Ref<Actor> mover;
        engine::Vec3 from;
        engine::Vec3 to;
        float age = 0;
    };

    void OnPhaseStarted();
    void OnStep(Actor& actor);
    void OnPhaseEnded();
    void OnPlayerTurn();
    void FollowActing(float dt);
    void DrawTrail(Trail& trail, float dt);
    engine::SpriteRenderer* NewTrailBar();

    engine::Ref<FrameMark> actingFrame_;
    engine::Ref<Actor> acting_;
    float actingLeft_ = 0;
    // One trail a step; the oldest gives way when all are in use.
    std::array<Trail, 4> trails_;
    size_t nextTrail_ = 0;
};
