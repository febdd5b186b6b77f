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

void HelpPage::Start() {
    if (helpObject) helpObject->SetActive(false);
    if (darkWorldHelpObject) darkWorldHelpObject->SetActive(false);
    mWasVisible = false;
}

void HelpPage::Update() {
    const engine::Input& input = gameObject().engine().input;
    engine::GameObject* current = currentHelpObject();
    if (current && current->activeSelf()) {
        if (input.GetButtonDown("Menu")) {
            // Hidden a frame later, so that the match, seeing help still up, does not take the
            // same press for its quit question.
            Game::Instance()->inputDisabled = false;
            engine::Ref<engine::GameObject> overlay(current);
            MonoExtensions::CallActionDelayed(*this, [overlay] {
                if (overlay) overlay->SetActive(false);
            });
        } else if (mWasVisible && input.GetMouseButtonUp(0)) {
            Game* game = Game::Instance();
            game->inputDisabled = true;
            engine::Ref<engine::GameObject> overlay(current);
            MonoExtensions::CallActionDelayed(*game, [overlay] {
                if (overlay) overlay->SetActive(false);
            });
            Later(*game, &Game::EnableInput);
        }
    }
    mWasVisible = CurrentHelpVisible();
}
