/*
 * Collects log messages from whichever thread raises them and shows the first error from the frame
 * update. Awake builds a hidden label, then subscribes a listener that feeds a mutex-guarded
 * Capture. Add keeps the history and parks an error report, which Update takes out and puts on the
 * label.
 */
#include "support/ErrorHandler.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

namespace {

// Set during static initialisation, so time runs from about process start and not from the first
// message.
const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

double SecondsSinceStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

bool IsErrorKind(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Assert ||
           type == engine::LogType::Exception;
}

// Hidden messages still enter the history; they just raise no report.
bool IsHidden(const std::string& condition) {
    return condition.starts_with("<RI.Hid>") ||
           condition.find("The profiler has run out of samples") != std::string::npos;
}

}  // namespace

// Keeps entries ordered by latest arrival, with no two sharing the same text.
void ErrorHandler::Capture::Add(const std::string& condition, const std::string& stackTrace,
                                engine::LogType type) {
    std::lock_guard guard(lock);
    // The clock runs with the lock held, and the mutex is not recursive, so a custom clock must
    // not call back into this handler.
    const double now = clock ? clock() : SecondsSinceStart();
    LogEntry entry(type, condition, stackTrace, fmt::format("{}", static_cast<float>(now)));
    // An error arriving while a report is still waiting does not replace it, so the earliest one
    // is shown.
    if (!IsHidden(condition) && IsErrorKind(type) && !pendingReport) {
        pendingReport = fmt::format("ERROR type: {0}\n{1}\n\nStack Trace:\n{2}",
                                    engine::LogTypeName(type), condition, stackTrace);
    }
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->logCondition != entry.logCondition) continue;
        // A repeat keeps the first entry's type and stack trace, takes the new time and moves to
        // the end: A, B, A leaves B, A.
        LogEntry existing = std::move(*it);
        existing.timeStamp = entry.timeStamp;
        entries.erase(it);
        entries.push_back(std::move(existing));
        return;
    }
    entries.push_back(std::move(entry));
    // The 101st distinct message pushes out the oldest.
    while (static_cast<int>(entries.size()) > maxLogQueueSize)
        entries.erase(entries.begin());
}

void ErrorHandler::SetRealTimeSource(std::function<double()> realTime) {
    std::lock_guard guard(capture_->lock);
    capture_->clock = std::move(realTime);
}

std::vector<LogEntry> ErrorHandler::logEntries() const {
    std::lock_guard guard(capture_->lock);
    return capture_->entries;
}

void ErrorHandler::LogCallback(const std::string& condition, const std::string& stackTrace,
                               engine::LogType type) {
    capture_->Add(condition, stackTrace, type);
}

void ErrorHandler::Awake() {
    engine::GameObject* textObject = gameObject().engine().CreateObject("debugText", &transform());
    auto* text = textObject->AddComponent<engine::TextMesh>();
    text->alignment = engine::TextAlignment::Left;
    text->fontSize = 16;
    text->wrapWidth = 1200;
    text->color = {1, 0.3f, 0.3f, 1};
    text->sortingOrder = 10000;
    // Over everything, popups included: a player must be able to read and report it.
    text->sortingLayer = "Popup";
    debugText = text;
    textObject->SetActive(false);

    PersistentSingleton<ErrorHandler>::Awake();

    // The listener holds the capture, not this component, so a message raised on another
    // thread while the component is destroyed finds its list still there.
    std::shared_ptr<Capture> capture = capture_;
    listener_ = engine::LogEvents::Subscribe(
        [capture](const std::string& condition, const std::string& stack, engine::LogType type) {
            capture->Add(condition, stack, type);
        });
}

void ErrorHandler::Update() {
    ShowPendingReport();
}

// The report is moved out under the lock and the label is touched after its release, so logging
// threads do not wait on screen work. Once an error has been shown, later reports are taken and
// dropped.
void ErrorHandler::ShowPendingReport() {
    std::optional<std::string> report;
    {
        std::lock_guard guard(capture_->lock);
        report = std::exchange(capture_->pendingReport, std::nullopt);
    }
    if (!report || errorOccurred || !debugText) return;
    debugText->text += "\n" + *report;
    debugText->gameObject().SetActive(true);
    errorOccurred = true;
}

void ErrorHandler::OnDestroy() {
    // Zero means not subscribed, as when Awake has not run.
    if (listener_ != 0) engine::LogEvents::Unsubscribe(listener_);
    listener_ = 0;
}
