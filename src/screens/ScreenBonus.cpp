/*
 * Runs the endless screen: it shows saved records and starts one of four kinds of endless match.
 * The first Start calls Init, which hides the loading screen and fills the texts from SaveManager
 * and RankLadder. OnEnable ties the buttons to their handlers and OnDisable unties them. The four
 * run handlers differ only in the two flags they pass to StartEndlessMatch.
 */
#include "screens/ScreenBonus.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "match/MatchStart.h"
#include "progress/RankLadder.h"
#include "progress/SaveManager.h"
#include "screens/MainMenu.h"
#include "support/Later.h"
#include "support/MatchSettings.h"

namespace {

// The floor never reads below 1: a saved 0 shows as "Floor 1".
std::string BestFloor(const char* key) {
    return "Floor " + std::to_string(std::max(1, SaveManager::GetInt(key)));
}

void Show(engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

// The texts are filled once; a later Start returns here, so fresh numbers need a call to Init or
// UpdateText.
void ScreenBonus::Start() {
    if (started_) return;
    started_ = true;
    Init();
}

// Must stay paired with OnDisable, or a button would gain a second listener each time the screen
// is enabled and start its match twice.
void ScreenBonus::OnEnable() {
    const auto listen = [this](engine::Ref<engine::Button>& button,
                               void (ScreenBonus::*handler)()) {
        if (button) button->onClick.AddListener(IfAlive(*this, handler));
    };
    listen(backButton, &ScreenBonus::HandleBackClicked);
    listen(lightEndlessButton, &ScreenBonus::HandleLightEndless);
    listen(darkEndlessButton, &ScreenBonus::HandleDarkEndless);
    listen(lightTimedEndlessButton, &ScreenBonus::HandleLightTimedEndless);
    listen(darkTimedEndlessButton, &ScreenBonus::HandleDarkTimedEndless);
}

// Clears every listener on these buttons, including one added from outside this class.
void ScreenBonus::OnDisable() {
    for (auto* button : {&backButton, &lightEndlessButton, &darkEndlessButton,
                         &lightTimedEndlessButton, &darkTimedEndlessButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

void ScreenBonus::Init() {
    if (loadingScreen) loadingScreen->SetActive(false);
    UpdateText();
}

// The Dark World's records have keys of their own, marked by a leading "d".
void ScreenBonus::UpdateText() {
    Show(lightHighScore, BestFloor("highestEndlessFloor"));
    Show(darkHighScore, BestFloor("dHighestEndlessFloor"));
    Show(lightTimedHighScore, BestFloor("highestTimedEndlessFloor"));
    Show(darkTimedHighScore, BestFloor("dHighestTimedEndlessFloor"));
    const int wins = SaveManager::HasKey("numWins") ? SaveManager::GetInt("numWins") : 0;
    Show(statsText, "Stats:\n\nWins: " + std::to_string(wins) + "\n" + "Floors Cleared: " +
                        std::to_string(RankLadder::GetStat(StatType::FloorCleared)) + "\n" +
                        "Turns Taken: " + std::to_string(RankLadder::GetStat(StatType::TurnDone)) +
                        "\n" + "Enemies Killed: " +
                        std::to_string(RankLadder::GetStat(StatType::EnemyKilled)) + "\n");
}

// The screen is hidden, not destroyed, so started_ and the texts last until it is opened again.
void ScreenBonus::HandleBackClicked() {
    gameObject().SetActive(false);
}

void ScreenBonus::HandleLightEndless() {
    StartEndlessMatch(false, false);
}

void ScreenBonus::HandleDarkEndless() {
    StartEndlessMatch(true, false);
}

void ScreenBonus::HandleLightTimedEndless() {
    StartEndlessMatch(false, true);
}

void ScreenBonus::HandleDarkTimedEndless() {
    StartEndlessMatch(true, true);
}

// The timed flag is not an argument of NextMatch, so it must be set on the settings before
// StartMatch receives them.
void ScreenBonus::StartEndlessMatch(bool darkWorld, bool timed) {
    MatchSettings settings = MatchSettings::NextMatch(GameMode::Endless, darkWorld);
    settings.timed = timed;
    if (loadingScreen) loadingScreen->SetActive(true);
    MainMenu::StartMatch(settings);
}
