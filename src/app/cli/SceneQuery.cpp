#include "app/cli/SceneQuery.h"

#include "board/Board.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "match/Game.h"
#include "match/RankManager.h"

namespace {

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
    if (!engine::Camera::main()) return std::nullopt;
    return ToScreen(item.transform().position());
}

std::vector<engine::Button*> SceneQuery::VisibleButtons() const {
    std::vector<engine::Button*> visible;
    for (engine::Button* button : engine_.FindObjectsOfType<engine::Button>()) {
        if (button->isActiveAndEnabled()) visible.push_back(button);
    }
    return visible;
}

engine::Button* SceneQuery::FindButton(const std::string& name) const {
    for (engine::Button* button : VisibleButtons()) {
        if (button->gameObject().name == name) return button;
    }
    for (engine::Button* button : VisibleButtons()) {
        if (LabelOf(*button) == name) return button;
    }
    return nullptr;
}

std::string SceneQuery::LabelOf(const engine::Button& button) {
    const engine::TextMesh* label = button.label();
    return label ? label->text : "";
}
