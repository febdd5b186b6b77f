#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

// The game's sound effects, registered as clips by name.
class SoundBank {
  public:
    static const std::vector<std::string>& EffectNames();
    // Synthesized now.
    static void RegisterAll(engine::Resources& resources);
    // Synthesized when first played, so a run that plays none (headless) never synthesizes.
    static void RegisterDeferred(engine::Resources& resources);
    // The samples of one effect; an unknown name gives an empty clip.
    static engine::AudioClip Render(const std::string& name);
};
