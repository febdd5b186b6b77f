/*
 * Checks how log messages become entries in a bounded list and how the first error becomes a
 * report on screen. Messages enter through Debug or engine::LogEvents, from one thread or several,
 * and can be read from the list straight away. The on-screen text changes only when a frame is
 * stepped, so the tests log, step and then look at debugText. Time stamps come from a clock the
 * fixture controls.
 */
#include "support/ErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "../engine/EngineFixture.h"
#include "support/Debug.h"

namespace {

TEST(LogEntryTest, KindsAndCondition) {
    struct Case {
        engine::LogType type;
        std::string condition;
        bool isLog, isWarning, isError;
    };
    // Errors, asserts and exceptions all count as errors, and each type matches exactly one of the
    // three predicates.
    const std::vector<Case> cases = {
        {engine::LogType::Error, "Error: x", false, false, true},
        {engine::LogType::Assert, "Assert: x", false, false, true},
        {engine::LogType::Warning, "Warning: x", false, true, false},
        {engine::LogType::Log, "Log: x", true, false, false},
        {engine::LogType::Exception, "Exception: x", false, false, true},
    };
    for (const Case& c : cases) {
        const LogEntry entry(c.type, "x", "stack", "1.5");
        EXPECT_EQ(entry.logCondition, c.condition);
        EXPECT_EQ(entry.logStack, "stack");
        EXPECT_EQ(entry.timeStamp, "1.5");
        EXPECT_FALSE(entry.showStack);
        EXPECT_EQ(entry.IsLog(), c.isLog) << c.condition;
        EXPECT_EQ(entry.IsWarning(), c.isWarning) << c.condition;
        EXPECT_EQ(entry.IsError(), c.isError) << c.condition;
    }
}

class ErrorHandlerTest : public EngineFixture {
  protected:
    ErrorHandlerTest() {
        // The lambda reads the member through this at each call, so a test moves the clock just by
        // assigning now. The members are initialised before this body runs, so handler is already
        // set.
        handler->SetRealTimeSource([this] { return now; });
    }

    // Joins the conditions in list order, oldest first, each closed by a semicolon, so one
    // comparison checks content, order and count.
    std::string Conditions() const {
        std::string out;
        for (const LogEntry& e : handler->logEntries())
            out += e.logCondition + ";";
        return out;
    }
    // Looks at the whole parent chain, so a text under an inactive parent counts as hidden.
    bool Shown() const { return handler->debugText->gameObject().activeInHierarchy(); }

    double now = 0;
    // The base fixture, with its engine, is constructed before this member, so the instance is
    // requested while an engine exists.
    ErrorHandler* handler = ErrorHandler::Instance();
};

TEST_F(ErrorHandlerTest, StartsWithAHiddenEmptyReport) {
    ASSERT_TRUE(handler->debugText);
    EXPECT_EQ(handler->debugText->gameObject().name, "debugText");
    EXPECT_EQ(handler->debugText->transform().parent(), &handler->transform());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(handler->errorOccurred);
    EXPECT_TRUE(handler->gameObject().persistent());
}

TEST_F(ErrorHandlerTest, TheSameWarningLeavesOneNewestEntry) {
    Debug::LogWarning("careful");
    Debug::Log("something else");
    for (int i = 1; i <= 150; ++i) {
        // The clock moves with each repeat, ending at 0.25 * 150 = 37.5, so the time stamp tells
        // which repeat the entry stands for.
        now = 0.25 * i;
        Debug::LogWarning("careful");
    }
    const std::vector<LogEntry> entries = handler->logEntries();
    // 151 equal warnings leave one entry. It also moves behind the log line that came after the
    // first warning, as the order below shows.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].logCondition, "Log: something else");
    EXPECT_EQ(entries[1].logCondition, "Warning: careful");
    EXPECT_EQ(entries[1].timeStamp, "37.5");
    EXPECT_TRUE(entries[1].IsWarning());
}

TEST_F(ErrorHandlerTest, KeepsTheNewestHundredDistinctMessages) {
    for (int i = 0; i < 101; ++i)
        Debug::Log("line {}", i);
    const std::vector<LogEntry> entries = handler->logEntries();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().logCondition, "Log: line 1");
    EXPECT_EQ(entries.back().logCondition, "Log: line 100");
}

TEST_F(ErrorHandlerTest, TheFirstErrorIsReportedOnScreenAndLaterOnesAreNot) {
    engine::LogEvents::Raise("boom", "at Board.Setup", engine::LogType::Exception);
    EXPECT_FALSE(Shown()) << "the screen is only touched in the frame";
    Frames(1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(handler->errorOccurred);
    const std::string report = "\nERROR type: Exception\nboom\n\nStack Trace:\nat Board.Setup";
    EXPECT_EQ(handler->debugText->text, report);

    engine::LogEvents::Raise("second boom", "elsewhere", engine::LogType::Exception);
    Debug::LogError("an error");
    Frames(1);
    // The report keeps the first error, since later ones are often only its consequences; they are
    // still listed below.
    EXPECT_EQ(handler->debugText->text, report);
    EXPECT_EQ(Conditions(), "Exception: boom;Exception: second boom;Error: an error;");
}

TEST_F(ErrorHandlerTest, WarningsAndLogLinesAreNeverReported) {
    Debug::LogWarning("careful");
    Debug::Log("fine");
    Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(handler->errorOccurred);
}

TEST_F(ErrorHandlerTest, HiddenErrorsAreListedButNeverShown) {
    // The second text has its marker phrase after a prefix, so a match at the start of the message
    // alone would not hide it.
    for (const std::string& text :
         {std::string("<RI.Hid> quiet"), std::string("x: The profiler has run out of samples")}) {
        Debug::LogError(text);
        Frames(1);
        EXPECT_FALSE(Shown()) << text;
    }
    EXPECT_EQ(Conditions(), "Error: <RI.Hid> quiet;Error: x: The profiler has run out of samples;");

    // They do not use up the report either.
    engine::LogEvents::Raise("real", "", engine::LogType::Assert);
    Frames(1);
    EXPECT_TRUE(Shown());
    // An empty stack still gets its heading, with nothing after it.
    EXPECT_EQ(handler->debugText->text, "\nERROR type: Assert\nreal\n\nStack Trace:\n");
}

// Without the fixture: its own log recorder is not meant for several threads.
TEST(ErrorHandlerThreadTest, MessagesFromOtherThreadsAreListedAndReportedInTheFrame) {
    engine::LogEvents::SetEchoToStderr(false);
    engine::Engine engine;
    ErrorHandler* handler = ErrorHandler::Instance();
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        // The worker number is captured by value, because the loop variable changes and ends while
        // the threads run.
        workers.emplace_back([w] {
            for (int i = 0; i < 40; ++i)
                Debug::Log("worker {} line {}", w, i);
            if (w == 2) Debug::LogError("worker failed");
        });
    }
    // Joining first means that all messages are in before the list is read, so the count below
    // does not depend on timing.
    for (std::thread& worker : workers)
        worker.join();
    // 4 * 40 lines and one error make 161 distinct messages, cut to the newest 100.
    EXPECT_EQ(handler->logEntries().size(), 100u);
    EXPECT_FALSE(handler->debugText->gameObject().activeSelf());
    engine.Step(1.0f / 60);
    ASSERT_TRUE(handler->debugText->gameObject().activeSelf());
    // Up to 120 lines from the other workers can follow the error and push it out of the list, so
    // the report must not depend on its entry still being there.
    EXPECT_EQ(handler->debugText->text, "\nERROR type: Error\nworker failed\n\nStack Trace:\n");
}

}  // namespace
