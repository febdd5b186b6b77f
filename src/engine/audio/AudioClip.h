#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound or a music track: mono samples at a fixed rate, and its length in seconds.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0;
    }
    // Backends cache their own converted form here.
    std::shared_ptr<void> backendData;
};

}  // namespace engine
