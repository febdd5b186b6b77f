/*
 * Keeps the rank position of the current world in memory, moves it when a match ends, mirrors it
 * to the store and shows it as a number over two bars. A result enters through ProcessResult,
 * which updates the streak, asks AmountToChange for the step, carries any overflow into the rank,
 * then saves and redraws. MatchSettings decides throughout which world's keys are used and whether
 * the mode may touch them. Awake builds the display before loading, because LoadGame already ends
 * by redrawing the bars.
 */
#include "progress/RankManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/Levels.h"
#include "progress/Achievement.h"
#include "progress/AchievementManager.h"
#include "progress/SaveManager.h"
#include "support/Debug.h"
#include "support/MonoExtensions.h"

namespace {

// The Dark World keeps its ladder under the same names with a "d" in front.
struct WorldKeys {
    const char* rank;
    const char* rankValue;
    const char* streak;
    // Stored as 1 for a win and 0 for a loss; on loading, a value other than 1 counts as a loss.
    const char* lastResult;
};

constexpr WorldKeys kLightKeys = {"currentRank", "currentRankValue", "streakNum",
                                  "lastResultPlayerWon"};
constexpr WorldKeys kDarkKeys = {"dCurrentRank", "dCurrentRankValue", "dStreakNum",
                                 "dLastResultPlayerWon"};

// Only the rank, its value, the streak and the last result are split by world. The win and loss
// counts, the scroll flags and the completed levels use one key for both.
const WorldKeys& KeysOf(bool darkWorld) {
    return darkWorld ? kDarkKeys : kLightKeys;
}

bool StoredAtLeast(const char* key, int threshold) {
    return SaveManager::HasKey(key) && SaveManager::GetInt(key) >= threshold;
}

// The match controller of the scene, never made on demand: leaving or quitting must not
// create one.
Game* CurrentGame() {
    // The registered instance is preferred; otherwise a scene search counts only when it finds
    // exactly one. With none or several the result is null, so callers must check it.
    if (Game* game = Game::GetPrivateInstance()) return game;
    auto found = engine::Engine::Current().FindObjectsOfType<Game>();
    return found.size() == 1 ? found.front() : nullptr;
}

// Channels are given as 0 to 255 and divided down to fractions, while alpha is already a fraction:
// Rgb(31, 46, 53, 0.8f) keeps its 0.8.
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
    HideRankDisplay();
    // LoadGame has already redrawn once and cleared this flag. Setting it again makes the next
    // redraw jump to its values too, so the bars do not animate when the scene opens.
    mFirstUpdate = true;
    UpdateRankBar();
}

void RankManager::Start() {
    // A loaded level hides the diamond as well as the bars; the non-ranked case below hides only
    // the bars and the number.
    if (MatchSettings::Current().LoadedLevel()) {
        if (rankManagerObj) rankManagerObj->SetActive(false);
        if (rankDiamondObj) rankDiamondObj->SetActive(false);
    }
    if (MatchSettings::Current().gameMode != GameMode::Ranked) {
        engine::Ref<RankManager> self(this);
        MonoExtensions::CallActionDelayed(
            *this,
            [self] {
                // The manager may be gone when the delay ends, so the action holds a Ref and tests
                // it before reaching for the display.
                if (self && self->rankManagerObj) self->rankManagerObj->SetActive(false);
            },
            0.1f);
    }
}

void RankManager::OnDisable() {
    if (rankBarTween) rankBarTween->Kill();
    if (nextRankBarTween) nextRankBarTween->Kill();
}

void RankManager::OnApplicationQuit() {
    // The match is settled after the base class has handled the quit, which is why Exit looks the
    // game up through CurrentGame and not through Instance.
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
    nextBar->sortingOrder = 150;
    nextRankBar = nextBar;

    engine::GameObject* current = e.CreateObject("rankBar", &display->transform());
    auto* bar = current->AddComponent<engine::ProgressBar>();
    bar->size = {160, 16};
    // This bar lies exactly over nextRankBar, one sorting step higher. Its clear background lets
    // the paler projected fill show beyond the current one; an opaque colour would hide the
    // projection.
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
    // Matches the number's place: the display is at y 230 and the text 45 above it, which gives
    // 275. Move one and the other must follow.
    diamond->transform().localPosition = {-545, 275, 0};
    diamond->transform().localEulerAngles = {0, 0, 45};
    auto* shape = diamond->AddComponent<engine::SpriteRenderer>();
    shape->size = {46, 46};
    shape->fillWhenNoSprite = true;
    shape->color = Rgb(31, 46, 53);
    shape->sortingOrder = 90;
    rankDiamondObj = diamond;
}

