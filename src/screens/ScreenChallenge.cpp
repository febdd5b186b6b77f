/*
 * Runs the challenge screen, which offers single levels, practice matches and placement matches.
 * Init builds a grid of level buttons from the registry, stopping at the first level the player's
 * progress does not yet allow. The rank arrows change mRank and the hero toggles hold the chosen
 * units; both are read only when the go button gathers them into MatchSettings. Practice and
 * placement matches leave through MainMenu::StartMatch, while each level button gets its number
 * and the loading screen to work with.
 */
#include "screens/ScreenChallenge.h"

#include <algorithm>

#include "engine/Engine.h"
#include "match/LevelObject.h"
#include "match/Levels.h"
#include "match/MatchStart.h"
#include "progress/SaveManager.h"
#include "screens/MainMenu.h"
#include "screens/MenuLayout.h"
#include "support/Later.h"
#include "support/LevelType.h"
#include "support/MatchSettings.h"

namespace {

// The highest level number the registry may hold.
constexpr int kLastLevelNumber = 99;
constexpr float kButtonSpacing = 70;
// A row holds 13 buttons: the 14th would stand past this.
constexpr float kRowEnd = 880;
// A Light World rank above this opens practice without the first tutorial level.
constexpr int kPracticeRank = 2;

}  // namespace

void ScreenChallenge::Start() {
    // Once per load of the menu: reopening the screen keeps what it showed.
    if (started_) return;
    started_ = true;
    Init();
}

// Paired with OnDisable, which clears the listeners; without that, one click after a reopening
// would step the rank twice.
void ScreenChallenge::OnEnable() {
    if (backButton)
        backButton->onClick.AddListener(IfAlive(*this, &ScreenChallenge::HandleBackClicked));
    if (prevRank) prevRank->onClick.AddListener(IfAlive(*this, &ScreenChallenge::PrevRank));
    if (nextRank) nextRank->onClick.AddListener(IfAlive(*this, &ScreenChallenge::NextRank));
    if (goButton) goButton->onClick.AddListener(IfAlive(*this, &ScreenChallenge::HandleGoButton));
    if (lightPlacementButton) {
        lightPlacementButton->onClick.AddListener(
            IfAlive(*this, &ScreenChallenge::HandleLightWorldPlacementMatch));
    }
    if (darkPlacementButton) {
        darkPlacementButton->onClick.AddListener(
            IfAlive(*this, &ScreenChallenge::HandleDarkWorldPlacementMatch));
    }
}

