#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/BoardPoint.h"
#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiItem.h"

class Board;
class Game;
class RankManager;

// Finds what the runner looks at in the running scene. Nothing here makes a missing
// single-instance component, unlike their Instance().
class SceneQuery {
  public:
    explicit SceneQuery(engine::Engine& engine) : engine_(engine) {}

    Game* game() const;
    Board* board() const;
    RankManager* rankManager() const;

    // The screen pixel over the centre of a cell; a point off the board lands beside it, as
    // the board's spacing goes on. None without a board or a camera.
    std::optional<engine::Vec2> CellScreenPoint(BoardPoint p) const;
    std::optional<engine::Vec2> ScreenPointOf(const engine::Component& item) const;
    std::optional<engine::Vec2> ScreenPointOf(engine::Vec3 world) const;

    // Visible buttons, in creation order.
    std::vector<engine::Button*> VisibleButtons() const;
    // The first visible button or toggle whose object's name, or failing that whose label
    // text, is `name`.
    engine::UiItem* FindPressable(const std::string& name) const;
    // The first visible slider whose object's name is `name`.
    engine::Scrollbar* FindSlider(const std::string& name) const;
    static std::string LabelOf(const engine::UiItem& item);

  private:
    template <class T>
    T* First() const {
        auto found = engine_.FindObjectsOfType<T>();
        return found.empty() ? nullptr : found.front();
    }

    engine::Engine& engine_;
};
