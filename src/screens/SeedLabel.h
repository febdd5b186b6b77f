#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// The match's seed, small in the bottom left corner of the match screen, and a button by it
// that copies the seed to the clipboard; the key C copies it too. A player who shares the
// seed shares the match: `torvane --seed N` starts it again.
class SeedLabel : public engine::Component {
  public:
    static constexpr float COPIED_SECONDS = 1.5f;

    engine::Ref<engine::TextMesh> seedText;
    engine::Ref<engine::Button> seedCopyButton;

    static SeedLabel* Build(engine::Engine& e);
    // The strip left of the board holds the seed's line only so much larger.
    static constexpr float MAX_SCALE = 1.15f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Copy();

  private:
    std::string SeedLine() const;
    // Never shorter than a finger needs, whatever the UI scale.
    void KeepButtonTall();

    // Shows "copied" for this much longer, in real time: a popup may have stopped the game's.
    float copiedFor_ = 0;
    engine::ListenerId clickListener_ = 0;
};
