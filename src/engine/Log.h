#pragma once

#include <functional>
#include <string>

namespace engine {

// The kinds of logged message, numbered as stored and reported.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

// A set of kinds, one bit each.
using LogKinds = unsigned;
constexpr LogKinds LogKind(LogType type) {
    return 1u << static_cast<unsigned>(type);
}
inline constexpr LogKinds kAllLogKinds = 0x1f;
// What a player should see on a terminal: everything but the plain lines.
inline constexpr LogKinds kProblemLogKinds = kAllLogKinds & ~LogKind(LogType::Log);

using LogListener =
    std::function<void(const std::string& condition, const std::string& stack, LogType type)>;

// The engine's log-message event. Any thread may raise it; listeners run on the raising
// thread and must hand scene work to the main thread themselves.
class LogEvents {
  public:
    static int Subscribe(LogListener listener);
    static void Unsubscribe(int id);
    static void Raise(const std::string& condition, const std::string& stack, LogType type);

    // Messages also go to standard error unless a host turns that off (the script runner
    // reports the log itself).
    static void SetEchoToStderr(bool echo);
    // Only these kinds go to standard error (the window keeps the rest in its log file).
    static void SetEchoKinds(LogKinds kinds);
    static bool Echoes(LogType type);
};

}  // namespace engine
