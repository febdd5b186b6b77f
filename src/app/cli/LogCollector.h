#pragma once

#include <mutex>
#include <string>
#include <vector>

// Keeps every message of the engine's log as "KIND: text" until it is taken, and stops the
// log's echo to standard error, which then carries only the runner's own errors.
class LogCollector {
  public:
    LogCollector();
    ~LogCollector();
    LogCollector(const LogCollector&) = delete;
    LogCollector& operator=(const LogCollector&) = delete;

    // The messages since the previous call, oldest first.
    std::vector<std::string> Take();

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    int subscription_ = 0;
};
