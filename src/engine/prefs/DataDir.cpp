#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

namespace {

std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path{};
}

std::filesystem::path HomeDir() {
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty()) return home;
    // Services and some sandboxes run without HOME; the account database still knows it.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path DefaultDataDir(const std::string& appName) {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / appName;
    auto home = HomeDir();
    // With no home at all, keep the data next to where the game was started.
    if (home.empty()) return std::filesystem::path(appName);
    return home / ".local" / "share" / appName;
}

std::filesystem::path PrefsFileIn(const std::filesystem::path& dir) {
    return dir / "prefs.json";
}

std::filesystem::path ReplaysDirIn(const std::filesystem::path& dir) {
    return dir / "replays";
}

}  // namespace engine