// Gives the signed step for a result. ProcessResult passes 0, having already updated mStreakNum;
// UpdateRankBar passes 1 to look ahead to the streak the next win would make. A streak of 2 gives
// 12 + 12 = 24, and streaks of 5 or more give 30 + 12 = 42.
int RankManager::AmountToChange(bool playerWon, int streakModifier) const {
    const int streak = mStreakNum + streakModifier;
    int base = INCREMENT_AMOUNT;
    if (streak > 0) {
        base = streakValues[static_cast<size_t>(std::min(streak, 5))] + INCREMENT_AMOUNT;
    }
    const int amount = std::clamp(playerWon ? base : -base, -MAX_CHANGE, MAX_CHANGE);
    // A win on rank 1 leads to a value of 60 wherever it started: from 35 the step is 25, from -50
    // it is 110. The clamp is bypassed on purpose, since 60 is above MAX_CHANGE and so one win
    // leaves rank 1.
    if (playerWon && mCurrentRank == 1) return WIN_ON_RANK_1_AMOUNT - mCurrentRankValue;
    return amount;
}

void RankManager::ProcessResult(bool playerWon) {
    switch (MatchSettings::Current().gameMode) {
        case GameMode::Practice:
        case GameMode::Endless:
            // Only remembered in memory, where CheckAchievments reads it for the practice
            // achievement.
            mLastResultPlayerWon = playerWon;
            break;
        case GameMode::Placement:
            // The rank kept is the one the placement floors climbed to.
            mStreakNum = 0;
            mLastResultPlayerWon = playerWon;
            mCurrentRankValue = 0;
            SaveGame();
            break;
        default: {
            if (playerWon) {
                ++mNumWins;
            } else {
                ++mNumLosses;
            }
            // Describes this result alone, so it is cleared before the ladder moves.
            rankedUp = false;
            if (rankManagerObj) rankManagerObj->SetActive(true);
            if (playerWon == mLastResultPlayerWon) {
                ++mStreakNum;
                if (mStreakNum >= AchievementManager::LOW_STREAK_NUM) {
                    AchievementManager::CheckAchivement(Achievement::WinStreakX);
                }
            } else {
                mStreakNum = 0;
            }
            mLastResultPlayerWon = playerWon;
            // Must follow the streak update: the first win after a loss has streak 0 and earns 12,
            // the second has streak 1 and earns 18.
            const int change = AmountToChange(playerWon, 0);
            mCurrentRankValue += change;
            // Rank 1 is the floor of the ladder.
            if (mCurrentRank == 1) mCurrentRankValue = std::max(mCurrentRankValue, -MAX_CHANGE);
            // Exactly 50 stays in the rank; above it the excess carries over. From 45 a step of 18
            // gives 63, which becomes 13 in the next rank. The bar is set to its middle, the place
            // of value 0, so the tween runs from there to the new position.
            if (mCurrentRankValue > MAX_CHANGE) {
                mCurrentRankValue -= MAX_CHANGE;
                if (rankBar) rankBar->value = 0.5f;
                rankedUp = true;
                ++mCurrentRank;
            } else if (mCurrentRankValue < -MAX_CHANGE) {
                // The mirror case: -45 less 12 is -57, which becomes -7 one rank lower. Rank 1
                // cannot get here, because its value was raised to at least -50 above.
                mCurrentRankValue += MAX_CHANGE;
                if (rankBar) rankBar->value = 0.5f;
                --mCurrentRank;
            }
            Debug::Log(std::to_string(change));
            SaveGame();
            UpdateRankBar();
            break;
        }
    }
    // Runs after the save, because the rank and win checks read the stored values and not the
    // members.
    CheckAchievments();
}

void RankManager::SaveGame() {
    // In these modes mCurrentRank holds the practice rank or a forced 1, and saving it would
    // overwrite the real ladder.
    if (MatchSettings::Current().gameMode == GameMode::Practice ||
        MatchSettings::Current().gameMode == GameMode::Endless)
        return;
    const WorldKeys& keys = KeysOf(MatchSettings::Current().darkWorld);
    SaveManager::SetInt(keys.rank, mCurrentRank);
    SaveManager::SetInt(keys.rankValue, mCurrentRankValue);
    SaveManager::SetInt(keys.streak, mStreakNum);
    SaveManager::SetInt(keys.lastResult, mLastResultPlayerWon ? 1 : 0);
    SaveManager::SetInt("numWins", mNumWins);
    SaveManager::SetInt("numLosses", mNumLosses);
    SaveManager::SetString("scrollsFound", mScrollsFound);
    // Re-read before writing back, so a match that never passed through the menu (or ran
    // after the save was wiped) cannot write stale or empty tutorial progress.
    Levels::Init();
    Levels::LoadLevelsCompleted();
    SaveManager::SetString("levelsCompleted", Levels::levelsCompleted);
}

