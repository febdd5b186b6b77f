#include "screens/MainMenu.h"

#include "engine/Engine.h"
#include "match/Game.h"

MenuToOpen MainMenu::menuToOpen = MenuToOpen::Main;

void MainMenu::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    if (input.GetKeyDown("Escape")) QuitGame();
    if (input.GetButtonUp("Submit")) PlayRanked(false);
}

void MainMenu::PlayRanked(bool darkWorld) {
    Game::gameMode = GameMode::Ranked;
    Game::practicePlayerUnits.clear();
    Game::darkWorld = darkWorld;
    Game::timed = false;
    engine::Engine::Current().LoadScene("game");
}

void MainMenu::QuitGame() {
    engine::Engine::Current().Quit();
}
