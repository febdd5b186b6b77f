/*
 * Looks a layer name up in a fixed list and returns its index, so "UI" gives 4; the match is
 * exact, including case.
 */
#include "engine/render/SortingLayers.h"

#include <array>
#include <string_view>

namespace engine {

int SortingLayerRank(const std::string& layer) {
    static constexpr std::array<std::string_view, 6> kLayers = {"Default", "Board", "Units",
                                                                "Icons",   "UI",    "Popup"};
    for (size_t i = 0; i < kLayers.size(); ++i) {
        if (kLayers[i] == layer) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace engine
