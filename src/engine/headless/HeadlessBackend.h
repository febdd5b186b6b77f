#pragma once

#include "engine/Backend.h"

namespace engine {

// No window, no device: input comes only from the engine's feed, nothing is drawn, and
// sound plays silently (sources still advance with time, so playlists move on).
class HeadlessBackend : public Backend {};

}  // namespace engine
