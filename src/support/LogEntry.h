#pragma once

#include <string>

#include "engine/Log.h"

// One captured log message.
class LogEntry {
  public:
    LogEntry(engine::LogType type, const std::string& condition, std::string stack,
             std::string stamp);

    engine::LogType logType;
    // "Kind: message".
    std::string logCondition;
    std::string logStack;
    // Real seconds since start, as text.
    std::string timeStamp;
    bool showStack = false;

    bool IsLog() const { return logType == engine::LogType::Log; }
    bool IsWarning() const { return logType == engine::LogType::Warning; }
    bool IsError() const;
};
