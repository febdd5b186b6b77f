#pragma once

#include <memory>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardPoint.h"
#include "engine/Component.h"
#include "engine/tween/Tween.h"

// The grid's own component on the board object. The game asks one thing of it: a pointer
// click that reaches a cell is written to the log, with the point and where it lies, and
// the cell gives a little bounce.
class KorrinGridBehaviour : public engine::Component {
  public:
    const BoardGrid* rectGrid = nullptr;

    void InitGrid(const BoardGrid& grid);
    void OnClick(BoardPoint point);

  private:
    // One per cell: a quick second click finishes the first bounce, so the scale cannot
    // creep away from 1.
    std::vector<std::shared_ptr<engine::Tween>> punches_;
};
