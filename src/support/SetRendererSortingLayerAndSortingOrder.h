#pragma once

#include <string>

#include "engine/Component.h"

// Puts its object's sprite and text in a fixed layer and order when enabled.
class SetRendererSortingLayerAndSortingOrder : public engine::Component {
  public:
    int sortOrder = 0;
    std::string sortingLayer = "Default";

    void OnEnable() override;
};
