#pragma once

#include "engine/Resources.h"

// The templates of the screens' overlays: "PopupOneButton", "PopupTwoButtons",
// "VictoryScreen" and "HelpPage" (the help overlays of both worlds). Laid out on the
// 1280 x 720 virtual screen, (0, 0) at its centre, y up.
class ScreenTemplates {
  public:
    static constexpr const char* HELP_PAGE_TEMPLATE = "HelpPage";

    static void Register(engine::Resources& resources);
};
