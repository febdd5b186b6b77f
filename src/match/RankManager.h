#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/ProgressBar.h"
#include "progress/RankLadder.h"
#include "support/Singleton.h"

// The ladder of the world being played, as the match scene shows it: the rank number, the
// bar of the current rank and the bar of the next win.
//
// The display is built by the manager itself as children of its own object, so a scene only
// has to place that object: "rankManagerObj" (holding "nextRankBar", "rankBar" and
// "rankTextMesh") and "rankDiamondObj".
class RankManager : public Singleton<RankManager>, public RankLadder {
  public:
    bool mFirstUpdate = true;

    engine::Ref<engine::ProgressBar> rankBar;
    engine::Ref<engine::ProgressBar> nextRankBar;
    engine::Ref<engine::TextMesh> rankTextMesh;
    engine::Ref<engine::GameObject> rankManagerObj;
    engine::Ref<engine::GameObject> rankDiamondObj;
    std::shared_ptr<engine::Tweener<float>> rankBarTween;
    std::shared_ptr<engine::Tweener<float>> nextRankBarTween;
    float rankBarTweenTime = 1.5f;

    // The match's result, for the current match settings.
    void ProcessResult(bool playerWon);
    void SaveGame();
    void LoadGame();
    void SaveEndless();
    void SetRank(int newRank, bool save);
    void Reset();

    void UpdateRankBar();
    void ShowRankDisplay();
    void HideRankDisplay();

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
