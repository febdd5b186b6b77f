/*
 * Runs the main menu: it prepares the stored volumes and the logo, opens the screen a finished
 * match asked for, and turns button presses into screens, fades or matches. A ranked start writes
 * MatchSettings::Current(), shows a loading text and, after a delay, loads the match from those
 * same settings. Volumes and ranks live in the save store and are read back from it whenever they
 * are shown or applied. The credits hang on creditsAlpha, which the fade drives and the input
 * handlers consult.
 */
#include "screens/MainMenu.h"

#include "board/Constants.h"
#include "engine/Engine.h"
#include "engine/tween/Shortcuts.h"
#include "match/Levels.h"
#include "match/MatchStart.h"
#include "progress/RankLadder.h"
#include "progress/SaveManager.h"
#include "screens/MenuLinks.h"
#include "screens/ScreenControls.h"
#include "screens/ScreenOptions.h"
#include "screens/ScreenPlaySettings.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/LevelType.h"
#include "support/MatchSettings.h"
#include "support/MusicManager.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"
#include "support/TweenText.h"

namespace {

// Passed to Later() as the wait between the loading text appearing and LoadMatch running.
constexpr float kLoadDelay = 2;

// Light World ranks above this open the Dark World without the Light World warning.
constexpr int kDarkWorldGateRank = 2;

// A scene may leave any of the buttons out; a missing one is skipped.
void Subscribe(engine::Ref<engine::Button>& button, MainMenu& menu, void (MainMenu::*handler)()) {
    if (button) button->onClick.AddListener(IfAlive(menu, handler));
}

}  // namespace

void MainMenu::Awake() {
    Singleton<MainMenu>::Awake();
    SetInstance(this);
    Levels::Init();
    // The music stays silent until Start has made sure a volume is stored and UpdateSound applies
    // it.
    if (audioSource) audioSource->volume = 0;
    engine::Engine::Current().time.targetFrameRate = 60;
}

void MainMenu::Start() {
    if (SaveManager::HasKey("firstLoad")) {
        if (newHereText) newHereText->SetActive(false);
    } else {
        SaveManager::SetInt("firstLoad", 1);
    }
    if (loadingText) loadingText->SetActive(false);
    if (darkWorldLoadingText) darkWorldLoadingText->SetActive(false);
    if (settingsButton) settingsButton->gameObject().SetActive(false);

    std::shared_ptr<engine::Tween> logoDrop;
    if (logoTransform) {
        // The resting place is saved before y is overwritten; the tween then brings the logo from
        // y = 1000 back to it.
        const engine::Vec3 home = logoTransform->localPosition;
        logoTransform->localPosition.y = 1000;
        logoDrop = engine::DOLocalMove(*logoTransform, home, 1);
    }
    // Defaults are written before UpdateSound reads the keys. A volume of 0 set by the player is a
    // stored key and is left as it is.
    if (!SaveManager::HasKey("soundVolume")) SaveManager::SetFloat("soundVolume", 0.4f);
    if (!SaveManager::HasKey("musicVolume")) SaveManager::SetFloat("musicVolume", 0.4f);
    UpdateSound();

    UpdateCreditsAlpha(0);

    if (clickShield) clickShield->SetActive(false);
    if (audioSource) audioSource->Play();
    UpdateCurrentRanks();

    MatchSettings& settings = MatchSettings::Current();
    if (settings.menuToOpen != MenuToOpen::Main) {
        // When another screen opens straight away, the logo's drop is finished at once instead of
        // playing behind it.
        if (logoDrop) logoDrop->Complete();
        if (settings.menuToOpen == MenuToOpen::Bonus && bonusObject) bonusObject->SetActive(true);
        if (settings.menuToOpen == MenuToOpen::Level && challengeObject) {
            challengeObject->SetActive(true);
        }
    }
    // The request is used up here; otherwise the next visit to the menu would open the same screen
    // again.
    settings.menuToOpen = MenuToOpen::Main;
}

