#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/ActorType.h"

// One kind's entry on a help overlay, behind a question mark until the kind can turn up.
class HelpScreenTip : public engine::Component {
  public:
    ActorType type = ActorType::None;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    engine::Ref<engine::TextMesh> textMesh;
    // May be absent.
    engine::Ref<engine::GameObject> questionMark;

    void OnEnable() override;

    // A kind is revealed once the band can field it or the current rank spawns it, and always
    // in a tutorial level.
    static bool IsRevealed(ActorType type);
    bool revealed() const { return mRevealed; }

  private:
    void Reveal(bool reveal);

    bool mRevealed = false;
};
