#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "match/MatchReplays.h"

// While it lives, the recordings of the run's matches come here; it keeps the last.
class LastRecording : public MatchReplays::Shelf {
  public:
    LastRecording() { MatchReplays::SetShelf(this); }
    ~LastRecording() override { MatchReplays::SetShelf(nullptr); }
    LastRecording(const LastRecording&) = delete;
    LastRecording& operator=(const LastRecording&) = delete;

    void Keep(const MatchRecording& recording, int) override { text_ = recording.Text(); }

    const std::optional<std::string>& text() const { return text_; }
    // Writes the last recording; with none, writes nothing. False, with why, when it cannot.
    bool WriteTo(const std::filesystem::path& file, std::string& error) const;

  private:
    std::optional<std::string> text_;
};
