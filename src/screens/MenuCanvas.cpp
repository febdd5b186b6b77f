/*
 * Sorts the parts of a menu screen under canvases that scale on their own. Gather takes pieces
 * named by the caller and GatherRest takes whatever children are left; both hand their list to
 * Canvas, which makes the object, reparents the pieces and only then adds the UiCanvas. FitScreen
 * runs them in a fixed order for a sub-screen: Back button, title, then body.
 */
#include "screens/MenuCanvas.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

namespace {

engine::Transform* Canvas(engine::Engine& e, const std::string& name, engine::Transform* parent,
                          engine::Vec3 anchor, const std::vector<engine::Transform*>& pieces,
                          engine::Vec2 room, float maxScale) {
    engine::GameObject* object = e.CreateObject(name, parent);
    object->transform().localPosition = anchor;
    // Moved while the canvas is still at the designed size, so they keep their places at it.
    for (engine::Transform* piece : pieces) {
        // A null piece is skipped, so a caller may pass the result of a lookup unchecked.
        if (!piece) continue;
        // A loose text takes the layer of what is drawn beside it: it keeps the one it had.
        auto* text = piece->gameObject().GetComponent<engine::TextMesh>();
        if (text && text->sortingLayer.empty() && !piece->parent()) text->sortingLayer = "Default";
        piece->SetParent(&object->transform());
    }
    auto* canvas = object->AddComponent<engine::UiCanvas>();
    canvas->room = room;
    canvas->maxScale = maxScale;
    return &object->transform();
}

}  // namespace

engine::Transform* MenuCanvas::Gather(engine::Engine& e, const std::string& name,
                                      engine::Transform* parent, engine::Vec3 anchor,
                                      engine::Vec2 room, float maxScale,
                                      const std::vector<engine::Transform*>& pieces) {
    return Canvas(e, name, parent, anchor, std::vector<engine::Transform*>(pieces), room, maxScale);
}

engine::Transform* MenuCanvas::GatherRest(engine::Engine& e, const std::string& name,
                                          engine::Transform& parent, engine::Vec2 room,
                                          engine::Vec3 anchor, float maxScale) {
    // Collected into a list first, because Canvas reparents these children and so changes the
    // parent's own list.
    std::vector<engine::Transform*> rest;
    for (engine::Transform* child : parent.children())
        if (!child->gameObject().GetComponent<engine::UiCanvas>()) rest.push_back(child);
    return Canvas(e, name, &parent, anchor, rest, room, maxScale);
}

// The corners must go first: by then the Back button and the title sit under their own canvases,
// which GatherRest passes over. Gathered first, the body would take them too. The title is found
// by the name MenuLayout::Screen gives it, the screen's name plus "Title".
void MenuCanvas::FitScreen(engine::Engine& e, engine::Transform& screen, engine::Transform& back,
                           engine::Vec2 body, float backScale) {
    Gather(e, "backCorner", &screen, BOTTOM_LEFT, {}, backScale, {&back});
    Gather(e, "titleEdge", &screen, TOP, {}, TITLE_SCALE,
           {screen.Find(screen.gameObject().name + "Title")});
    GatherRest(e, "body", screen, body);
}
