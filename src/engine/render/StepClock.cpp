#include "engine/render/StepClock.h"

#include <cmath>

namespace engine {

int StepClock::Due(double elapsed) {
    if (step_ <= 0) return 1;
    owed_ += elapsed < 0 ? 0 : elapsed;
    // Within a quarter step counts as due: loops paced at the step's own rate, with the jitter
    // of a real clock, run one step each rather than none and then two.
    int steps = static_cast<int>(std::floor(owed_ / step_ + 0.25));
    if (steps > MAX_STEPS) {
        owed_ = 0;
        return MAX_STEPS;
    }
    owed_ -= steps * step_;
    return steps;
}

}  // namespace engine
