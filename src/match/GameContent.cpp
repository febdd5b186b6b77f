/*
 * Fills the engine's resources with sprites, sounds and templates, then registers the two scenes
 * under the names that LoadScene calls use.
 */
#include "match/GameContent.h"

#include "match/GameTemplates.h"
#include "units/Arrow.h"
#include "match/MatchScene.h"
#include "screens/MainMenuScene.h"
#include "screens/ScreenTemplates.h"
#include "support/ErrorHandler.h"
#include "support/Sound.h"
#include "support/SoundBank.h"
#include "support/SpriteCatalog.h"

void GameContent::Register(engine::Engine& e, const std::filesystem::path& assetDir) {
    SpriteCatalog::RegisterAll(e.resources, assetDir / "sprites");
    SoundBank::RegisterAll(e.resources);
    Sound::RegisterTemplate(e.resources);
    GameTemplates::Register(e.resources);
    Arrow::RegisterTemplate(e.resources);
    ScreenTemplates::Register(e.resources);
    // Only the build functions are handed over here; the name must match the string given to
    // LoadScene.
    e.RegisterScene("game", MatchScene::Build);
    e.RegisterScene("mainmenu", MainMenuScene::Build);
    // The result is not kept, as the call is made for what Instance itself does.
    ErrorHandler::Instance();
}

std::filesystem::path GameContent::DefaultAssetDir() {
    // An installed game keeps its assets beside the executable; a build uses the source tree.
    return TORVANE_ASSET_DIR;
}
