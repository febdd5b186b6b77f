#pragma once

#include <string>

// The addresses the menus open in the browser. Settings with these defaults; the programs
// may set them from their options.
struct MenuLinks {
    static std::string storePage;
};
