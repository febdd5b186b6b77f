#pragma once

#include "engine/Engine.h"

// Builds the scene "mainmenu": for now a title with buttons for a ranked match and quitting.
class MainMenuScene {
  public:
    static void Build(engine::Engine& e);
};
