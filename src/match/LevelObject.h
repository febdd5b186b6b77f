#pragma once

#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// The button of one tutorial level on the level-select screen.
class LevelObject : public engine::Component {
  public:
    static constexpr const char* TEMPLATE_NAME = "LevelObject";

    engine::Ref<engine::Button> levelButton;
    engine::Ref<engine::TextMesh> levelNumTextMesh;
    engine::Ref<engine::SpriteRenderer> checkMark;
    std::shared_ptr<engine::Sprite> boxSpriteUp;
    std::shared_ptr<engine::Sprite> boxSpriteDown;
    std::shared_ptr<engine::Sprite> boxSpriteHover;
    int levelNum = 0;
    engine::Ref<engine::GameObject> loadingScreen;

    void SetDarkWorld();
    // Sets the match settings for the level and loads the match scene a moment later.
    void StartLevel();
    void LevelButtonClicked();

    void OnEnable() override;
    void Start() override;

    // The "LevelObject" template: a box button with the number and a hidden check mark.
    static engine::GameObject* Create(engine::Engine& e);
    static void RegisterTemplate(engine::Resources& resources);

  private:
    void Listen();

    engine::Ref<engine::Button> listenedButton_;
    bool starting_ = false;
};
