/*
 * Keeps the rank number and two progress bars in step with the ladder state inherited from
 * RankLadder, and turns a finished or abandoned match into ladder changes, saves and an
 * achievement check. Awake has to build the display before it loads the ladder, because loading
 * already ends in UpdateRankBar, which writes to those objects. Later changes through SetRank,
 * Reset and ProcessResult reach the screen through the same UpdateRankBar. Exit feeds a match
 * still in progress into ProcessResult as a loss.
 */
#include "match/RankManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/Levels.h"
#include "progress/SaveManager.h"
#include "support/Debug.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"

namespace {

// The match controller of the scene, never made on demand: leaving or quitting must not
// create one.
Game* CurrentGame() {
    // The scene is searched only when no instance is registered. With no controller or more than
    // one found, the answer is null rather than a guess.
    if (Game* game = Game::GetPrivateInstance()) return game;
    auto found = engine::Engine::Current().FindObjectsOfType<Game>();
    return found.size() == 1 ? found.front() : nullptr;
}

engine::Color Rgb(int r, int g, int b, float a = 1) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            a};
}

}  // namespace

void RankManager::Awake() {
    Singleton<RankManager>::Awake();
    GenerationValues::SetupSpawnValues();
    SetInstance(this);
    BuildDisplay();
    LoadGame();
    ShowRankDisplay();
    // LoadGame has already run UpdateRankBar once and so cleared this flag. Setting it again makes
    // the next call jump to the end values too, so the bars don't slide in from zero.
    mFirstUpdate = true;
    UpdateRankBar();
}

void RankManager::Start() {
    // A loaded level hides the number, the bars and the diamond at once. The unranked case below
    // hides only rankManagerObj, so the diamond stays up there.
    if (MatchSettings::Current().LoadedLevel()) {
        if (rankManagerObj) rankManagerObj->SetActive(false);
        if (rankDiamondObj) rankDiamondObj->SetActive(false);
    }
    if (!MatchSettings::Current().RankedMatch()) {
        Later(*this, &RankManager::HideRankDisplay, 0.1f);
    }
}

void RankManager::OnDisable() {
    // The tweens run on the engine's tween list, so they don't stop merely because this component
    // is disabled.
    if (rankBarTween) rankBarTween->Kill();
    if (nextRankBarTween) nextRankBarTween->Kill();
}

void RankManager::OnApplicationQuit() {
    Singleton<RankManager>::OnApplicationQuit();
    Exit();
}

void RankManager::BuildDisplay() {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* display = e.CreateObject("rankManagerObj", &transform());
    // Left of the board, which leaves about 200 units at the screen's left edge.
    display->transform().localPosition = {-545, 230, 0};
    rankManagerObj = display;

    engine::GameObject* next = e.CreateObject("nextRankBar", &display->transform());
    auto* nextBar = next->AddComponent<engine::ProgressBar>();
    nextBar->size = {160, 16};
    nextBar->backColor = Rgb(31, 46, 53, 0.8f);
    nextBar->fillColor = Rgb(110, 165, 68, 0.45f);
    // One step below the current bar's 151. That bar has a clear background, so with 0.4 filled
    // now and 0.6 after a win, the stretch from 0.4 to 0.6 shows through in the paler green.
    nextBar->sortingOrder = 150;
    nextRankBar = nextBar;

    engine::GameObject* current = e.CreateObject("rankBar", &display->transform());
    auto* bar = current->AddComponent<engine::ProgressBar>();
    bar->size = {160, 16};
    bar->backColor = engine::Color::Clear();
    bar->fillColor = Rgb(110, 165, 68);
    bar->sortingOrder = 151;
    rankBar = bar;

    engine::GameObject* number = e.CreateObject("rankTextMesh", &display->transform());
    number->transform().localPosition = {0, 45, 0};
    auto* text = number->AddComponent<engine::TextMesh>();
    text->fontSize = 32;
    text->sortingOrder = 160;
    rankTextMesh = text;

    // The diamond sits behind the number, outside the display so a level can hide it alone.
    engine::GameObject* diamond = e.CreateObject("rankDiamondObj", &transform());
    // Matches the number's place: the display stands at y 230 and the number 45 above it, which
    // makes 275. Moving one means moving the other, as they have different parents.
    diamond->transform().localPosition = {-545, 275, 0};
    diamond->transform().localEulerAngles = {0, 0, 45};
    auto* shape = diamond->AddComponent<engine::SpriteRenderer>();
    shape->size = {46, 46};
    shape->fillWhenNoSprite = true;
    shape->color = Rgb(31, 46, 53);
    shape->sortingOrder = 90;
    rankDiamondObj = diamond;
}

