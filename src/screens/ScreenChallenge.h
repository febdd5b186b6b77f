/*
 * Declares the component with its references to buttons, texts and containers public, so code
 * outside can set them, and leaves the behaviour to the lifecycle overrides, the click handlers
 * and Init, which the options screen also calls after wiping the save data.
 */
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "screens/HeroObject.h"

// The practice screen: the tutorial levels as buttons, a practice match at a chosen rank with
// up to three chosen kinds, and the placement matches.
class ScreenChallenge : public engine::Component {
  public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Button> prevRank;
    engine::Ref<engine::Button> nextRank;
    engine::Ref<engine::Button> goButton;
    engine::Ref<engine::Button> lightPlacementButton;
    engine::Ref<engine::Button> darkPlacementButton;
    engine::Ref<engine::TextMesh> rankText;
    engine::Ref<engine::Toggle> darkWorldToggle;
    std::vector<engine::Ref<HeroObject>> heroObjects;
    engine::Ref<engine::Transform> buttonsContainer;
    engine::Ref<engine::GameObject> buttonsObject;
    engine::Ref<engine::GameObject> practiceContainer;
    engine::Ref<engine::GameObject> placementMatchContainer;
    engine::Ref<engine::GameObject> hideContainer;
    engine::Ref<engine::GameObject> loadingScreen;
    // The defaults agree with each other: mRank starts on minRank, and 1 lies within 1 to 10. They
    // are plain public ints, so no setter clamps a value written from outside.
    int minRank = 1;
    int maxRank = 10;
    int mRank = 1;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void UpdateRankText();
    void PrevRank();
    void NextRank();
    void HeroToggled();
    void HandleGoButton();
    void HandleBackClicked();
    void StartPlacementMatch(bool darkWorld);
    void HandleLightWorldPlacementMatch();
    void HandleDarkWorldPlacementMatch();

  private:
    bool started_ = false;
};
