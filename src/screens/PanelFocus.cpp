/*
 * Polls the input each frame and switches the keys between the board and the match buttons. Update
 * decides, and mOn remembers who has them: Enter holds the navigation and places the focus, Leave
 * releases it.
 */
#include "screens/PanelFocus.h"

#include "engine/Engine.h"
#include "screens/HelpPage.h"
#include "support/PopupManager.h"

// The early return leaves mOn alone, so a focus held when a popup opens is still on after it
// closes.
void PanelFocus::Update() {
    engine::Engine& e = gameObject().engine();
    engine::Input& input = e.input;
    const PopupManager* popups = PopupManager::GetPrivateInstance();
    const HelpPage* help = HelpPage::Instance();
    // A popup or the help page over the match has the keys for now.
    if ((popups && popups->HasOpenPopup()) || (help && help->CurrentHelpVisible())) return;
    if (input.GetButtonDown("Panel")) {
        mOn ? Leave() : Enter();
    } else if (mOn && input.GetButtonUp("Cancel")) {
        input.Take("Cancel");
        Leave();
    } else if (mOn && input.GetMouseButtonDown(0) && !e.ui.pointerOverUi()) {
        Leave();
    }
}

void PanelFocus::Enter() {
    mOn = true;
    engine::UiInput& ui = gameObject().engine().ui;
    ui.HoldNavigation(*this);
    ui.SetFocus(firstButton.get());
}

void PanelFocus::Leave() {
    mOn = false;
    gameObject().engine().ui.ReleaseNavigation(*this);
}
