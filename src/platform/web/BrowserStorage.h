#pragma once

// For the page's main: OpenBrowserPrefs() is the game's store, and SaveWhenPageHides(engine)
// keeps a change that the engine's once-a-second flush had not written yet when the player
// leaves the page, or when the loop rests right after a change.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/prefs/ItemStorage.h"
#include "engine/prefs/Prefs.h"

namespace platform {

// The page's local storage (window.localStorage), one item a name.
class BrowserStorage : public engine::ItemStorage {
  public:
    bool Get(const std::string& name, Item& item, std::string& error) const override;
    bool Set(const std::string& name, const std::string& text, std::string& error) override;
    bool Remove(const std::string& name, std::string& error) override;
};

// The item the game's preferences live in, as the file prefs.json does natively.
inline constexpr const char* BROWSER_PREFS_ITEM = "torvane.prefs";

// The game's store in this page's local storage. A second tab of the game shares it: each
// save merges with what the other saved (see Prefs).
std::unique_ptr<engine::Prefs> OpenBrowserPrefs();

// Flushes the engine's store whenever the page is hidden or closed; `engine` must live as long
// as the page.
void SaveWhenPageHides(engine::Engine& engine);

}  // namespace platform