void RankManager::LoadGame() {
    const WorldKeys& keys = KeysOf(MatchSettings::Current().darkWorld);
    // A player who has played only the Dark World has no Light World rank key.
    if (SaveManager::HasKey("currentRank") || SaveManager::HasKey(keys.rank)) {
        // If only the Light World has been played, the Dark World keys are absent and read as -1.
        // That rank is caught by the check below, which starts a new ladder.
        mCurrentRank = SaveManager::GetInt(keys.rank);
        mCurrentRankValue = SaveManager::GetInt(keys.rankValue);
        mStreakNum = SaveManager::GetInt(keys.streak);
        mLastResultPlayerWon = SaveManager::GetInt(keys.lastResult) == 1;
    }
    // A new ladder starts at rank 1 with value 35, a bar fraction of 0.85. ResetRank stores the
    // same numbers, so change both together.
    if (mCurrentRank <= 0) {
        mCurrentRank = 1;
        mCurrentRankValue = 35;
        mStreakNum = 0;
        mLastResultPlayerWon = true;
    }
    // Without this check an absent count would load as -1. SaveGame writes both counts together,
    // so one key vouches for both.
    if (SaveManager::HasKey("numWins")) {
        mNumWins = SaveManager::GetInt("numWins");
        mNumLosses = SaveManager::GetInt("numLosses");
    } else {
        mNumWins = 0;
        mNumLosses = 0;
    }
    mScrollsFound = SaveManager::GetString("scrollsFound");
    // One flag per tip, 'n' for unseen and 'y' for seen. Padding at the end keeps the flags
    // already stored when the tip list is longer than the string.
    if (mScrollsFound.size() < GenerationValues::tipList.size()) {
        mScrollsFound.append(GenerationValues::tipList.size() - mScrollsFound.size(), 'n');
    }
    // Replaces the loaded rank in memory only, so it has to come after the load. The value and
    // streak stay as loaded.
    if (MatchSettings::Current().gameMode == GameMode::Practice) {
        mCurrentRank = MatchSettings::Current().practiceRank;
    } else if (MatchSettings::Current().gameMode == GameMode::Placement ||
               MatchSettings::Current().gameMode == GameMode::Endless) {
        mCurrentRank = 1;
    }
    UpdateRankBar();
}

void RankManager::SaveEndless() {
    const char* key =
        MatchSettings::Current().timed
            ? (MatchSettings::Current().darkWorld ? "dHighestTimedEndlessFloor"
                                                  : "highestTimedEndlessFloor")
            : (MatchSettings::Current().darkWorld ? "dHighestEndlessFloor" : "highestEndlessFloor");
    // An absent record reads as -1, so a first floor of 1 or more is stored without a special
    // case.
    const int best = SaveManager::GetInt(key);
    SaveManager::SetInt(key, std::max(Game::Instance()->currentLevel, best));
}

// Moves the rank but leaves the value and streak as they are. Even with save set, SaveGame still
// skips practice and endless matches.
void RankManager::SetRank(int newRank, bool save) {
    mCurrentRank = newRank;
    UpdateRankBar();
    if (save) SaveGame();
}

// Writes to the store only; a live manager keeps its members until LoadGame runs, and a SaveGame
// before that would put the old ladder back.
void RankManager::ResetRank(bool darkWorld) {
    const WorldKeys& keys = KeysOf(darkWorld);
    SaveManager::SetInt(keys.rank, 1);
    SaveManager::SetInt(keys.rankValue, 35);
    SaveManager::SetInt(keys.streak, 0);
    SaveManager::SetInt(keys.lastResult, 1);
}

// Restarts the ladder in memory, with value 0 and not the 35 of a new ladder, and begins a new
// game. Nothing is stored here.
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

void RankManager::IncrementStat(StatType type) {
    const std::string key = StatTypeName(type);
    // An absent int reads as -1, so adding 1 blindly would leave the first count at 0.
    SaveManager::SetInt(key, SaveManager::HasKey(key) ? SaveManager::GetInt(key) + 1 : 1);
}

int RankManager::GetStat(StatType type) {
    const std::string key = StatTypeName(type);
    return SaveManager::HasKey(key) ? SaveManager::GetInt(key) : 0;
}

