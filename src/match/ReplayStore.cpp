/*
 * Writes each match recording to a numbered file whose name carries its outcome, then trims the
 * folder. The names are the only index on disk: List reads the number and the outcome back from
 * them, so NameFor and List have to change together. Within a run, matches_ remembers which number
 * and file a match got, so a second Keep reuses the number.
 */
#include "match/ReplayStore.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/TextFile.h"
#include "progress/SaveManager.h"
#include "support/Debug.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is tested first, as the subtraction would wrap round for a shorter text.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string ReplayStore::NameFor(const MatchRecording& recording, int number) {
    const MatchSettings& s = recording.opening.settings;
    char digits[16];
    // Four digits is a minimum, not a limit: 12 gives 0012, while 12345 keeps all five.
    std::snprintf(digits, sizeof digits, "%04d", number);
    std::string name = std::string(digits) + "-" + Lower(GameModeName(s.gameMode));
    if (s.LoadedLevel()) name += "-" + std::to_string(s.overrideLevel);
    if (s.TimedMode()) name += "-timed";
    name += s.darkWorld ? "-dark" : "-light";
    if (recording.won) name += "-won";
    if (recording.bestFloor) name += "-best";
    if (!recording.error.empty()) name += "-error";
    return name + EXTENSION;
}

std::vector<ReplayStore::Kept> ReplayStore::List() const {
    std::vector<Kept> kept;
    std::error_code ec;
    // With an error code instead of an exception, a folder that does not exist yet simply gives an
    // empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!EndsWith(name, EXTENSION) || name.empty() || !std::isdigit(name.front())) continue;
        const std::string stem = name.substr(0, name.size() - std::string(EXTENSION).size());
        Kept k;
        // atoi stops at the first dash, so 0012-ranked-light gives 12.
        k.number = std::atoi(name.c_str());
        // An outcome may be last or followed by another, as in 0012-ranked-light-won-error.
        // NameFor always appends -error last, so that one needs no search in the middle.
        k.worthKeeping = EndsWith(stem, "-won") || EndsWith(stem, "-best") ||
                         EndsWith(stem, "-error") || stem.find("-won-") != std::string::npos ||
                         stem.find("-best-") != std::string::npos;
        k.file = entry.path();
        kept.push_back(std::move(k));
    }
    // Sorted by number, since as text 10000 would come before 9999 and be dropped as older.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.number != b.number ? a.number < b.number : a.file < b.file;
    });
    return kept;
}

int ReplayStore::NextNumber() const {
    int highest = 0;
    for (const Kept& k : List())
        highest = std::max(highest, k.number);
    // Numbers given out in this run count even when their files are gone: with 12 the highest on
    // disk and 15 in matches_, the next is 16.
    for (const auto& [match, k] : matches_)
        highest = std::max(highest, k.number);
    return highest + 1;
}

void ReplayStore::Keep(const MatchRecording& recording, int match) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    auto known = matches_.find(match);
    const int number = known != matches_.end() ? known->second.number : NextNumber();
    const std::filesystem::path file = dir_ / NameFor(recording, number);
    std::string error;
    // The new file is written before the earlier one is removed, so a failed write leaves the
    // earlier recording and its entry untouched.
    if (!engine::TextFile::Write(file, recording.Text(), error)) {
        Debug::LogWarning("The recording of this match could not be kept: " + error);
        return;
    }
    // The name changes when the outcome does, for instance from -error to -won-error, and the old
    // file would stay beside the new one. With the same name it has just been overwritten.
    if (known != matches_.end() && known->second.file != file) {
        std::filesystem::remove(known->second.file, ec);
    }
    matches_[match] = {number, true, file};
    if (!recording.error.empty() && errorsReported_.insert(match).second) {
        Debug::Log("The recording of this match, with its error, is kept as " + file.string());
    }
    DropOld();
}

void ReplayStore::DropOld() {
    const bool dropKept = SaveManager::GetInt(DROP_KEPT_KEY) == 1;
    std::vector<Kept> droppable;
    for (Kept& k : List()) {
        if (dropKept || !k.worthKeeping) droppable.push_back(std::move(k));
    }
    std::error_code ec;
    // Written as a sum because size() - KEEP would wrap below 20. With 23 droppable files the
    // oldest three go. Files worth keeping are not among the 20 unless dropKept is set.
    for (size_t i = 0; i + KEEP < droppable.size(); ++i)
        std::filesystem::remove(droppable[i].file, ec);
}
