/*
 * Formats a grid point as text; the stream operator goes through ToString, so both agree.
 */
#include "engine/grid/GridPoint.h"

#include <ostream>

namespace engine {

std::string GridPoint::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::ostream& operator<<(std::ostream& out, GridPoint p) {
    return out << p.ToString();
}

}  // namespace engine
