#include "screens/ScreenOptions.h"

#include "progress/SaveManager.h"
#include "screens/MenuLayout.h"
#include "support/Later.h"
#include "support/MusicManager.h"
#include "support/SoundManager.h"

void ScreenOptions::UpdateSoundVolume(float value) {
    SaveManager::SetFloat("soundVolume", value);
    SoundManager::volume = value;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound("heavy-hit");
}

void ScreenOptions::UpdateMusicVolume(float value) {
    SaveManager::SetFloat("musicVolume", value);
    MusicManager::SetVolume(value);
    if (mainMenuAudioSource) mainMenuAudioSource->volume = value;
}

void ScreenOptions::OnEnable() {
    if (backButton)
        backButton->onClick.AddListener(IfAlive(*this, &ScreenOptions::HandleBackClicked));
}

void ScreenOptions::OnDisable() {
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void ScreenOptions::HandleBackClicked() {
    gameObject().SetActive(false);
}

ScreenOptions* ScreenOptions::Create(engine::Engine& e) {
    using Depth = MenuLayout::Depth;
    engine::GameObject* screen = MenuLayout::Screen(e, "settingsObject", "Options");
    screen->SetActive(false);
    auto* options = screen->AddComponent<ScreenOptions>();
    engine::Transform* root = &screen->transform();
    options->backButton = MenuLayout::Button(e, "backButton", "Back", {-520, -300, 0}, {160, 54},
                                             root, Depth::Screen);
    return options;
}
