// The band's draw order and the match screen: counters, the prisoner's tip, the buttons.
#include <algorithm>

#include "board/Constants.h"
#include "engine/Engine.h"
#include "match/ControlsSheet.h"
#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/RankManager.h"
#include "progress/SaveManager.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/PingPongMover.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

// The button pointers may be null and are then skipped. The close listener's handle is kept
// because OnDisable needs it to take back exactly that registration.
void Game::OnEnable() {
    if (undoButton) undoButton->onClick.AddListener(IfAlive(*this, &Game::TryRewindMove));
    if (helpButton) helpButton->onClick.AddListener(IfAlive(*this, &Game::HandleHelpButton));
    if (resetButton) resetButton->onClick.AddListener(IfAlive(*this, &Game::HandleEscapeButton));
    if (dividerButton) {
        dividerButton->onClick.AddListener(IfAlive(*this, &Game::HandleDividerButton));
    }
    if (controlsButton) {
        controlsButton->onClick.AddListener(IfAlive(*this, &Game::ControlsButtonClicked));
    }
    closeListener_ = engine::Engine::Current().closeRequested.AddListener(
        IfAlive(*this, &Game::HandleCloseRequest));
}

void Game::OnDisable() {
    // These buttons lose their whole listener list, including anything other code has added to
    // them. The engine-wide close event is treated differently: just this object's own handle is
    // removed, so other subscribers keep theirs.
    for (auto* button : {&undoButton, &helpButton, &resetButton, &dividerButton, &controlsButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
    engine::Engine::Current().closeRequested.RemoveListener(closeListener_);
    closeListener_ = 0;
}

void Game::Update() {
    const engine::Engine& e = engine::Engine::Current();
    mSecondTick += e.time.deltaTime;
    // Subtracting 1 instead of zeroing carries the remainder over: at 1.02 the tick fires and 0.02
    // counts towards the next second. One frame gives at most one tick, so after a 2.5 second
    // frame the leftover 1.5 fires again on the next frame.
    if (mSecondTick >= 1) {
        Tick();
        mSecondTick -= 1;
    }
    if (e.input.GetButtonDown("Restart")) HandleResetButton();
    if (e.input.GetButtonDown("Menu")) HandleEscapeButton();
    PopupManager* popups = PopupManager::GetPrivateInstance();
    const bool popupOpen = popups && popups->HasOpenPopup();
    // A pausing popup keeps time still and the slow motion must not start it again; any
    // other popup (the quit question, the victory screen) lets the match run on.
    const bool timePaused = popupOpen && popups->CurrentPopup()->resume;
    // The help button's own key, so keyboard and controller players reach help too.
    if (e.input.GetButtonDown("Help") && !inputDisabled && !popupOpen) HandleHelpButton();
    if (inputDisabled && slowdownTimeLeft > 0 && !timePaused) {
        // The countdown uses unscaled time, so the slow motion does not stretch its own length. At
        // the end the scale comes from PhaseTimeScale and not a plain 1, because an enemy phase
        // may be running at its own speed.
        slowdownTimeLeft -= e.time.unscaledDeltaTime;
        if (slowdownTimeLeft <= 0) Helpers::SetTimeScale(PhaseTimeScale());
    }
}

// Takes the numeric range from first to last, both included, so the ActorType values between them
// must all be valid player kinds. The index is not reset here. That holds because AddNewPlayerUnit
// advances and wraps it before reading, even if the new list is shorter.
void Game::CreatePlayerUnitShuffler() {
    playerUnitShuffler.clear();
    const bool dark = settings().darkWorld;
    const int first = static_cast<int>(GenerationValues::MinPlayerUnitActorType(dark));
    const int last =
        static_cast<int>(GenerationValues::MaxPlayerUnitActorType(GenerationRank(), dark));
    for (int kind = first; kind <= last; ++kind) {
        playerUnitShuffler.push_back(static_cast<ActorType>(kind));
    }
}

void Game::NextPlayerUnit() {
    ++playerUnitShufflerIndex;
    if (playerUnitShufflerIndex >= static_cast<int>(playerUnitShuffler.size())) {
        playerUnitShufflerIndex = 0;
    }
}

// Deals kinds in turn from the list and returns None when the list is empty. The index is moved
// before it is read, so each call starts from the kind after the last one dealt.
ActorType Game::AddNewPlayerUnit() {
    if (playerUnitShuffler.empty()) return ActorType::None;
    NextPlayerUnit();
    if (playerUnitInventory.size() < playerUnitShuffler.size()) {
        auto has = [this](ActorType kind) {
            return std::find(playerUnitInventory.begin(), playerUnitInventory.end(), kind) !=
                   playerUnitInventory.end();
        };
        // This ends because the listed kinds are all different and the band is smaller than the
        // list, so at least one kind is absent. With three kinds and a band of two, some kind must
        // be free. Once the band is as large as the list, the search is skipped and duplicates are
        // dealt.
        while (has(playerUnitShuffler[static_cast<size_t>(playerUnitShufflerIndex)])) {
            NextPlayerUnit();
        }
    }
    const ActorType kind = playerUnitShuffler[static_cast<size_t>(playerUnitShufflerIndex)];
    playerUnitInventory.push_back(kind);
    return kind;
}

void Game::UpdateScoreText() {
    if (scoreTextMesh) {
        scoreTextMesh->text =
            (settings().LoadedLevel() ? "Level: " : "Floor: ") + std::to_string(currentLevel);
    }
    const engine::Color color =
        movesRemaining < 6
            ? Constants::korrinCoral
            : (settings().darkWorld ? Constants::textColor() : Constants::korrinLightBlue);
    if (turnsTextMesh) {
        turnsTextMesh->text = settings().TimedMode()
                                  ? Helpers::FormatTimeMinutesSeconds(secondsRemaining)
                                  : "Turns: " + std::to_string(movesRemaining);
        turnsTextMesh->color = color;
    }
    // The same limit as the coral colour above: 6 moves left is still calm, 5 is coral with a
    // chime. The sound plays on every call within that range, so extra calls to this method are
    // audible.
    if (movesRemaining <= 5) SoundManager::Instance()->PlaySound("chime");
}

void Game::ShowNextScrollText() {
    if (scrollText) {
        scrollText->text = "Prisoner's tip:\n" + RankManager::Instance()->GetNextScrollTip();
    }
    if (scrollObject) scrollObject->SetActive(true);
}

void Game::HandleEscapeButton() {
    PopupManager* popups = PopupManager::Instance();
    engine::GameObject* help = currentHelp ? currentHelp() : nullptr;
    // Leaving here keeps the question from stacking on another popup or on visible help. It must
    // come before the input lock, since the "No" answer is what unlocks input again.
    if (popups->HasOpenPopup() || (help && help->activeInHierarchy())) return;
    inputDisabled = true;
    popups->ShowPopupTwoButtons(QuitToMenuQuestion(), "Yes", IfAlive(*this, &Game::LoadMainMenu),
                                "No", IfAlive(*this, &Game::EnableInput), false);
}

std::string Game::QuitToMenuQuestion() const {
    std::string text = "Quit to Main Menu?";
    // HandleMoveMade raises gameInProgress in ranked matches, so the warning depends on an action
    // having been made there.
    if (gameInProgress) text += "\n(Quitting a game in progress counts as a loss)";
    return text;
}

// Update calls this for the Restart key, while a click on resetButton runs HandleEscapeButton.
// Outside loaded levels it returns before locking input.
void Game::HandleResetButton() {
    if (!settings().LoadedLevel()) return;
    inputDisabled = true;
    PopupManager::Instance()->ShowPopupTwoButtons("Restart Level?", "Yes",
                                                  IfAlive(*this, &Game::LoadGameLevel), "No",
                                                  IfAlive(*this, &Game::EnableInput), false);
}

void Game::HandleHelpButton() {
    TryRewindMove();
    StopHelpArrow();
    if (engine::GameObject* help = currentHelp ? currentHelp() : nullptr) {
        // The toggle flips the object's own flag, whereas HandleEscapeButton asks whether help is
        // active in the hierarchy, which also depends on its parents.
        help->SetActive(!help->activeSelf());
    }
    SoundManager::Instance()->PlaySound("click");
}

void Game::HandleDividerButton() {
    // Any stored value other than 1 counts as off, so the first press on such a value stores 1.
    // The setting is saved even when there is no divider object to show.
    const int value = SaveManager::GetInt("dividerEnabled") == 1 ? 0 : 1;
    SaveManager::SetInt("dividerEnabled", value);
    if (dividerObject) dividerObject->SetActive(value == 1);
}

void Game::ControlsButtonClicked() {
    const engine::Engine& e = engine::Engine::Current();
    const std::string text = ControlsSheet::Message(e.bindings, e.lastDevice);
    PopupManager* popups = PopupManager::Instance();
    popups->ShowPopupOneButton(text, nullptr, true, "PopupOneButton");
    // The buttons lie under any other popup's shade, so this one is shown at once.
    if (PopupOneButton* shown = popups->CurrentPopup(); shown && shown->Text() == text) {
        // The text comparison above tells this popup from a different one that may be current
        // instead; the sheet must not be added to that one.
        ControlsSheet::AddTo(*shown);
    }
}

void Game::EnableInput() {
    inputDisabled = false;
}

void Game::StopHelpArrow() {
    if (!helpPingPong) return;
    // Only the mover component is switched off; the arrow object itself stays active.
    if (auto* mover = helpPingPong->GetComponent<PingPongMover>()) mover->SetEnabled(false);
}
