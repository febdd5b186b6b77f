/*
 * Builds a log entry by putting the message's kind in front of its text, and counts errors,
 * asserts and exceptions alike as errors.
 */
#include "support/LogEntry.h"

#include <fmt/format.h>

LogEntry::LogEntry(engine::LogType type, const std::string& condition, std::string stack,
                   std::string stamp)
    : logType(type),
      logCondition(fmt::format("{0}: {1}", engine::LogTypeName(type), condition)),
      logStack(std::move(stack)),
      timeStamp(std::move(stamp)) {}

bool LogEntry::IsError() const {
    return logType == engine::LogType::Error || logType == engine::LogType::Assert ||
           logType == engine::LogType::Exception;
}