// Puts the time scale back to 1, whatever the previous scene left, and connects the buttons.
// OnDisable drops these listeners, so enabling the menu again does not double them.
void MainMenu::OnEnable() {
    Helpers::SetTimeScale(1);
    Subscribe(playButton, *this, &MainMenu::HandlePlayButton);
    Subscribe(darkWorldPlayButton, *this, &MainMenu::HandleDarkWorldPlayButton);
    Subscribe(lightWorldRankButton, *this, &MainMenu::HandleResetLightWorldButton);
    Subscribe(darkWorldRankButton, *this, &MainMenu::HandleResetDarkWorldButton);
    Subscribe(soundButton, *this, &MainMenu::HandleSoundButton);
    Subscribe(creditsButton, *this, &MainMenu::HandleCreditsButton);
    Subscribe(settingsButton, *this, &MainMenu::HandleSettingsButton);
    Subscribe(challengeButton, *this, &MainMenu::HandleChallengeButton);
    Subscribe(bonusButton, *this, &MainMenu::HandleBonusButton);
    Subscribe(leaderboardButton, *this, &MainMenu::HandleLeaderboardButton);
    Subscribe(quitButton, *this, &MainMenu::HandleQuitButton);
}

void MainMenu::OnDisable() {
    for (auto* button : {&playButton, &darkWorldPlayButton, &lightWorldRankButton,
                         &darkWorldRankButton, &soundButton, &creditsButton, &settingsButton,
                         &challengeButton, &bonusButton, &leaderboardButton, &quitButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

void MainMenu::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    if (input.GetKeyDown("Escape")) {
        // Whether a popup takes this Escape is settled on the press, because by the release it may
        // have closed. Without the remembered flag, the release that follows closing a popup would
        // also quit the game.
        PopupManager* popups = PopupManager::GetPrivateInstance();
        // The popup answers "Menu", which the platform presses with Escape.
        mEscapeAnsweredPopup = popups && popups->HasOpenPopup() && input.GetButtonDown("Menu");
    }
    if (input.GetKeyUp("Escape")) {
        if (!mEscapeAnsweredPopup) HandleQuitButton();
        mEscapeAnsweredPopup = false;
    }
    if (input.GetKeyUp("F10")) throw std::runtime_error("F10 Exception!");
    // The click that opens the credits finds the alpha still near 0, so it does not close them
    // again.
    if (input.GetMouseButtonUp(0) && creditsBg && creditsBg->color.a > 0.1f) {
        FadeCredits(0);
        if (clickShield) clickShield->SetActive(false);
    }
}

// Starts a match from the given settings without the loading text or delay, and works when no menu
// exists.
void MainMenu::StartMatch(const MatchSettings& settings) {
    if (MainMenu* menu = GetPrivateInstance(); menu && menu->clickShield) {
        menu->clickShield->SetActive(true);
    }
    MatchStart::Begin(engine::Engine::Current(), settings);
}

// Takes one step back per call, trying the topmost thing first and returning as soon as something
// has answered. With both the controls and the play settings active, only the controls' own
// handler runs.
void MainMenu::HandleCancel() {
    // A popup answers Cancel itself.
    if (PopupManager* popups = PopupManager::GetPrivateInstance();
        popups && popups->HasOpenPopup()) {
        return;
    }
    if (creditsAlpha > 0.1f) {
        FadeCredits(0);
        if (clickShield) clickShield->SetActive(false);
        return;
    }
    // The controls go back to the play settings, and those to the options screen.
    if (controlsObject && controlsObject->activeSelf()) {
        if (auto* page = controlsObject->GetComponent<ScreenControls>()) page->HandleBackClicked();
        return;
    }
    if (playSettingsObject && playSettingsObject->activeSelf()) {
        if (auto* page = playSettingsObject->GetComponent<ScreenPlaySettings>()) {
            page->HandleBackClicked();
        }
        return;
    }
    // The one drawn last lies on top.
    for (auto* screen : {&leaderboardObject, &settingsObject, &bonusObject, &challengeObject}) {
        if (*screen && (*screen)->activeSelf()) {
            (*screen)->SetActive(false);
            // The focus may have been on the screen just hidden, so the keys need a visible button
            // to go on from.
            if (playButton) engine::Engine::Current().ui.SetFocus(playButton.get());
            return;
        }
    }
}

void MainMenu::UpdateCurrentRanks() {
    if (lightWorldRank) {
        lightWorldRank->text = std::to_string(std::max(1, SaveManager::GetInt("currentRank")));
    }
    if (darkWorldRank) {
        darkWorldRank->text = std::to_string(std::max(1, SaveManager::GetInt("dCurrentRank")));
    }
}

// Copies the stored volumes to the sound, the music and the menu's own audio source. Call it after
// storing a new volume, as it takes no value itself.
void MainMenu::UpdateSound() {
    const float sound = SaveManager::GetFloat("soundVolume");
    const float music = SaveManager::GetFloat("musicVolume");
    if (noSoundSprite) noSoundSprite->SetActive(sound < 0.1f);
    SoundManager::volume = sound;
    MusicManager::SetVolume(music);
    if (audioSource) audioSource->volume = music;
}

void MainMenu::HandleSoundButton() {
    // On mutes both; off brings both back at half volume.
    const float x = SaveManager::GetFloat("soundVolume") > 0 ? 0.0f : 0.5f;
    ScreenOptions::UpdateSoundVolume(x);
    // Must be stored before UpdateSound, which would otherwise bring back the old music volume. A
    // sound volume of 0.4 leads to 0 for both, and 0 leads to 0.5.
    SaveManager::SetFloat("musicVolume", x);
    MusicManager::SetVolume(x);
    UpdateSound();
    if (soundButton) FloatText(x > 0 ? "Sound on" : "Sound off", soundButton->gameObject());
}

void MainMenu::FloatText(const std::string& text, const engine::GameObject& over) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* object = e.CreateObject("floatingText");
    auto* mesh = object->AddComponent<engine::TextMesh>();
    mesh->fontSize = 22;
    mesh->sortingOrder = 150;
    auto* floating = object->AddComponent<TweenText>();
    floating->textMesh = mesh;
    floating->Init(text, Constants::korrinLightBlue, &over);
    // It has risen and said its word after a second.
    engine::Ref<engine::GameObject> gone(object);
    // The label is removed after 1.2 seconds; the Ref guards against its having been destroyed
    // sooner.
    MonoExtensions::CallActionDelayed(
        *this,
        [gone] {
            if (gone) engine::Engine::Current().Destroy(gone.get());
        },
        1.2f);
}

void MainMenu::HandleCreditsButton() {
    FadeCredits(1);
    if (clickShield) clickShield->SetActive(true);
}

// Stops the running fade first, since two tweens would pull creditsAlpha in different directions.
void MainMenu::FadeCredits(float target) {
    // One second for the whole way; from part way it takes the part that is left.
    if (creditsTween) creditsTween->Kill();
    // At an alpha of 0.4, fading out takes 0.4 seconds and fading in 0.6.
    const float duration = std::abs(target - creditsAlpha);
    creditsTween = engine::Engine::Current().tweens.To<float>(
        [this] { return creditsAlpha; }, IfAlive(*this, &MainMenu::UpdateCreditsAlpha), target,
        duration);
    creditsTween->SetTarget(this);
}

// The fade's setter, also called directly by Start to hide the credits. Background and texts
// follow the same value, 0 for hidden and 1 for fully shown.
void MainMenu::UpdateCreditsAlpha(float value) {
    creditsAlpha = value;
    if (creditsBg) {
        creditsBg->color = engine::Lerp(Helpers::Color255(255, 255, 255, 0),
                                        Helpers::Color255(255, 255, 255, 255), value);
    }
    const engine::Color hidden = Helpers::Color255(127, 191, 191, 0);
    for (const auto& text : creditsText) {
        if (text) text->color = engine::Lerp(hidden, Constants::korrinBlue(), value);
    }
}

void MainMenu::HandlePlayButton() {
    const MatchSettings next = MatchSettings::NextMatch(GameMode::Ranked, false);
    MatchSettings::Current() = next;
    if (loadingText) loadingText->SetActive(true);
    LeaveForMatch();
}

// Starts a ranked match just as the play button does; the rank itself is reset in ResetLightWorld.
void MainMenu::HandleResetLightWorldButton() {
    HandlePlayButton();
}

// Goes straight in only when the Light World rank is above 2 and either the last dark level is
// complete or the Dark World rank is above 1. Rank 3 with neither gets the tutorial advice. Rank
// 2, or no stored rank, gets the Light World advice, even if the tutorial is done.
void MainMenu::HandleDarkWorldPlayButton() {
    PopupManager* popups = PopupManager::Instance();
    if (SaveManager::GetInt("currentRank") > kDarkWorldGateRank) {
        const bool tutorialDone = Levels::IsComplete(static_cast<int>(LevelType::LastDarkLevel));
        if (tutorialDone || SaveManager::GetInt("dCurrentRank") > 1) {
            PlayDarkWorld();
            return;
        }
        popups->ShowPopupTwoButtons(
            "The Dark World is an advanced and chaotic mode. Playing the Dark World tutorial first "
            "is recommended.\nProceed anyway?",
            "Yes", IfAlive(*this, &MainMenu::PlayDarkWorld), "No", nullptr, false);
        return;
    }
    popups->ShowPopupTwoButtons(
        "The Dark World is an advanced and chaotic mode. Playing Light World first is "
        "recommended.\nProceed anyway?",
        "Yes", IfAlive(*this, &MainMenu::PlayDarkWorld), "No", nullptr, false);
}

void MainMenu::HandleResetDarkWorldButton() {
    HandleDarkWorldPlayButton();
}

void MainMenu::PlayDarkWorld() {
    MatchSettings::Current() = MatchSettings::NextMatch(GameMode::Ranked, true);
    if (darkWorldLoadingText) darkWorldLoadingText->SetActive(true);
    LeaveForMatch();
}

// Hides both play buttons and raises the shield, so that a second press during the wait does not
// queue another load.
void MainMenu::LeaveForMatch() {
    if (playButton) playButton->gameObject().SetActive(false);
    if (darkWorldPlayButton) darkWorldPlayButton->gameObject().SetActive(false);
    if (clickShield) clickShield->SetActive(true);
    Later(*this, &MainMenu::LoadMatch, kLoadDelay);
}

// Reads the settings when the delay ends, so nothing may replace MatchSettings::Current() in
// between.
void MainMenu::LoadMatch() {
    MatchStart::Begin(engine::Engine::Current(), MatchSettings::Current());
}

void MainMenu::HandleSettingsButton() {
    if (settingsObject) settingsObject->SetActive(true);
}

void MainMenu::HandleChallengeButton() {
    if (challengeObject) challengeObject->SetActive(true);
}

void MainMenu::HandleBonusButton() {
    if (bonusObject) bonusObject->SetActive(true);
}

void MainMenu::HandleLeaderboardButton() {
    if (leaderboardObject) leaderboardObject->SetActive(true);
}

void MainMenu::HandleQuitButton() {
    engine::Engine::Current().Quit();
}

// Resets the Light World ladder (false selects it), then redraws the ranks, which do not refresh
// by themselves.
void MainMenu::ResetLightWorld() {
    RankLadder::ResetRank(false);
    UpdateCurrentRanks();
}

void MainMenu::ResetDarkWorld() {
    RankLadder::ResetRank(true);
    UpdateCurrentRanks();
}

void MainMenu::VisitGreenlight() {
    // The query is added with a question mark, so storePage must not already contain one.
    engine::Engine::Current().backend().OpenLink(MenuLinks::storePage + "?source=TorvaneMainMenu");
}
