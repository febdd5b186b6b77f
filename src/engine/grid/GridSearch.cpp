/*
 * Runs two searches over a bounded grid: A* for one shortest path, and a breadth-first flood for
 * the cells within a number of steps. Both check a point against Area before using its index into
 * flat per-cell arrays, and both try neighbours in the order of kSteps, so reordering that table
 * changes which equal path wins and the order of the flood. The arrays are built afresh on each
 * call, so their cost grows with the whole grid.
 */
#include "engine/grid/GridSearch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <deque>
#include <queue>

namespace engine {

namespace {

constexpr std::array<GridPoint, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

struct Area {
    int width;
    int height;

    bool Contains(GridPoint p) const { return p.x >= 0 && p.x < width && p.y >= 0 && p.y < height; }
    // Row by row: at width 5, (2, 3) is 3 * 5 + 2 = 17. Needs Contains(p) first, since a negative
    // coordinate would wrap to a huge index.
    std::size_t Index(GridPoint p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(p.x);
    }
    std::size_t Size() const {
        return static_cast<std::size_t>(width > 0 ? width : 0) *
               static_cast<std::size_t>(height > 0 ? height : 0);
    }
};

struct OpenEntry {
    int f;                 // cost so far + estimate
    int h;                 // estimate alone: on equal f, the entry nearer the goal goes first
    unsigned long serial;  // then the one opened first, so the search is repeatable
    GridPoint point;

    // std::priority_queue keeps the greatest on top; "greater" here means "worse".
    friend bool operator<(const OpenEntry& a, const OpenEntry& b) {
        if (a.f != b.f) return a.f > b.f;
        if (a.h != b.h) return a.h > b.h;
        return a.serial > b.serial;
    }
};

}  // namespace

std::vector<GridPoint> FindPath(GridPoint start, GridPoint goal, int width, int height,
                                const std::function<bool(GridPoint)>& passable) {
    const Area area{width, height};
    if (!area.Contains(start) || !area.Contains(goal)) return {};

    constexpr int kUnseen = -1;
    std::vector<int> cost(area.Size(), kUnseen);
    std::vector<GridPoint> cameFrom(area.Size());
    std::vector<bool> closed(area.Size(), false);
    std::priority_queue<OpenEntry> open;
    unsigned long serial = 0;

    cost[area.Index(start)] = 0;
    open.push({Distance(start, goal), Distance(start, goal), serial++, start});

    while (!open.empty()) {
        const GridPoint current = open.top().point;
        open.pop();
        const std::size_t ci = area.Index(current);
        if (closed[ci]) continue;  // a stale entry left behind by a cheaper one
        // Closing on the first pop is final: the Manhattan estimate changes by exactly one per
        // step, so no cheaper way here can turn up later.
        closed[ci] = true;

        if (current == goal) {
            std::vector<GridPoint> path{goal};
            // Walks back from the goal. The start has no predecessor, so the walk must stop there;
            // when start equals goal the path is that one point.
            for (GridPoint p = goal; !(p == start);) {
                p = cameFrom[area.Index(p)];
                path.push_back(p);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }

        for (GridPoint step : kSteps) {
            const GridPoint next = current + step;
            if (!area.Contains(next)) continue;
            const std::size_t ni = area.Index(next);
            if (closed[ni]) continue;
            // A refused cell is never closed, so passable may be asked about it again from another
            // neighbour and should answer alike throughout a search.
            if (!(next == goal) && !passable(next)) continue;
            const int nextCost = cost[ci] + 1;
            // Equal cost keeps the predecessor found first, which spares a duplicate entry and
            // keeps the choice of path fixed.
            if (cost[ni] != kUnseen && cost[ni] <= nextCost) continue;
            cost[ni] = nextCost;
            cameFrom[ni] = current;
            const int h = Distance(next, goal);
            open.push({nextCost + h, h, serial++, next});
        }
    }
    return {};
}

std::vector<GridPoint> PointsInCostRange(GridPoint start, int range, int width, int height,
                                         const std::function<bool(GridPoint)>& enterable) {
    const Area area{width, height};
    if (!area.Contains(start)) return {};

    // Every step costs the same, so taking the cheapest open point is taking the oldest:
    // a first-in first-out queue is the best-first flood.
    std::vector<int> cost(area.Size(), -1);
    std::vector<GridPoint> reached{start};
    std::deque<GridPoint> open{start};
    cost[area.Index(start)] = 0;

    while (!open.empty()) {
        const GridPoint current = open.front();
        open.pop_front();
        const int nextCost = cost[area.Index(current)] + 1;
        // With range 0 or less even the first step is too dear, so only the start is returned.
        if (nextCost > range) continue;
        for (GridPoint step : kSteps) {
            const GridPoint next = current + step;
            if (!area.Contains(next)) continue;
            const std::size_t ni = area.Index(next);
            if (cost[ni] >= 0 || !enterable(next)) continue;
            // Marked when queued rather than when taken out, so a cell with several reached
            // neighbours enters the queue and the result once.
            cost[ni] = nextCost;
            reached.push_back(next);
            open.push_back(next);
        }
    }
    return reached;
}

}  // namespace engine
