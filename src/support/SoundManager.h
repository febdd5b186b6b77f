#pragma once

#include <string>

#include "support/Singleton.h"

// Plays sound effects by name, each on its own short-lived "Sound" object.
class SoundManager : public Singleton<SoundManager> {
  public:
    // Effects volume, 0 to 1; shared by every scene.
    static float volume;

    // A name with no sound resource is ignored.
    void PlaySound(const std::string& soundName);
};
