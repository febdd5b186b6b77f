/*
 * Gives tests an engine that they step by hand, in frames or seconds, and a list of log lines to
 * search by exact text.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

// Boots an engine with an in-memory store and records every log line.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        engine::LogEvents::SetEchoToStderr(false);
        // Subscribing happens after the engine member is built, so lines from its construction are
        // not recorded. The callback holds this, hence the unsubscribe in the destructor.
        listener_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                logged.push_back({type, text});
            });
    }
    ~EngineFixture() override { engine::LogEvents::Unsubscribe(listener_); }

    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }
    // Adding a half rounds to the nearest frame: 0.1 seconds gives 6.5, cut to 6.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    bool Logged(const std::string& text) const {
        for (const auto& [type, line] : logged) {
            if (line == text) return true;
        }
        return false;
    }

    engine::Engine engine;
    std::vector<std::pair<engine::LogType, std::string>> logged;

  private:
    int listener_ = 0;
};