void ScreenChallenge::OnDisable() {
    for (auto* button : {&backButton, &prevRank, &nextRank, &goButton, &lightPlacementButton,
                         &darkPlacementButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

// Can be called again to rebuild the screen. It sets started_ itself, so a Start that comes after
// a direct call does nothing.
void ScreenChallenge::Init() {
    started_ = true;
    if (loadingScreen) loadingScreen->SetActive(false);
    mRank = 1;
    UpdateRankText();

    engine::Engine& e = engine::Engine::Current();
    // The level buttons hang under this holder, so replacing it clears the old grid before a new
    // one is built.
    if (buttonsObject) e.Destroy(buttonsObject.get());
    engine::GameObject* holder = e.CreateObject("buttonsObject", buttonsContainer.get());
    holder->transform().localPosition = {0, 0, 0};
    buttonsObject = holder;

    Levels::Init();
    float x = 0, y = 0;
    for (int n = 1; n <= kLastLevelNumber; ++n) {
        // A missing number leaves no hole in the grid, since x and y move only after a button is
        // made.
        if (!Levels::dict.contains(n)) continue;
        // Level 1 passes this test even when nothing is complete, so its button is still built.
        // The next registered number then ends the loop: at rank 3 or more the practice and
        // placement parts stay as they are, at rank 2 or less both are hidden.
        if (!Levels::IsComplete(static_cast<int>(LevelType::FirstLevel)) && n > 1) {
            // Without the first level, only a player of some rank may practise.
            if (SaveManager::GetInt("currentRank") > kPracticeRank) return;
            if (placementMatchContainer) placementMatchContainer->SetActive(false);
            if (practiceContainer) practiceContainer->SetActive(false);
            return;
        }
        // The Dark World's levels wait for the last Light World one.
        if (!Levels::IsComplete(static_cast<int>(LevelType::LastLightLevel)) &&
            n > static_cast<int>(LevelType::LastLightLevel)) {
            return;
        }
        engine::GameObject* object = e.resources.Instantiate(e, LevelObject::TEMPLATE_NAME);
        if (!object) return;
        object->name = "LevelObject " + std::to_string(n);
        // Parented first, so that the position set next counts from the holder.
        object->transform().SetParent(&holder->transform(), false);
        object->transform().localPosition = {x, y, 0};
        MenuLayout::RaiseToScreen(*object);
        if (auto* level = object->GetComponent<LevelObject>()) {
            level->levelNum = n;
            if (level->levelNumTextMesh) level->levelNumTextMesh->text = std::to_string(n);
            level->loadingScreen = loadingScreen;
            if (MatchSettings::LevelIsDark(n)) level->SetDarkWorld();
            if (level->checkMark) level->checkMark->gameObject().SetActive(Levels::IsComplete(n));
        }
        // With a spacing of 70, x runs from 0 to 840 over 13 buttons. The next step gives 910,
        // past 880, so x returns to 0 and the row drops by 70.
        x += kButtonSpacing;
        if (x > kRowEnd) {
            x = 0;
            y -= kButtonSpacing;
        }
    }
    if (hideContainer) {
        hideContainer->SetActive(Levels::IsComplete(static_cast<int>(LevelType::FirstLevel)));
    }
}

void ScreenChallenge::UpdateRankText() {
    if (rankText) rankText->text = "Rank: " + std::to_string(mRank);
}

// Wraps round: stepping down from minRank lands on maxRank, and NextRank does the reverse.
void ScreenChallenge::PrevRank() {
    --mRank;
    if (mRank < minRank) mRank = maxRank;
    UpdateRankText();
}

void ScreenChallenge::NextRank() {
    ++mRank;
    if (mRank > maxRank) mRank = minRank;
    UpdateRankText();
}

// Up to three heroes may be on. Turning on a fourth clears all four, the new one included, rather
// than refusing it.
void ScreenChallenge::HeroToggled() {
    const auto on = std::count_if(heroObjects.begin(), heroObjects.end(), [](const auto& hero) {
        return hero && hero->toggleControl && hero->toggleControl->isOn();
    });
    // A fourth choice clears them all.
    if (on <= 3) return;
    for (const auto& hero : heroObjects) {
        if (hero && hero->toggleControl) hero->toggleControl->SetIsOn(false);
    }
}

// Units are added in the order of heroObjects, not in the order they were chosen. Without a Dark
// World toggle the match is a Light World one.
void ScreenChallenge::HandleGoButton() {
    const bool dark = darkWorldToggle && darkWorldToggle->isOn();
    MatchSettings settings = MatchSettings::NextMatch(GameMode::Practice, dark);
    settings.practiceRank = mRank;
    for (const auto& hero : heroObjects) {
        if (hero && hero->toggleControl && hero->toggleControl->isOn()) {
            settings.practicePlayerUnits.push_back(hero->type);
        }
    }
    MainMenu::StartMatch(settings);
    if (loadingScreen) loadingScreen->SetActive(true);
}

void ScreenChallenge::HandleBackClicked() {
    gameObject().SetActive(false);
}

// Takes neither the rank nor the heroes picked on this screen; those go only into practice
// matches.
void ScreenChallenge::StartPlacementMatch(bool darkWorld) {
    if (loadingScreen) loadingScreen->SetActive(true);
    MainMenu::StartMatch(MatchSettings::NextMatch(GameMode::Placement, darkWorld));
}

void ScreenChallenge::HandleLightWorldPlacementMatch() {
    StartPlacementMatch(false);
}

void ScreenChallenge::HandleDarkWorldPlacementMatch() {
    StartPlacementMatch(true);
}
