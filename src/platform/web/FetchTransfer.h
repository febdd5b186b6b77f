#pragma once

#include <functional>

namespace platform {

// Called when an answer has come over fetch, for a loop at rest to ask for a frame so that
// the game sees it (the engine looks at its requests once a frame).
void SetFetchWake(std::function<void()> wake);

}  // namespace platform
