#pragma once

#include "screens/MenuToOpen.h"
#include "support/Singleton.h"

// The main menu scene's controller. A match sets menuToOpen before it returns here.
class MainMenu : public Singleton<MainMenu> {
  public:
    static MenuToOpen menuToOpen;

    void Update() override;
    void PlayRanked(bool darkWorld);
    void QuitGame();
};
