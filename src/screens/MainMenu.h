#pragma once

#include "support/MenuToOpen.h"
#include "support/Singleton.h"

// The main menu scene's controller. A match sets MatchSettings::menuToOpen before it
// returns here.
class MainMenu : public Singleton<MainMenu> {
  public:
    void Update() override;
    void PlayRanked(bool darkWorld);
    void QuitGame();
};
