#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/TextMesh.h"
#include "support/LogEntry.h"
#include "support/Singleton.h"

// Keeps the last distinct log messages of the whole run and shows the first error on
// screen. Messages may arrive on any thread; the screen is only touched in Update.
class ErrorHandler : public PersistentSingleton<ErrorHandler> {
  public:
    static constexpr int maxLogQueueSize = 100;

    engine::Ref<engine::TextMesh> debugText;
    bool errorOccurred = false;

    // Where time stamps come from: real seconds since start by default. Any thread may
    // call it.
    void SetRealTimeSource(std::function<double()> realTime);

    // Oldest first; a copy taken under the lock.
    std::vector<LogEntry> logEntries() const;

    void LogCallback(const std::string& condition, const std::string& stackTrace,
                     engine::LogType type);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Shared with the log listener, which may still be running on another thread while
    // this component goes away.
    struct Capture {
        std::mutex lock;
        std::vector<LogEntry> entries;
        std::optional<std::string> pendingReport;
        std::function<double()> clock;
        void Add(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    };

    void ShowPendingReport();

    std::shared_ptr<Capture> capture_ = std::make_shared<Capture>();
    int listener_ = 0;
};
