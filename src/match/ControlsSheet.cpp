#include "match/ControlsSheet.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/PopupOneButton.h"

const std::string ControlsSheet::MORE_KEYS =
    "Also:\n"
    "H, or Y or Back on a controller: the help page\n"
    "R: restart a tutorial level\n"
    "Escape or Start: the quit question; they close a popup or the help page\n"
    "Tab or a shoulder button: the buttons beside the board\n"
    "F11 or Alt+Enter: full screen\n"
    "Hold X, Backspace or B on an enemy: the cells it threatens";

namespace {
// The message above, the list below it, the button at the foot.
constexpr engine::Vec2 kPanelSize{1040, 660};
constexpr float kMessageY = 175;
constexpr float kListY = -65;
constexpr float kButtonY = -262;
}  // namespace

void ControlsSheet::AddTo(PopupOneButton& popup) {
    engine::Transform& root = popup.transform();
    if (root.Find(MORE_KEYS_OBJECT)) return;
    if (engine::Transform* panel = root.Find("panel")) {
        if (auto* face = panel->gameObject().GetComponent<engine::SpriteRenderer>()) {
            face->size = kPanelSize;
        }
    }
    if (popup.buttonOne) popup.buttonOne->transform().localPosition.y = kButtonY;
    if (!popup.mainText) return;
    popup.mainText->transform().localPosition.y = kMessageY;
    engine::Engine& e = popup.gameObject().engine();
    engine::GameObject* object = e.CreateObject(MORE_KEYS_OBJECT, &root);
    object->transform().localPosition = {0, kListY, 0};
    auto* list = object->AddComponent<engine::TextMesh>();
    const engine::TextMesh& message = *popup.mainText;
    list->text = MORE_KEYS;
    list->fontSize = message.fontSize - 4;
    list->color = message.color;
    list->sortingOrder = message.sortingOrder;
    list->sortingLayer = message.sortingLayer;
    list->wrapWidth = message.wrapWidth + 100;
}
