#include "platform/web/BrowserStorage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <vector>

namespace {

// (No "===" in these bodies: the preprocessor and clang-format both split it.)
// Length in UTF-8 bytes, -1 when there is no such item, -2 when the storage refuses access
// (a browser that blocks site data throws on touching localStorage at all).
EM_JS(int, torvane_storage_length, (const char* name), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(name));
        return value == null ? -1 : lengthBytesUTF8(value);
    } catch (e) {
        return -2;
    }
});

EM_JS(void, torvane_storage_copy, (const char* name, char* out, int size), {
    const value = window.localStorage.getItem(UTF8ToString(name)) || "";
    stringToUTF8(value, out, size);
});

// 0 when written, 1 when the quota refuses it, 2 when the storage refuses access.
EM_JS(int, torvane_storage_set, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 0;
    } catch (e) {
        return e && e.name == "QuotaExceededError" ? 1 : 2;
    }
});

EM_JS(int, torvane_storage_remove, (const char* name), {
    try {
        window.localStorage.removeItem(UTF8ToString(name));
        return 0;
    } catch (e) {
        return 2;
    }
});

engine::Engine* savedOnHide = nullptr;

EM_BOOL SaveOnHide(int, const EmscriptenVisibilityChangeEvent*, void*) {
    if (savedOnHide) savedOnHide->prefs().Flush();
    return EM_FALSE;
}

const char* SaveOnUnload(int, const void*, void*) {
    if (savedOnHide) savedOnHide->prefs().Flush();
    // No question to the player: nothing is lost.
    return nullptr;
}

const char* const REFUSED = "the browser refuses access to the site's local storage";

}  // namespace

namespace platform {

bool BrowserStorage::Get(const std::string& name, Item& item, std::string& error) const {
    const int length = torvane_storage_length(name.c_str());
    if (length == -2) {
        error = REFUSED;
        return false;
    }
    item = {};
    if (length < 0) return true;
    // The terminating zero that stringToUTF8 writes.
    std::vector<char> bytes(static_cast<std::size_t>(length) + 1);
    torvane_storage_copy(name.c_str(), bytes.data(), static_cast<int>(bytes.size()));
    item.found = true;
    item.text.assign(bytes.data(), static_cast<std::size_t>(length));
    return true;
}

bool BrowserStorage::Set(const std::string& name, const std::string& text, std::string& error) {
    switch (torvane_storage_set(name.c_str(), text.c_str())) {
        case 0:
            return true;
        case 1:
            error = "the site's local storage is full (QuotaExceededError)";
            return false;
        default:
            error = REFUSED;
            return false;
    }
}

bool BrowserStorage::Remove(const std::string& name, std::string& error) {
    if (torvane_storage_remove(name.c_str()) == 0) return true;
    error = REFUSED;
    return false;
}

std::unique_ptr<engine::Prefs> OpenBrowserPrefs() {
    return engine::Prefs::OpenItem(std::make_unique<BrowserStorage>(), BROWSER_PREFS_ITEM);
}

void SaveWhenPageHides(engine::Engine& engine) {
    savedOnHide = &engine;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, SaveOnHide);
    emscripten_set_beforeunload_callback(nullptr, SaveOnUnload);
}

}  // namespace platform
