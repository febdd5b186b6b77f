// The window's close box during a match.
#include "engine/Engine.h"
#include "match/Game.h"
#include "support/Later.h"
#include "support/PopupManager.h"

void Game::HandleCloseRequest(bool& held) {
    // Nothing to lose: the window closes at once.
    if (!gameInProgress) return;
    PopupManager* popups = PopupManager::Instance();
    // Asked already (by an earlier close or by the Quit button): a second close insists.
    if (closeAsked_ || popups->CurrentText() == QuitToMenuQuestion()) return;
    held = true;
    closeAsked_ = true;
    inputDisabled = true;
    if (engine::GameObject* help = currentHelp ? currentHelp() : nullptr) help->SetActive(false);
    popups->ShowPopupTwoButtons("Quit the game?\n(Quitting a game in progress counts as a loss)",
                                "Yes", IfAlive(*this, &Game::AnswerCloseQuit), "No",
                                IfAlive(*this, &Game::AnswerCloseStay), false);
}

void Game::AnswerCloseQuit() {
    closeAsked_ = false;
    // The quit steps count the loss and save it.
    engine::Engine::Current().Quit();
}

void Game::AnswerCloseStay() {
    closeAsked_ = false;
    EnableInput();
}
