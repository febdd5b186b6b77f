#pragma once

#include "engine/Engine.h"

// Builds the scene "mainmenu": the menu itself and its sub-screens, inactive until opened.
class MainMenuScene {
  public:
    static void Build(engine::Engine& e);
};
