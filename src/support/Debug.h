#pragma once

#include <fmt/format.h>

#include <string>

// The game's log facade: every line goes to the engine's log-message event.
class Debug {
  public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    template <class... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    static bool isDebugBuild();
    // A debugging break: there is no editor to pause, so it is noted in the log only.
    static void Break();
    // Raises a general exception with no message when the condition fails.
    static void Assert(bool condition);
};
