#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

namespace engine {

// An integer cell coordinate; x grows to the right, y upward. It may lie off any grid.
struct GridPoint {
    int x = 0;
    int y = 0;

    friend constexpr GridPoint operator+(GridPoint a, GridPoint b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr GridPoint operator-(GridPoint a, GridPoint b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr GridPoint operator*(GridPoint a, int s) { return {a.x * s, a.y * s}; }
    friend constexpr GridPoint operator*(int s, GridPoint a) { return a * s; }
    friend constexpr bool operator==(GridPoint a, GridPoint b) = default;

    // "(x, y)"; cell objects are named with it.
    std::string ToString() const;
};

// Manhattan distance.
constexpr int Distance(GridPoint a, GridPoint b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

std::ostream& operator<<(std::ostream& out, GridPoint p);

}  // namespace engine

template <>
struct std::hash<engine::GridPoint> {
    std::size_t operator()(engine::GridPoint p) const noexcept {
        const auto ux = static_cast<std::size_t>(static_cast<unsigned>(p.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned>(p.y));
        return ux * 0x9E3779B1u ^ uy;
    }
};