std::string RankManager::GetNextScrollTip() {
    const auto& tips = GenerationValues::tipList;
    auto& order = GenerationValues::tipListInts;
    // With no tips no index could ever match, and this method and ReshuffleTips would call each
    // other without end.
    if (tips.empty()) return "";
    if (mScrollsFound.size() < tips.size())
        mScrollsFound.append(tips.size() - mScrollsFound.size(), 'n');
    while (true) {
        if (order.empty()) return ReshuffleTips();
        const int i = order.front();
        if (i >= 0 && i < static_cast<int>(tips.size()) &&
            mScrollsFound[static_cast<size_t>(i)] == 'n') {
            // It stays at the head; the next call drops it, now that it is marked.
            mScrollsFound[static_cast<size_t>(i)] = 'y';
            return tips[static_cast<size_t>(i)];
        }
        // Drops an index that is out of range or whose tip was already seen. Once the order runs
        // out, ReshuffleTips clears the flags and a new round starts.
        order.erase(order.begin());
    }
}

std::string RankManager::ReshuffleTips() {
    mScrollsFound = std::string(GenerationValues::tipList.size(), 'n');
    GenerationValues::CreateTipListInts();
    return GetNextScrollTip();
}

// Maps -50 to 0, 0 to 0.5 and 50 to 1. It does not clamp: the 60 of a rank 1 win gives 1.1, and
// TweenBar limits what is drawn.
float RankManager::GetRankBarValue(float value) {
    return (value + 50) / 100;
}

float RankManager::GetCurrentRankBarValue() const {
    return GetRankBarValue(static_cast<float>(mCurrentRankValue));
}

std::shared_ptr<engine::Tweener<float>> RankManager::TweenBar(
    const engine::Ref<engine::ProgressBar>& bar, float fraction) {
    // Callers store the result as it is, so they test the pointer before killing or completing the
    // tween.
    if (!bar) return nullptr;
    engine::Ref<engine::ProgressBar> target = bar;
    auto tween =
        engine::Engine::Current().tweens.To([target] { return target ? target->value : 0.0f; },
                                            [target](float v) {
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
    // The old tween has to stop first, or two tweens would write to the same bar.
    if (rankBarTween) rankBarTween->Kill();
    rankBarTween = TweenBar(rankBar, GetCurrentRankBarValue());

    // A win after a loss starts a new streak.
    int projected = mLastResultPlayerWon ? mCurrentRankValue + AmountToChange(true, 1)
                                         : mCurrentRankValue + INCREMENT_AMOUNT;
    // After a win AmountToChange already leads to 60 here; this gives the same projection after a
    // loss.
    if (mCurrentRank == 1) projected = WIN_ON_RANK_1_AMOUNT;
    oneMoreWin = projected > MAX_CHANGE;
    nextWinRankValue = GetRankBarValue(static_cast<float>(projected));

    if (nextRankBarTween) nextRankBarTween->Kill();
    nextRankBarTween = TweenBar(nextRankBar, nextWinRankValue);

    if (mFirstUpdate) {
        // Completing the tweens at once makes the first drawing appear in place.
        if (rankBarTween) rankBarTween->Complete();
        if (nextRankBarTween) nextRankBarTween->Complete();
    }
    mFirstUpdate = false;
}

void RankManager::HideRankDisplay() {
    if (rankManagerObj) rankManagerObj->SetActive(true);
}

// Looks at both worlds' stored ranks, whichever is being played.
void RankManager::CheckAchievments() {
    if (StoredAtLeast("dCurrentRank", 10)) {
        AchievementManager::CheckAchivement(Achievement::DarkRank10);
    }
    if (StoredAtLeast("currentRank", 10)) AchievementManager::CheckAchivement(Achievement::Rank10);
    if (StoredAtLeast("numWins", 10)) AchievementManager::CheckAchivement(Achievement::Wins10);
    if (StoredAtLeast("numWins", 50)) AchievementManager::CheckAchivement(Achievement::Wins50);
    if (StoredAtLeast("numWins", 100)) AchievementManager::CheckAchivement(Achievement::Wins100);
    if (MatchSettings::Current().gameMode == GameMode::Practice && mLastResultPlayerWon) {
        AchievementManager::CheckAchivement(Achievement::WinPracticeMatch);
    }
}

void RankManager::Exit() {
    // Comes before the result, because a ranked loss starts new bar tweens that this call would
    // otherwise kill.
    engine::Engine::Current().tweens.KillAll();
    Game* game = CurrentGame();
    if (game && game->gameInProgress) {
        // Counted once: leaving and then quitting in the same frame must not lose twice.
        game->gameInProgress = false;
        ProcessResult(false);
    }
}
