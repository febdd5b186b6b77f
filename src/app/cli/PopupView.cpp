/*
 * Answers each question by finding the popup manager in the engine again, so no pointer is held
 * from one call to the next. A missing manager reads as no popup: closed, with empty text, no
 * labels and no button.
 */
#include "app/cli/PopupView.h"

#include "support/PopupManager.h"

namespace {

PopupManager* Manager(engine::Engine& e) {
    auto found = e.FindObjectsOfType<PopupManager>();
    return found.empty() ? nullptr : found.front();
}

}  // namespace

bool PopupView::open() const {
    const PopupManager* manager = Manager(engine_);
    return manager && manager->HasOpenPopup();
}

std::string PopupView::text() const {
    const PopupManager* manager = Manager(engine_);
    return manager ? manager->CurrentText() : std::string();
}

std::vector<std::string> PopupView::labels() const {
    const PopupManager* manager = Manager(engine_);
    return manager ? manager->CurrentButtonLabels() : std::vector<std::string>{};
}

engine::Button* PopupView::button(int index) const {
    const PopupManager* manager = Manager(engine_);
    const PopupOneButton* popup = manager ? manager->CurrentPopup() : nullptr;
    // Buttons count from 1, so index 2 reads element 1. Refusing values below 1 here also keeps
    // the casts below from wrapping.
    if (!popup || index < 1) return nullptr;
    const std::vector<engine::Button*> buttons = popup->Buttons();
    return static_cast<size_t>(index) <= buttons.size() ? buttons[static_cast<size_t>(index - 1)]
                                                        : nullptr;
}
