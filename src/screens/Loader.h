#pragma once

#include "engine/Engine.h"

// The start-up scene's only component: it opens the main menu at once.
class Loader : public engine::Component {
  public:
    static constexpr const char* SCENE_NAME = "loader";

    void Start() override;
    static void BuildScene(engine::Engine& e);
};
