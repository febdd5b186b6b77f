#include "screens/MainMenu.h"

#include "engine/Engine.h"
#include "match/Game.h"

MenuToOpen MainMenu::menuToOpen = MenuToOpen::Main;

void MainMenu::Update() {
    if (engine::Engine::Current().input.GetKeyDown("Escape")) QuitGame();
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
