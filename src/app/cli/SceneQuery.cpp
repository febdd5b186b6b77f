/*
 * Looks up live objects in the running scene and turns world positions into screen pixels for
 * whoever drives the game from outside. Each lookup asks the engine afresh, so nothing found is
 * kept here and a scene change leaves no stale pointer behind in this class. A missing object,
 * board or camera comes back as null or nullopt, which callers must check.
 */
#include "app/cli/SceneQuery.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "match/Game.h"
#include "match/RankManager.h"

namespace {

// Dereferences the main camera, so both callers check that one exists before they get here.
engine::Vec2 ToScreen(engine::Vec3 world) {
    const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace

Game* SceneQuery::game() const {
    return First<Game>();
}
Board* SceneQuery::board() const {
    return First<Board>();
}
RankManager* SceneQuery::rankManager() const {
    return First<RankManager>();
}

std::optional<engine::Vec2> SceneQuery::CellScreenPoint(BoardPoint p) const {
    const Board* b = board();
    if (!b || !engine::Camera::main()) return std::nullopt;
    return ToScreen(b->CellWorldPosition(p));
}

std::optional<engine::Vec2> SceneQuery::ScreenPointOf(const engine::Component& item) const {
    return ScreenPointOf(item.transform().position());
}

std::optional<engine::Vec2> SceneQuery::ScreenPointOf(engine::Vec3 world) const {
    if (!engine::Camera::main()) return std::nullopt;
    return ToScreen(world);
}

std::vector<engine::Button*> SceneQuery::VisibleButtons() const {
    std::vector<engine::Button*> visible;
    for (engine::Button* button : engine_.FindObjectsOfType<engine::Button>()) {
        if (button->isActiveAndEnabled()) visible.push_back(button);
    }
    return visible;
}

engine::UiItem* SceneQuery::FindPressable(const std::string& name) const {
    std::vector<engine::UiItem*> pressable;
    for (engine::UiItem* item : engine_.FindObjectsOfType<engine::UiItem>()) {
        const bool kind =
            dynamic_cast<engine::Button*>(item) || dynamic_cast<engine::Toggle*>(item);
        if (kind && item->isActiveAndEnabled()) pressable.push_back(item);
    }
    // Names get a whole pass before labels get one: with an earlier button labelled "Play" and a
    // later one named "Play", the later one is returned.
    for (engine::UiItem* item : pressable) {
        if (item->gameObject().name == name) return item;
    }
    for (engine::UiItem* item : pressable) {
        if (LabelOf(*item) == name) return item;
    }
    return nullptr;
}

engine::Scrollbar* SceneQuery::FindSlider(const std::string& name) const {
    for (engine::Scrollbar* slider : engine_.FindObjectsOfType<engine::Scrollbar>()) {
        if (slider->isActiveAndEnabled() && slider->gameObject().name == name) return slider;
    }
    return nullptr;
}

// An item without a label reads as empty text, the same as one whose label is blank.
std::string SceneQuery::LabelOf(const engine::UiItem& item) {
    const engine::TextMesh* label = item.label();
    return label ? label->text : "";
}
