#include "support/SpriteCatalog.h"

#include <memory>
#include <system_error>

#include "engine/Log.h"

const std::vector<std::string>& SpriteCatalog::SpriteNames() {
    // tools/import-icons reads the quoted names between the two marks below.
    static const std::vector<std::string> names = {
        // sprite-names:begin
        // Light World units
        "battle-axe", "thorned-arrow", "orb-wand", "crystal-wand", "flat-hammer",
        // Dark World units
        "bolas", "fairy-wand", "lunar-wand", "chained-arrow-heads", "sickle",
        // Light World enemies
        "orc-head", "imp-laugh", "bowman", "gooey-daemon", "dwarf-face",
        // Dark World enemies
        "cloak-dagger", "ghost", "behold", "ice-cube", "overlord-helm",
        // board objects and the spawner
        "prisoner", "wooden-crate", "box-select",
        // board marks
        "plain-arrow", "interdiction", "round-star", "shield", "crosshair",
        // screens
        "laurel-crown", "skull", "check-mark", "speaker-off",
        // sprite-names:end
    };
    return names;
}

std::filesystem::path SpriteCatalog::FileFor(const std::filesystem::path& spriteDir,
                                             const std::string& name) {
    return spriteDir / (name + ".png");
}

void SpriteCatalog::RegisterAll(engine::Resources& resources,
                                const std::filesystem::path& spriteDir) {
    std::error_code error;
    const bool haveDir = std::filesystem::is_directory(spriteDir, error);
    if (!haveDir) {
        // One line for the whole folder says more than one per picture.
        engine::LogEvents::Raise("Sprite folder not found: " + spriteDir.string(), "",
                                 engine::LogType::Error);
    }
    for (const auto& name : SpriteNames()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->width = SIZE;
        sprite->height = SIZE;
        const auto file = FileFor(spriteDir, name);
        if (haveDir && !std::filesystem::is_regular_file(file, error)) {
            engine::LogEvents::Raise("Sprite \"" + name + "\" has no picture: " + file.string(), "",
                                     engine::LogType::Error);
        } else if (haveDir) {
            sprite->path = file.string();
        }
        resources.RegisterSprite(std::move(sprite));
    }
}
