#pragma once

#include <array>
#include <vector>

#include "board/KorrinCell.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class Board;

// Marks on the cells that answer the player at once, each kind with a shape of its own: a
// frame around the cell under the pointer (amber while the button is down on it), a ring
// inside the selected unit's cell, a dot on each cell it can move to, brackets in the corners
// of each cell it can strike, and a cross over each cell the aimed blow would hit. The board
// keeps its colours; these only draw.
class BoardMarks : public engine::Component {
  public:
    enum class Kind { Hover, Pressed, Selected, Move, Target, Strike, Count };

    void Update() override;

    // The cells that carry a mark of `kind` this frame.
    std::vector<const KorrinCell*> Marked(Kind kind) const;

  private:
    static constexpr size_t kKinds = static_cast<size_t>(Kind::Count);
    using Wanted = std::array<std::vector<engine::Ref<KorrinCell>>, kKinds>;

    Wanted Want(Board& board) const;
    engine::GameObject* Make(Kind kind);

    Wanted shown_;
    std::array<std::vector<engine::Ref<engine::GameObject>>, kKinds> pools_;
};
