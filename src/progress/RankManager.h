#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/ProgressBar.h"
#include "progress/StatType.h"
#include "support/Singleton.h"

// The rank ladder of the world being played, the lifetime statistics, the scroll tips seen,
// and the rank display of the match scene.
//
// The display is built by the manager itself as children of its own object, so a scene only
// has to place that object: "rankManagerObj" (holding "nextRankBar", "rankBar" and
// "rankTextMesh") and "rankDiamondObj".
class RankManager : public Singleton<RankManager> {
  public:
    static constexpr int INCREMENT_AMOUNT = 12;
    static constexpr int MAX_CHANGE = 50;
    static constexpr int WIN_ON_RANK_1_AMOUNT = 60;

    // Extra rank value per streak length 0 to 5.
    std::array<int, 6> streakValues = {0, 6, 12, 18, 24, 30};
    int mCurrentRank = 1;
    // Position within the rank, kept in -50 to 50.
    int mCurrentRankValue = 0;
    bool mLastResultPlayerWon = true;
    // Consecutive equal results after the first one.
    int mStreakNum = 0;
    int mNumWins = 0;
    int mNumLosses = 0;
    std::string mScrollsFound;
    bool oneMoreWin = false;
    bool rankedUp = false;
    bool mFirstUpdate = true;

    engine::Ref<engine::ProgressBar> rankBar;
    engine::Ref<engine::ProgressBar> nextRankBar;
    engine::Ref<engine::TextMesh> rankTextMesh;
    engine::Ref<engine::GameObject> rankManagerObj;
    engine::Ref<engine::GameObject> rankDiamondObj;
    std::shared_ptr<engine::Tweener<float>> rankBarTween;
    std::shared_ptr<engine::Tweener<float>> nextRankBarTween;
    float rankBarTweenTime = 1.5f;
    // Bar fraction after the next win; above 1 when that win ranks up.
    float nextWinRankValue = 0;

    int currentRank() const { return mCurrentRank; }
    bool lastResultPlayerWon() const { return mLastResultPlayerWon; }
    int numWins() const { return mNumWins; }

    void ProcessResult(bool playerWon);
    int AmountToChange(bool playerWon, int streakModifier) const;
    void SaveGame();
    void LoadGame();
    void SaveEndless();
    void SetRank(int newRank, bool save);
    static void ResetRank(bool darkWorld);
    void Reset();

    static void IncrementStat(StatType type);
    static int GetStat(StatType type);

    std::string GetNextScrollTip();
    std::string ReshuffleTips();

    void UpdateRankBar();
    // Despite its name it shows the display: every new game brings it back.
    void HideRankDisplay();
    static float GetRankBarValue(float value);
    float GetCurrentRankBarValue() const;

    void CheckAchievments();
    // A ranked match in progress counts as a loss.
    void Exit();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

  private:
    void BuildDisplay();
    std::shared_ptr<engine::Tweener<float>> TweenBar(const engine::Ref<engine::ProgressBar>& bar,
                                                     float fraction);
};
