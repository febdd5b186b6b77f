#include "screens/MainMenuScene.h"

#include "engine/render/Camera.h"
#include "match/Levels.h"
#include "screens/MainMenu.h"
#include "support/Later.h"
#include "support/UiFactory.h"

void MainMenuScene::Build(engine::Engine& e) {
    Levels::Init();
    e.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    MainMenu* menu = e.CreateObject("MainMenu")->AddComponent<MainMenu>();
    UiFactory::Text(e, "titleText", "Torvane", {0, 200, 0}, 72);
    UiFactory::Button(e, "playButton", "Light World", {0, 40, 0}, {300, 64})
        ->onClick.AddListener([play = IfAlive(*menu, &MainMenu::PlayRanked)] { play(false); });
    UiFactory::Button(e, "quitButton", "Quit", {0, -60, 0}, {300, 64})
        ->onClick.AddListener(IfAlive(*menu, &MainMenu::QuitGame));
}
