#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/StopToken.h"

namespace engine {

// A sound or a music track: mono samples at a fixed rate, and its length in seconds.
// A clip may be made on first use instead (Deferred): a run with no sound device never pays
// for it, yet knows its length. A deferred clip keeps 16-bit samples once made.
struct AudioClip {
    // Short effects are made the moment they are first wanted; long tracks on a worker, while
    // their source plays silence.
    enum class Making { OnTheSpot, InTheBackground };
    // Gives up early once stop is requested; what it returned then is thrown away.
    using Render = std::function<std::vector<float>(const StopToken&)>;
    using Pcm = std::vector<std::int16_t>;

    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    static std::shared_ptr<AudioClip> Deferred(std::string clipName, int rate, std::size_t count,
                                               Making making, Render render);

    float length() const;
    bool deferred() const { return static_cast<bool>(render_); }
    bool madeInTheBackground() const { return deferred() && making_ == Making::InTheBackground; }

    // The samples, made now if the clip was deferred.
    std::vector<float> Samples() const;
    // A deferred clip's samples once made, else null; never waits.
    std::shared_ptr<const Pcm> Made() const;
    // Makes a deferred clip's samples unless stop is requested first; false if it was.
    bool Make(const StopToken& stop = {}) const;

    // Backends cache their own converted form here.
    std::shared_ptr<void> backendData;

  private:
    struct Store {
        std::mutex mutex;
        std::shared_ptr<const Pcm> pcm;
    };

    Render render_;
    Making making_ = Making::OnTheSpot;
    std::size_t count_ = 0;
    std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace engine
