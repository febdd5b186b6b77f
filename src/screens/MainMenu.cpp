#include "screens/MainMenu.h"

#include "engine/Engine.h"
#include "match/Game.h"
#include "match/MatchStart.h"

void MainMenu::Update() {
    const engine::Input& input = engine::Engine::Current().input;
    if (input.GetKeyDown("Escape")) QuitGame();
    if (input.GetButtonUp("Submit")) PlayRanked(false);
}

void MainMenu::PlayRanked(bool darkWorld) {
    MatchStart::Begin(engine::Engine::Current(), MatchSettings(GameMode::Ranked, darkWorld));
}

void MainMenu::QuitGame() {
    engine::Engine::Current().Quit();
}
