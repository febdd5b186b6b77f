#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "match/MatchReplays.h"

// The folder of recorded matches in the data directory. It holds the last KEEP recordings,
// dropping the oldest; a recording worth keeping (a won ranked match, a best endless floor,
// a match during which the game logged an error) is never dropped unless the stored value
// DROP_KEPT_KEY is 1, and then it counts like any other. Each name tells what it holds:
// 0012-ranked-light-won.replay, 0013-level-7-light-error.replay.
class ReplayStore : public MatchReplays::Shelf {
  public:
    static constexpr int KEEP = 20;
    static constexpr const char* DROP_KEPT_KEY = "dropKeptReplays";
    static constexpr const char* EXTENSION = ".replay";

    explicit ReplayStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // Writes the recording; a second Keep of the same match replaces the first.
    void Keep(const MatchRecording& recording, int match) override;

    static std::string NameFor(const MatchRecording& recording, int number);
    const std::filesystem::path& dir() const { return dir_; }

  private:
    struct Kept {
        int number = 0;
        bool worthKeeping = false;
        std::filesystem::path file;
    };
    std::vector<Kept> List() const;
    int NextNumber() const;
    void DropOld();

    std::filesystem::path dir_;
    // This run's matches: their number and their file.
    std::map<int, Kept> matches_;
    std::set<int> errorsReported_;
};