// The rank is noted before ApplyResult changes it, so that a rank change can be told afterwards.
// Placement is saved here without refreshing the bars; Practice and Endless do neither, yet their
// achievements are still checked.
void RankManager::ProcessResult(bool playerWon) {
    const MatchSettings& settings = MatchSettings::Current();
    const int rankBefore = mCurrentRank;
    const GameMode mode = settings.gameMode;
    ApplyResult(playerWon, mode);
    if (mode == GameMode::Placement) SaveGame();
    const bool ladderMoves =
        mode != GameMode::Practice && mode != GameMode::Endless && mode != GameMode::Placement;
    if (ladderMoves) {
        if (rankManagerObj) rankManagerObj->SetActive(true);
        // The tween starts from the bar's present value, so after a change of rank it runs from
        // the middle to the new fraction instead of from where the old rank's bar stood.
        if (mCurrentRank != rankBefore && rankBar) rankBar->value = 0.5f;
        SaveGame();
        UpdateRankBar();
    }
    CheckAchievments(settings.gameMode);
}

void RankManager::SaveGame() {
    const MatchSettings& settings = MatchSettings::Current();
    // Tested here as well as in ProcessResult, because SetRank can ask for a save in whatever mode
    // is current.
    if (settings.gameMode == GameMode::Practice || settings.gameMode == GameMode::Endless) return;
    SaveLadder(settings.gameMode, settings.darkWorld);
    // Re-read before writing back, so a match that never passed through the menu (or ran
    // after the save was wiped) cannot write stale or empty tutorial progress.
    Levels::Init();
    Levels::LoadLevelsCompleted();
    SaveManager::SetString("levelsCompleted", Levels::levelsCompleted);
}

void RankManager::LoadGame() {
    const MatchSettings& settings = MatchSettings::Current();
    LoadLadder(settings.gameMode, settings.darkWorld, settings.practiceRank);
    UpdateRankBar();
}

void RankManager::SaveEndless() {
    const MatchSettings& settings = MatchSettings::Current();
    RankLadder::SaveEndless(settings.timed, settings.darkWorld, Game::Instance()->currentLevel);
}

// Only the rank number changes; mCurrentRankValue, the progress within the rank, stays as it was.
void RankManager::SetRank(int newRank, bool save) {
    mCurrentRank = newRank;
    UpdateRankBar();
    if (save) SaveGame();
}

// Puts the ladder back to rank 1 with no streak and starts a new game. The method itself saves
// nothing, so the stored ladder is left to a later SaveGame.
void RankManager::Reset() {
    mStreakNum = 0;
    mLastResultPlayerWon = true;
    mCurrentRank = 1;
    mCurrentRankValue = 0;
    Game* game = Game::Instance();
    game->inputDisabled = false;
    UpdateRankBar();
    game->NewGame();
}

// Animates one bar from its present value to the fraction, which is clamped: 1.2 ends at a full
// bar. Returns null when there is no bar, so callers test the result before using it.
std::shared_ptr<engine::Tweener<float>> RankManager::TweenBar(
    const engine::Ref<engine::ProgressBar>& bar, float fraction) {
    if (!bar) return nullptr;
    engine::Ref<engine::ProgressBar> target = bar;
    auto tween =
        engine::Engine::Current().tweens.To([target] { return target ? target->value : 0.0f; },
                                            [target](float v) {
                                                // The bar can be destroyed while its tween is
                                                // running, so both lambdas check the reference on
                                                // each call.
                                                if (target) target->value = v;
                                            },
                                            std::clamp(fraction, 0.0f, 1.0f), rankBarTweenTime);
    // Real time: the bars keep moving while a popup has paused the game.
    tween->SetUpdate(true);
    tween->SetTarget(bar.get());
    return tween;
}

void RankManager::UpdateRankBar() {
    if (rankTextMesh) rankTextMesh->text = std::to_string(mCurrentRank);
    // Without this the old tween would go on writing to the same bar and fight the new one.
    if (rankBarTween) rankBarTween->Kill();
    rankBarTween = TweenBar(rankBar, GetCurrentRankBarValue());

    // Has to come before nextWinRankValue is read for the second bar.
    ProjectNextWin();

    if (nextRankBarTween) nextRankBarTween->Kill();
    nextRankBarTween = TweenBar(nextRankBar, nextWinRankValue);

    // On the first update both tweens are completed at once, so the bars appear at their values.
    // From then on changes are animated over rankBarTweenTime.
    if (mFirstUpdate) {
        if (rankBarTween) rankBarTween->Complete();
        if (nextRankBarTween) nextRankBarTween->Complete();
    }
    mFirstUpdate = false;
}

void RankManager::HideRankDisplay() {
    if (rankManagerObj) rankManagerObj->SetActive(false);
}

void RankManager::ShowRankDisplay() {
    if (rankManagerObj) rankManagerObj->SetActive(true);
}

void RankManager::Exit() {
    // Stops the whole engine's tweens, not just the two bars. It comes first so that bar tweens
    // started by ProcessResult below are not killed with the rest.
    engine::Engine::Current().tweens.KillAll();
    Game* game = CurrentGame();
    if (game && game->gameInProgress) {
        // Counted once: leaving and then quitting in the same frame must not lose twice.
        game->gameInProgress = false;
        ProcessResult(false);
    }
}
