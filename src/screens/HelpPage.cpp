/*
 * Watches the current world's overlay once a frame: when it first appears its close button gets
 * the focus, and later a key or click hides it by a delayed action. Keys leave the match's input
 * on, while a click switches it off until the overlay is gone.
 */
#include "screens/HelpPage.h"

#include "engine/Engine.h"
#include "match/Game.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"

engine::GameObject* HelpPage::currentHelpObject() const {
    return MatchSettings::Current().darkWorld ? darkWorldHelpObject.get() : helpObject.get();
}

bool HelpPage::CurrentHelpVisible() const {
    engine::GameObject* current = currentHelpObject();
    return current && current->activeSelf();
}

void HelpPage::SetCurrentHelpVisible(bool visible) {
    if (engine::GameObject* current = currentHelpObject()) current->SetActive(visible);
}

engine::Button* HelpPage::CloseButtonOf(engine::GameObject& overlay) {
    for (engine::Button* button : overlay.GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject().name == CLOSE_BUTTON) return button;
    }
    return nullptr;
}

void HelpPage::Start() {
    for (engine::GameObject* overlay : {helpObject.get(), darkWorldHelpObject.get()}) {
        if (!overlay) continue;
        overlay->SetActive(false);
        if (engine::Button* close = CloseButtonOf(*overlay)) {
            close->onClick.AddListener(IfAlive(*this, &HelpPage::CloseByKey));
        }
    }
    mWasVisible = false;
}

void HelpPage::CloseByKey() {
    Game::Instance()->inputDisabled = false;
    // The overlay is fixed at the time of the press, and the Ref is tested again later in case the
    // object has been destroyed meanwhile.
    engine::Ref<engine::GameObject> overlay(currentHelpObject());
    MonoExtensions::CallActionDelayed(*this, [overlay] {
        if (overlay) overlay->SetActive(false);
    });
}

void HelpPage::Update() {
    engine::Engine& e = gameObject().engine();
    const engine::Input& input = e.input;
    engine::GameObject* current = currentHelpObject();
    if (current && current->activeSelf()) {
        if (!mWasVisible) {
            // While the page is up the keys are its own: its close button has the focus.
            if (engine::Button* close = CloseButtonOf(*current)) {
                e.ui.HoldNavigation(*close);
                e.ui.SetFocus(close);
            }
        }
        // Keys count even on the frame the page appears; only the click waits for mWasVisible.
        if (input.GetButtonDown("Menu") || input.GetButtonUp("Cancel")) {
            CloseByKey();
        } else if (mWasVisible && input.GetMouseButtonUp(0)) {
            Game* game = Game::Instance();
            // Input goes off at once, so the board ignores this click, and comes back through the
            // Later call below.
            game->inputDisabled = true;
            engine::Ref<engine::GameObject> overlay(current);
            MonoExtensions::CallActionDelayed(*game, [overlay] {
                if (overlay) overlay->SetActive(false);
            });
            Later(*game, &Game::EnableInput);
        }
    }
    // Must stay last: the checks above need the value from the frame before.
    mWasVisible = CurrentHelpVisible();
}
