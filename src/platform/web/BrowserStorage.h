#pragma once

// For the page's main: OpenBrowserPrefs() is the game's store. A change is saved by the
// engine's own flushes (at most once a second while frames run); a loop that rests should
// also call Engine's flush, or Prefs::Flush, when the page is hidden ("visibilitychange" or
// "pagehide"), or the last change before a rest waits for the next frame.

#include <memory>
#include <string>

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

}  // namespace platform
