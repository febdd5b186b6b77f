#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// This machine's own records: both worlds' ranks, the best floor of each endless run, and the
// wins. Read afresh whenever the panel opens.
class Leaderboard : public engine::Component {
  public:
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::TextMesh> recordsText;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateText();
    void HandleBackClicked();
};
