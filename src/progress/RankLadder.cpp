/*
 * Moves a player up and down a ranked ladder stored through SaveManager, with separate keys for
 * each world but wins, losses and scroll marks shared by both. LoadLadder fills the members,
 * ApplyResult works a match into them and SaveLadder writes them back, in that order.
 * CheckAchievments takes ranks and wins from the store, so it sees a ranked result only after the
 * save. ProjectNextWin previews a win by the rules ApplyResult follows. The scroll tips are dealt
 * in the order ScrollTips holds, with the ladder marking those already shown.
 */
#include "progress/RankLadder.h"

#include <algorithm>
#include <climits>

#include "progress/Achievement.h"
#include "progress/AchievementManager.h"
#include "progress/SaveManager.h"
#include "progress/ScrollTips.h"
#include "support/Debug.h"

namespace {

// The Dark World keeps its ladder under the same names with a "d" in front.
struct WorldKeys {
    const char* rank;
    const char* rankValue;
    const char* streak;
    const char* lastResult;
};

constexpr WorldKeys kLightKeys = {"currentRank", "currentRankValue", "streakNum",
                                  "lastResultPlayerWon"};
constexpr WorldKeys kDarkKeys = {"dCurrentRank", "dCurrentRankValue", "dStreakNum",
                                 "dLastResultPlayerWon"};

const WorldKeys& KeysOf(bool darkWorld) {
    return darkWorld ? kDarkKeys : kLightKeys;
}

// An absent key is below every threshold, whatever GetInt would give for it.
bool StoredAtLeast(const char* key, int threshold) {
    return SaveManager::HasKey(key) && SaveManager::GetInt(key) >= threshold;
}

// Counts come from a store anyone can edit; at the end of the int range they stay there.
int SaturatingAdd(int a, int b) {
    // The sum is made in the wider type, since an int sum would overflow before it could be
    // clamped: INT_MAX and 1 stay at INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace

// The signed step for one result. streakModifier lets a caller ask about a streak that has not
// been counted yet; ApplyResult passes 0 because it has already updated mStreakNum.
int RankLadder::AmountToChange(bool playerWon, int streakModifier) const {
    const int streak = SaturatingAdd(mStreakNum, streakModifier);
    int base = INCREMENT_AMOUNT;
    if (streak > 0) {
        // Streaks above 5 use entry 5, so streakValues needs at least six entries. Entry 0 is not
        // read here, as a streak of 0 keeps the plain increment.
        base = streakValues[static_cast<size_t>(std::min(streak, 5))] + INCREMENT_AMOUNT;
    }
    const int amount = std::clamp(playerWon ? base : -base, -MAX_CHANGE, MAX_CHANGE);
    // On rank 1 a win returns the gap to a fixed target, so adding it lands on
    // WIN_ON_RANK_1_AMOUNT from any value. This replaces the clamped amount.
    if (playerWon && mCurrentRank == 1) return WIN_ON_RANK_1_AMOUNT - mCurrentRankValue;
    return amount;
}

void RankLadder::ApplyResult(bool playerWon, GameMode mode) {
    switch (mode) {
        case GameMode::Practice:
        case GameMode::Endless:
            // Only the last result is noted, which CheckAchievments needs for a practice win;
            // rank, streak and counts stay as they are.
            mLastResultPlayerWon = playerWon;
            return;
        case GameMode::Placement:
            // The rank kept is the one the placement floors climbed to.
            mStreakNum = 0;
            mLastResultPlayerWon = playerWon;
            mCurrentRankValue = 0;
            return;
        default:
            break;
    }
    if (playerWon) {
        mNumWins = SaturatingAdd(mNumWins, 1);
    } else {
        mNumLosses = SaturatingAdd(mNumLosses, 1);
    }
    rankedUp = false;
    // The streak counts repeats of the same result, wins or losses, and the first of a run counts
    // 0: a loss followed by three wins gives 0, 1, 2. It must be settled before AmountToChange
    // reads it.
    if (playerWon == mLastResultPlayerWon) {
        mStreakNum = SaturatingAdd(mStreakNum, 1);
        if (mStreakNum >= AchievementManager::LOW_STREAK_NUM) {
            AchievementManager::CheckAchivement(Achievement::WinStreakX);
        }
    } else {
        mStreakNum = 0;
    }
    mLastResultPlayerWon = playerWon;
    const int change = AmountToChange(playerWon, 0);
    mCurrentRankValue += change;
    // Rank 1 is the floor of the ladder.
    if (mCurrentRank == 1) mCurrentRankValue = std::max(mCurrentRankValue, -MAX_CHANGE);
    // The bounds themselves stay inside the rank; only a value past one crosses. What lies beyond
    // the bound is carried into the new rank rather than lost.
    if (mCurrentRankValue > MAX_CHANGE) {
        mCurrentRankValue -= MAX_CHANGE;
        rankedUp = true;
        mCurrentRank = SaturatingAdd(mCurrentRank, 1);
    } else if (mCurrentRankValue < -MAX_CHANGE) {
        mCurrentRankValue += MAX_CHANGE;
        // Rank 1 cannot get here, since its value was just held at -MAX_CHANGE, so the rank does
        // not fall below 1.
        --mCurrentRank;
    }
    Debug::Log(std::to_string(change));
}

void RankLadder::SaveLadder(GameMode mode, bool darkWorld) const {
    if (mode == GameMode::Practice || mode == GameMode::Endless) return;
    const WorldKeys& keys = KeysOf(darkWorld);
    SaveManager::SetInt(keys.rank, mCurrentRank);
    SaveManager::SetInt(keys.rankValue, mCurrentRankValue);
    SaveManager::SetInt(keys.streak, mStreakNum);
    SaveManager::SetInt(keys.lastResult, mLastResultPlayerWon ? 1 : 0);
    SaveManager::SetInt("numWins", mNumWins);
    SaveManager::SetInt("numLosses", mNumLosses);
    SaveManager::SetString("scrollsFound", mScrollsFound);
}

void RankLadder::LoadLadder(GameMode mode, bool darkWorld, int practiceRank) {
    const WorldKeys& keys = KeysOf(darkWorld);
    // A player who has played only the Dark World has no Light World rank key.
    if (SaveManager::HasKey("currentRank") || SaveManager::HasKey(keys.rank)) {
        mCurrentRank = SaveManager::GetInt(keys.rank);
        mCurrentRankValue = SaveManager::GetInt(keys.rankValue);
        mStreakNum = SaveManager::GetInt(keys.streak);
        mLastResultPlayerWon = SaveManager::GetInt(keys.lastResult) == 1;
    }
    // A rank of zero or less means no usable ladder, so it starts on rank 1 at 35, which shows as
    // (35 + 50) / 100 = 0.85 of the bar.
    if (mCurrentRank <= 0) {
        mCurrentRank = 1;
        mCurrentRankValue = 35;
        mStreakNum = 0;
        mLastResultPlayerWon = true;
    }
    // A value beyond a rank's bounds would cross ranks the wrong way on the next result.
    mCurrentRankValue = std::clamp(mCurrentRankValue, -MAX_CHANGE, MAX_CHANGE);
    // A negative streak in the store counts as none.
    mStreakNum = std::max(mStreakNum, 0);
    // One key answers for both counts, because SaveLadder writes them together.
    if (SaveManager::HasKey("numWins")) {
        mNumWins = SaveManager::GetInt("numWins");
        mNumLosses = SaveManager::GetInt("numLosses");
    } else {
        mNumWins = 0;
        mNumLosses = 0;
    }
    mScrollsFound = SaveManager::GetString("scrollsFound");
    if (mScrollsFound.size() < ScrollTips::tipList.size()) {
        mScrollsFound.append(ScrollTips::tipList.size() - mScrollsFound.size(), 'n');
    }
    // The rank for the mode is set last, so that neither the stored rank nor the starting one
    // replaces it.
    if (mode == GameMode::Practice) {
        mCurrentRank = practiceRank;
    } else if (mode == GameMode::Placement || mode == GameMode::Endless) {
        mCurrentRank = 1;
    }
}

// Timed and untimed runs in each world have their own best floor, four keys in all.
const char* RankLadder::EndlessFloorKey(bool timed, bool darkWorld) {
    return timed ? (darkWorld ? "dHighestTimedEndlessFloor" : "highestTimedEndlessFloor")
                 : (darkWorld ? "dHighestEndlessFloor" : "highestEndlessFloor");
}

void RankLadder::SaveEndless(bool timed, bool darkWorld, int floor) {
    const char* key = EndlessFloorKey(timed, darkWorld);
    const int best = SaveManager::GetInt(key);
    // With a best of 12, reaching floor 9 writes 12 again.
    SaveManager::SetInt(key, std::max(floor, best));
}

// Writes the same start that LoadLadder falls back on, and only to the store: a ladder already
// loaded keeps its values, and saving it would undo the reset. Wins, losses and scroll marks are
// kept.
void RankLadder::ResetRank(bool darkWorld) {
    const WorldKeys& keys = KeysOf(darkWorld);
    SaveManager::SetInt(keys.rank, 1);
    SaveManager::SetInt(keys.rankValue, 35);
    SaveManager::SetInt(keys.streak, 0);
    SaveManager::SetInt(keys.lastResult, 1);
}

void RankLadder::IncrementStat(StatType type) {
    const std::string key = StatTypeName(type);
    SaveManager::SetInt(key,
                        SaveManager::HasKey(key) ? SaturatingAdd(SaveManager::GetInt(key), 1) : 1);
}

int RankLadder::GetStat(StatType type) {
    const std::string key = StatTypeName(type);
    return SaveManager::HasKey(key) ? SaveManager::GetInt(key) : 0;
}

// Walks the order from its head, dropping indexes that are out of range or already marked. With
// the order 2, 0 and nothing marked, the first call returns tip 2 and leaves it at the head; the
// second drops it and returns tip 0.
std::string RankLadder::GetNextScrollTip() {
    const auto& tips = ScrollTips::tipList;
    auto& order = ScrollTips::tipListInts;
    // With no tips, reshuffling could never find one to return.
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
        order.erase(order.begin());
    }
}

// Starts a new round by clearing the marks before asking again; otherwise every index would be
// dropped as shown. CreateTipListInts must supply at least one valid index, or the two methods
// would keep calling each other.
std::string RankLadder::ReshuffleTips() {
    mScrollsFound = std::string(ScrollTips::tipList.size(), 'n');
    ScrollTips::CreateTipListInts();
    return GetNextScrollTip();
}

float RankLadder::GetRankBarValue(float value) {
    // Maps -50 to 0, 0 to 0.5 and 50 to 1; values beyond those give results outside 0 to 1.
    return (value + 50) / 100;
}

float RankLadder::GetCurrentRankBarValue() const {
    return GetRankBarValue(static_cast<float>(mCurrentRankValue));
}

// Passes 1 as the modifier because ApplyResult would lengthen the streak before working out the
// change: a streak of 2 is paid as 3 in both.
void RankLadder::ProjectNextWin() {
    // A win after a loss starts a new streak.
    int projected = mLastResultPlayerWon ? mCurrentRankValue + AmountToChange(true, 1)
                                         : mCurrentRankValue + INCREMENT_AMOUNT;
    if (mCurrentRank == 1) projected = WIN_ON_RANK_1_AMOUNT;
    // The same strict comparison as in ApplyResult, so landing exactly on the bound does not
    // promise a new rank.
    oneMoreWin = projected > MAX_CHANGE;
    nextWinRankValue = GetRankBarValue(static_cast<float>(projected));
}

// Each threshold is tested on its own, so 100 wins raise the checks for 10, 50 and 100 together,
// and again on later calls.
void RankLadder::CheckAchievments(GameMode mode) const {
    if (StoredAtLeast("dCurrentRank", 10)) {
        AchievementManager::CheckAchivement(Achievement::DarkRank10);
    }
    if (StoredAtLeast("currentRank", 10)) AchievementManager::CheckAchivement(Achievement::Rank10);
    if (StoredAtLeast("numWins", 10)) AchievementManager::CheckAchivement(Achievement::Wins10);
    if (StoredAtLeast("numWins", 50)) AchievementManager::CheckAchivement(Achievement::Wins50);
    if (StoredAtLeast("numWins", 100)) AchievementManager::CheckAchivement(Achievement::Wins100);
    if (mode == GameMode::Practice && mLastResultPlayerWon) {
        AchievementManager::CheckAchivement(Achievement::WinPracticeMatch);
    }
}
