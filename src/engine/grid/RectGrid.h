#pragma once

#include <vector>

#include "engine/grid/GridPoint.h"

namespace engine {

// A width x height rectangle of cells addressed by GridPoint, (0, 0) at the bottom left.
// The grid refers to cells owned elsewhere (scene objects); they must outlive its use.
template <class Cell>
class RectGrid {
  public:
    RectGrid() = default;
    RectGrid(int width, int height)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
        cells_.assign(static_cast<std::size_t>(width_) * height_, nullptr);
        points_.reserve(cells_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x)
                points_.push_back({x, y});
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Contains(GridPoint p) const {
        return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_;
    }

    // nullptr off the grid, or where no cell has been set.
    Cell* At(GridPoint p) const { return Contains(p) ? cells_[Index(p)] : nullptr; }

    // Points off the grid are ignored.
    void Set(GridPoint p, Cell* cell) {
        if (Contains(p)) cells_[Index(p)] = cell;
    }

    // Every point, row by row from y = 0 up, each row from x = 0; the same on every walk.
    const std::vector<GridPoint>& Points() const { return points_; }

    // Brings a point back onto the grid from any side: -1 becomes width - 1, width becomes 0.
    GridPoint Wrap(GridPoint p) const { return {Mod(p.x, width_), Mod(p.y, height_)}; }

  private:
    static int Mod(int value, int modulus) {
        if (modulus <= 0) return value;
        const int r = value % modulus;
        return r < 0 ? r + modulus : r;
    }

    std::size_t Index(GridPoint p) const {
        return static_cast<std::size_t>(p.y) * width_ + static_cast<std::size_t>(p.x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Cell*> cells_;
    std::vector<GridPoint> points_;
};

}  // namespace engine
