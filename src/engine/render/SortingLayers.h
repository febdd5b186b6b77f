#pragma once

#include <string>

namespace engine {

// Back to front: "Default", "Board", "Units", "Icons", "UI", "Popup". A name not in the list
// draws with "Default".
int SortingLayerRank(const std::string& layer);

}  // namespace engine
