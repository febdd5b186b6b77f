/*
 * Passes messages to the engine's log event with an empty stack trace, one severity per method,
 * and offers a build check and an assertion.
 */
#include "support/Debug.h"

#include <stdexcept>

#include "engine/Log.h"

void Debug::Log(const std::string& message) {
    engine::LogEvents::Raise(message, "", engine::LogType::Log);
}

void Debug::LogWarning(const std::string& message) {
    engine::LogEvents::Raise(message, "", engine::LogType::Warning);
}

void Debug::LogError(const std::string& message) {
    engine::LogEvents::Raise(message, "", engine::LogType::Error);
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Debug::Break() {}

// Unlike the standard assert, this also checks in NDEBUG builds.
void Debug::Assert(bool condition) {
    if (!condition) throw std::runtime_error("");
}
