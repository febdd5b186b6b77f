/*
 * Turns each log message into one line, appends it under a lock, and hands over everything
 * gathered so far in one batch.
 */
#include "app/cli/LogCollector.h"

#include "app/cli/OutputFormat.h"
#include "engine/Log.h"

LogCollector::LogCollector() {
    engine::LogEvents::SetEchoToStderr(false);
    // Messages may come from any thread, hence the lock.
    subscription_ = engine::LogEvents::Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            std::string line =
                std::string(engine::LogTypeName(type)) + ": " + OutputFormat::OneLine(text);
            std::lock_guard lock(mutex_);
            lines_.push_back(std::move(line));
        });
}

LogCollector::~LogCollector() {
    // The callback captures this object, so the subscription must not outlive it.
    engine::LogEvents::Unsubscribe(subscription_);
}

std::vector<std::string> LogCollector::Take() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> taken;
    // The swap leaves lines_ empty for the next batch.
    taken.swap(lines_);
    return taken;
}
