#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's music, composed in code and rendered when a piece is first played.
class MusicBank {
  public:
    // Bright, major-key tracks: "light-1", "light-2".
    static std::vector<std::shared_ptr<const engine::AudioClip>> LightWorldTracks();
    // Slower, minor-key tracks: "dark-1", "dark-2".
    static std::vector<std::shared_ptr<const engine::AudioClip>> DarkWorldTracks();
    static std::shared_ptr<const engine::AudioClip> VictoryTune();
    static std::shared_ptr<const engine::AudioClip> DefeatTune();
};
