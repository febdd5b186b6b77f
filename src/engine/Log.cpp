/*
 * Passes a logged message to standard error, if its kind is echoed, and then to the subscribed
 * listeners in the order of their ids. The mutex guards the listener map and the id counter; the
 * echo mask is atomic instead, so Raise can read it without the lock.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {
// Built on first use, so a static initialiser in another file can already subscribe or log.
std::mutex& ListenerMutex() {
    static std::mutex m;
    return m;
}
std::map<int, LogListener>& Listeners() {
    static std::map<int, LogListener> listeners;
    return listeners;
}
int nextListenerId = 1;
std::atomic<LogKinds> echoKinds{kAllLogKinds};
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

int LogEvents::Subscribe(LogListener listener) {
    std::lock_guard lock(ListenerMutex());
    const int id = nextListenerId++;
    Listeners().emplace(id, std::move(listener));
    return id;
}

void LogEvents::Unsubscribe(int id) {
    std::lock_guard lock(ListenerMutex());
    Listeners().erase(id);
}

void LogEvents::SetEchoToStderr(bool echo) {
    // Replaces the whole mask, so an earlier choice made with SetEchoKinds is lost.
    echoKinds = echo ? kAllLogKinds : 0;
}

void LogEvents::SetEchoKinds(LogKinds kinds) {
    echoKinds = kinds;
}

bool LogEvents::Echoes(LogType type) {
    // Warning is 2, so its bit is 4: a mask of 3 echoes only Error and Assert.
    return (echoKinds & LogKind(type)) != 0;
}

void LogEvents::Raise(const std::string& condition, const std::string& stack, LogType type) {
    if (Echoes(type)) std::fprintf(stderr, "%s: %s\n", LogTypeName(type), condition.c_str());
    // Copy out under the lock so a listener may subscribe or log without deadlocking.
    std::vector<LogListener> listeners;
    {
        std::lock_guard lock(ListenerMutex());
        for (const auto& [id, l] : Listeners())
            listeners.push_back(l);
    }
    for (const auto& l : listeners)
        l(condition, stack, type);
}

}  // namespace engine
