/*
 * Boots the game for menu tests and lets them find, inspect and click objects by name. A test
 * calls OpenMenu before the other helpers, since they look things up in the running scene and
 * menu() dereferences the instance unchecked.
 */
#pragma once

#include <string>

#include "../engine/EngineFixture.h"
#include "../match/FreshRun.h"
#include "engine/ui/Button.h"
#include "progress/SaveManager.h"
#include "screens/GameContent.h"
#include "screens/MainMenu.h"
#include "support/Helpers.h"
#include "support/PopupManager.h"

// The whole game booted headless with an in-memory store, opened on the main menu.
class MenuFixture : public EngineFixture {
  protected:
    MenuFixture() {
        ResetMatchSettings();
        Helpers::Seed(3);
        GameContent::Register(engine, GameContent::DefaultAssetDir());
    }
    // Resetting again on the way out keeps one test's match choices from reaching the next.
    ~MenuFixture() override { ResetMatchSettings(); }

    void OpenMenu() {
        engine.LoadScene("mainmenu");
        Frames(2);
    }

    MainMenu& menu() { return *MainMenu::Instance(); }
    PopupManager* popups() { return PopupManager::GetPrivateInstance(); }
    bool PopupUp() { return popups() && popups()->HasOpenPopup(); }

    engine::GameObject* Object(const std::string& name) { return engine.Find(name); }
    template <class T>
    T* Get(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // An active object under a hidden parent counts as not shown, and so does an unknown name.
    bool Shown(const std::string& name) {
        engine::GameObject* object = Object(name);
        return object && object->activeInHierarchy();
    }
    // What a click on the button does, without aiming the pointer at it.
    void Press(const std::string& name) {
        auto* button = Get<engine::Button>(name);
        // A failed ASSERT leaves only Press; the calling test carries on.
        ASSERT_NE(button, nullptr) << name;
        button->OnPointerClick();
        Frames(1);
    }
};
