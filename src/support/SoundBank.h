#pragma once

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

// The game's sound effects, synthesized at start-up and registered as clips by name.
class SoundBank {
  public:
    static const std::vector<std::string>& EffectNames();
    static void RegisterAll(engine::Resources& resources);
    // The samples of one effect; an unknown name gives an empty clip.
    static engine::AudioClip Render(const std::string& name);
};
