#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "support/ActorType.h"

// What the help overlays say about each kind, one list per world.
class HelpContent {
  public:
    struct Entry {
        ActorType type = ActorType::None;
        std::string spriteName;
        std::string description;
        bool isEnemy = false;
        // The kind's own colour, read when the picture is drawn (some differ by world); none
        // for the band's colour on units and white on other pieces.
        engine::Color (*tint)() = nullptr;
    };

    HelpContent() = delete;

    static const std::vector<Entry>& LightWorld();
    static const std::vector<Entry>& DarkWorld();
    static const std::vector<Entry>& ForWorld(bool darkWorld);
    // The entry for a kind in either world, or none.
    static const Entry* Find(ActorType type);
    // The picture's tint: the band's colour for units, the kind's own colour for the rest.
    static engine::Color Tint(const Entry& entry);
};
