#pragma once

#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "match/Game.h"
#include "screens/ScreenTemplates.h"
#include "support/PopupManager.h"

// An engine with the screens' templates and the victory pictures, and the match settings put
// back after each test.
class ScreensFixture : public EngineFixture {
  protected:
    ScreensFixture()
        : savedMode_(MatchSettings::Current().gameMode),
          savedDarkWorld_(MatchSettings::Current().darkWorld) {
        ScreenTemplates::Register(engine.resources);
        for (const char* name : {"laurel-crown", "skull"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            engine.resources.RegisterSprite(sprite);
        }
    }
    ~ScreensFixture() override {
        MatchSettings::Current().gameMode = savedMode_;
        MatchSettings::Current().darkWorld = savedDarkWorld_;
    }

    PopupManager& popups() { return *PopupManager::Instance(); }

    // Pressed and released between two frames: seen down on the first, up on the second.
    void TapButton(const std::string& name) {
        engine.inputFeed.SetVirtualButton(name, true);
        engine.inputFeed.SetVirtualButton(name, false);
        Frames(2);
    }

    // A press and release of the primary button at a world point of the 1280 x 720 screen.
    void ClickAt(engine::Vec3 world) {
        engine.inputFeed.SetPointer(
            {world.x + engine.screen.width / 2.0f, world.y + engine.screen.height / 2.0f});
        engine.inputFeed.SetButton(0, true);
        Frames(1);
        engine.inputFeed.SetButton(0, false);
        Frames(1);
    }

  private:
    GameMode savedMode_;
    bool savedDarkWorld_;
};
