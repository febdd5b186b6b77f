#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

// The end-of-match panel, on the same object as the PopupOneButton that closes it. It reads
// the result from the rank ladder whenever it is shown.
class VictoryScreen : public engine::Component {
  public:
    static constexpr const char* DEFAULT_REWARD_TEXT = "Each win helps increase your rank!";

    engine::Ref<engine::TextMesh> titleText;
    engine::Ref<engine::TextMesh> rankUpText;
    engine::Ref<engine::TextMesh> rewardText;
    engine::Ref<engine::SpriteRenderer> victorySpriteRenderer;
    engine::Ref<engine::TextMesh> winsText;
    engine::Ref<engine::TextMesh> oneMoreWinText;
    engine::Ref<engine::TextMesh> clickAnywhereText;

    void OnEnable() override;
    void Update() override;

    // What reaching newRank unlocks, or the default text when it unlocks nothing.
    static std::string RewardText(int newRank, bool darkWorld);

  private:
    void ShowResult();
};
