#include "screens/GameContent.h"

#include "match/GameTemplates.h"
#include "match/GenerationValues.h"
#include "match/LevelObject.h"
#include "match/MatchReplays.h"
#include "progress/PlaySettings.h"
#include "screens/Loader.h"
#include "screens/MainMenuScene.h"
#include "screens/MatchScene.h"
#include "screens/ScreenTemplates.h"
#include "screens/SeedLabel.h"
#include "support/ErrorHandler.h"
#include "support/Sound.h"
#include "support/SoundBank.h"
#include "support/SpriteCatalog.h"
#include "units/Arrow.h"
#include "units/UnitFactory.h"

namespace {
// Read as each scene is built, so a layout that depends on it is made for the stored size.
void ApplyUiScale(engine::Engine& e) {
    e.uiScale = static_cast<float>(PlaySettings::UiScalePercent()) / 100;
}
}  // namespace

void GameContent::Register(engine::Engine& e, const std::filesystem::path& assetDir) {
    // A new engine is a new game: what an earlier one used up in this process must not
    // shape its matches.
    GenerationValues::Forget();
    UnitFactory::RegisterAll();
    SpriteCatalog::RegisterAll(e.resources, assetDir / "sprites");
    SoundBank::RegisterDeferred(e.resources);
    Sound::RegisterTemplate(e.resources);
    GameTemplates::Register(e.resources);
    Arrow::RegisterTemplate(e.resources);
    LevelObject::RegisterTemplate(e.resources);
    ScreenTemplates::Register(e.resources);
    e.RegisterScene("game", [](engine::Engine& engine) {
        // First, before anything of the scene draws a random number or reads the store.
        MatchReplays::SceneStarting(engine);
        ApplyUiScale(engine);
        MatchScene::Build(engine);
        SeedLabel::Build(engine);
    });
    e.RegisterScene("mainmenu", [](engine::Engine& engine) {
        ApplyUiScale(engine);
        MainMenuScene::Build(engine);
    });
    e.RegisterScene(Loader::SCENE_NAME, Loader::BuildScene);
    ErrorHandler::Instance();
}

std::filesystem::path GameContent::DefaultAssetDir() {
    // An installed game keeps its assets beside the executable; a build uses the source tree.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const auto& dir : {exe.parent_path() / "assets", exe.parent_path() / "../assets"}) {
            if (std::filesystem::is_directory(dir / "sprites", error)) return dir;
        }
    }
    return TORVANE_ASSET_DIR;
}
