/*
 * Keeps typed values in a map in memory and carries them to and from one JSON document, held in a
 * file or a storage item. Stores opened on either load through Load or LoadItem, which hand the
 * text to Adopt. Setters change only the map and raise flags; Flush or FlushIfDue later calls
 * Write. dirty_ means memory is ahead of the stored document, changedSinceAttempt_ that something
 * changed since the last try, and touched_ names the keys concerned. Content that loading cannot
 * use is set aside before a write may replace it; when that fails, writeBlocked_ stops every later
 * write.
 */
#include "engine/prefs/Prefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/BitCast.h"
#include "engine/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// Document writes this number and ParseDocument accepts no other, so raising it alone would make
// existing files count as unusable and be set aside.
constexpr int FORMAT_VERSION = 1;

void LogError(const std::string& text) {
    LogEvents::Raise(text, "", LogType::Error);
}

void LogWarning(const std::string& text) {
    LogEvents::Raise(text, "", LogType::Warning);
}

// Call it straight after the failed call, before close or unlink can change errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// JSON has no NaN or infinity and the library would write null for them, so they become strings
// that FloatFromJson turns back.
json FloatToJson(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Widening is exact, so the float reads back bit for bit.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& j) {
    // Any JSON number will do, so a hand-edited {"float": 1} reads as 1.0.
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (!j.is_string()) return std::nullopt;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (s == "inf") return std::numeric_limits<float>::infinity();
    if (s == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Why an entry has the wrong shape, or empty when it is sound.
std::string ParseEntry(const json& entry, std::variant<int, float, std::string>& out) {
    // Exactly one member is required, which also makes begin() valid below: {} and {"int": 1,
    // "float": 2} are both refused.
    if (!entry.is_object() || entry.size() != 1) return "is not an object with one typed value";
    const auto it = entry.begin();
    const std::string& type = it.key();
    const json& v = it.value();
    if (type == "int") {
        // A whole number written as 3.0 parses as a float, so it is refused here.
        if (!v.is_number_integer()) return "has an int that is not an integer";
        // The parser keeps non-negative integers as unsigned, and a huge one would turn negative
        // if read as int64_t, so each kind is compared in its own type. 3000000000 takes the first
        // branch, exceeds 2147483647 and is refused; -5 takes the second and passes.
        if (v.is_number_unsigned()
                ? v.get<std::uint64_t>() > INT_MAX
                : (v.get<std::int64_t>() > INT_MAX || v.get<std::int64_t>() < INT_MIN))
            return "has an int out of range";
        out = v.get<int>();
    } else if (type == "float") {
        auto f = FloatFromJson(v);
        if (!f) return "has a float that is not a number";
        out = *f;
    } else if (type == "string") {
        if (!v.is_string()) return "has a string that is not a string";
        out = v.get<std::string>();
    } else {
        return "has an unknown type \"" + type + "\"";
    }
    return {};
}

// Where a chain of symlinks at `file` ends; `file` itself when it is no symlink, or when the
// chain cannot be followed (a loop), so that loading reports why.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
    std::filesystem::path at = file;
    // The system's own limit on a chain of links.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        // Looks at the link itself; status() would follow the whole chain and hide where it leads.
        const auto status = std::filesystem::symlink_status(at, ec);
        // A link to no file yet leads to where the first save creates it.
        if (status.type() == std::filesystem::file_type::not_found) return at;
        if (ec) return file;
        if (!std::filesystem::is_symlink(status)) return at;
        const auto next = std::filesystem::read_symlink(at, ec);
        if (ec) return file;
        // A relative link counts from the directory that holds it, not the working directory:
        // /a/prefs.json leading to ../b/p.json becomes /a/../b/p.json.
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return file;
}

// Whether `name` is what mkstemp makes of "<prefix>XXXXXX", and so one of our temporaries.
bool IsTemporaryName(const std::string& name, const std::string& prefix) {
    // With the prefix "prefs.json.tmp-", "prefs.json.tmp-a1B2c3" passes, while
    // "prefs.json.tmp-old" fails on its length. The length test also keeps the iterator arithmetic
    // below inside the name.
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
}

// In UTC, so the names do not depend on the local time zone. It counts whole seconds, which is why
// AsideSuffix may need a number as well.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Writes all of `text` to a fresh file and makes it durable; false with `error` set on failure.
bool WriteDurably(int fd, const std::string& text, std::string& error) {
    // This function takes over fd on every path: fclose closes it with the stream, and a failed
    // fdopen closes it by hand. Callers must not close it again, only remove the file after a
    // failure.
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        error = "cannot open the temporary file: " + ErrnoText();
        ::close(fd);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!ok) error = "cannot write: " + ErrnoText();
    // fflush must come before fsync, which can only push out what has already left the stdio
    // buffer for the kernel.
    if (ok && std::fflush(f) != 0) {
        ok = false;
        error = "cannot write: " + ErrnoText();
    }
    if (ok && ::fsync(fileno(f)) != 0) {
        ok = false;
        error = "cannot sync: " + ErrnoText();
    }
    // fclose runs even after an earlier failure, to release the descriptor; testing ok second
    // keeps the first error message from being overwritten.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = "cannot close: " + ErrnoText();
    }
    return ok;
}

// A new or renamed file's name lives in its directory, so syncing the file alone does not make the
// name survive a power cut.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        error = "cannot open the directory to sync it: " + ErrnoText();
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = "cannot sync the directory: " + ErrnoText();
    ::close(fd);
    return ok;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::InMemory() {
    return std::unique_ptr<Prefs>(new Prefs({}));
}

std::unique_ptr<Prefs> Prefs::OpenFile(std::filesystem::path file) {
    std::unique_ptr<Prefs> prefs(new Prefs(std::move(file)));
    prefs->Load();
    return prefs;
}

std::unique_ptr<Prefs> Prefs::OpenClaimed(std::filesystem::path file) {
    std::unique_ptr<Prefs> prefs(new Prefs(std::move(file)));
    // The claim is on the target, so two directories that link to one file share it.
    StoreLock::Outcome outcome;
    std::string why;
    // Claimed before Load, because loading may rename the file or write a copy beside it, which
    // must not happen while another instance uses it.
    prefs->claim_ = StoreLock::Take(prefs->target_, outcome, why);
    // The store dropped here has loaded and changed nothing, so its destructor writes nothing.
    if (outcome == StoreLock::Outcome::HeldElsewhere) return nullptr;
    if (outcome == StoreLock::Outcome::Failed) {
        LogError("cannot claim preferences file " + prefs->file_.string() + " (" + why +
                 "); another instance of the game could write over it");
    } else {
        // Only under the claim: without it the temporary could be a running save's.
        prefs->RemoveStaleTemporaries();
    }
    prefs->Load();
    return prefs;
}

// file_ and target_ stay empty, and a non-null storage_ is what sends Adopt, DropMalformed and
// Write down the item path. Both members must be set before LoadItem, which reads through them.
std::unique_ptr<Prefs> Prefs::OpenItem(std::unique_ptr<ItemStorage> storage, std::string item) {
    std::unique_ptr<Prefs> prefs(new Prefs({}));
    prefs->storage_ = std::move(storage);
    prefs->item_ = std::move(item);
    prefs->LoadItem();
    return prefs;
}

// target_ is worked out from file_ because the parameter has been moved from by then, so file_
// must stay declared before target_. Links are followed once, here, and loading, claiming and
// writing all use that one path.
Prefs::Prefs(std::filesystem::path file)
    : file_(std::move(file)), target_(file_.empty() ? file_ : FollowLinks(file_)) {}

// A failed write leaves dirty_ set but changedSinceAttempt_ cleared. Flush goes by the second, so
// it is raised again for one more try.
Prefs::~Prefs() {
    // Last chance for changes whose earlier write failed.
    if (dirty_) changedSinceAttempt_ = true;
    Flush();
}

void Prefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* f = std::get_if<float>(&it->second)) {
        // NaN would fail both range tests below, and casting it to int is undefined.
        if (std::isnan(*f)) return fallback;
        const double d = *f;
        // Casting a float outside the int range is undefined, so the limits are tested first, as
        // doubles, which hold both exactly. 3e9 gives INT_MAX and -2.7 gives -2.
        if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(d);
    }
    return fallback;
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Large integers may be rounded, for a float holds 24 significant bits: 16777217 reads as
    // 16777216.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

bool Prefs::HasKey(const std::string& key) const {
    return values_.contains(key);
}

PrefKind Prefs::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return PrefKind::None;
    if (std::holds_alternative<int>(it->second)) return PrefKind::Int;
    if (std::holds_alternative<float>(it->second)) return PrefKind::Float;
    return PrefKind::String;
}

void Prefs::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing, so it causes no write.
    if (values_.erase(key) == 0) return;
    Touch(key);
    dirty_ = changedSinceAttempt_ = true;
}

void Prefs::DeleteAll() {
    if (values_.empty()) return;
    // The names are recorded before clear() takes them away; a merging write needs them to erase
    // those keys from the stored item.
    for (const auto& entry : values_)
        Touch(entry.first);
    values_.clear();
    dirty_ = changedSinceAttempt_ = true;
}

void Prefs::ReplaceAll(Values values) {
    if (values == values_) return;
    // Only keys that differ are touched, so a merging write leaves the others as another instance
    // saved them. Going from {a:1, b:2, c:3} to {b:2, c:4, d:5} touches a and c here and d in the
    // next loop, but not b.
    for (const auto& [key, value] : values_) {
        const auto it = values.find(key);
        if (it == values.end() || it->second != value) Touch(key);
    }
    for (const auto& entry : values)
        if (!values_.contains(entry.first)) Touch(entry.first);
    values_ = std::move(values);
    dirty_ = changedSinceAttempt_ = true;
}

void Prefs::Put(const std::string& key, Value value) {
    auto it = values_.find(key);
    // The types are compared first because std::get throws on the wrong one, and because replacing
    // int 1 with float 1.0 is a change worth storing.
    if (it != values_.end() && it->second.index() == value.index()) {
        // Bitwise for floats, so a NaN does not count as a change every frame.
        const bool same = std::holds_alternative<float>(value)
                              ? BitCast<std::uint32_t>(std::get<float>(value)) ==
                                    BitCast<std::uint32_t>(std::get<float>(it->second))
                              : value == it->second;
        if (same) return;
    }
    values_[key] = std::move(value);
    Touch(key);
    dirty_ = changedSinceAttempt_ = true;
}

// The names pile up until a write succeeds, so a failed write loses none of them for the next
// merge.
void Prefs::Touch(const std::string& key) {
    touched_.insert(key);
}

std::string Prefs::Where() const {
    return storage_ ? "item " + item_ : "file " + file_.string();
}

void Prefs::Flush() {
    // An in-memory store has nowhere to write, so its changes count as settled at once.
    if (file_.empty() && !storage_) {
        dirty_ = changedSinceAttempt_ = false;
        touched_.clear();
        return;
    }
    if (!changedSinceAttempt_) return;
    // Cleared before the write, so a failure is not retried and logged again at every flush;
    // dirty_ stays set to show that the values are still unsaved.
    changedSinceAttempt_ = false;
    Write();
}

void Prefs::FlushIfDue(double now) {
    if (!changedSinceAttempt_) return;
    // After an attempt at 10.0, a change at 10.5 waits for the first call at 11.0 or later.
    // attempted_ lets the first write through even when the clock starts near zero.
    if (attempted_ && now - lastAttemptAt_ < WRITE_INTERVAL) return;
    attempted_ = true;
    lastAttemptAt_ = now;
    Flush();
}

void Prefs::RemoveStaleTemporaries() {
    std::filesystem::path dir = target_.parent_path();
    // A bare file name has an empty parent path, which cannot be opened as a directory.
    if (dir.empty()) dir = ".";
    const std::string prefix = target_.filename().string() + ".tmp-";
    // Gathered first and removed afterwards, since it is unspecified whether an iterator notices
    // files removed while it runs.
    std::vector<std::filesystem::path> stale;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        // The entry's own type is asked for, so a symlink or directory with such a name is left
        // alone.
        if (IsTemporaryName(it->path().filename().string(), prefix) &&
            it->symlink_status(typeEc).type() == std::filesystem::file_type::regular)
            stale.push_back(it->path());
    }
    for (const auto& path : stale) {
        std::error_code removeEc;
        // A false result without an error means the file was already gone, which needs no message.
        if (std::filesystem::remove(path, removeEc)) {
            LogWarning("removed " + path.string() + ", left by a save that was cut short");
        } else if (removeEc) {
            LogError("cannot remove " + path.string() + ": " + removeEc.message());
        }
    }
}

void Prefs::Load() {
    std::error_code ec;
    const auto status = std::filesystem::status(target_, ec);
    // A missing file is the ordinary first start: the store is empty and may write. Tested before
    // ec, which a missing file can set too.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec) return MoveAside("cannot be examined: " + ec.message());
    if (!std::filesystem::is_regular_file(status)) return MoveAside("is not a regular file");
    // Checked before reading: such a file would cost its size in memory and time at every
    // start, and again at every change.
    const auto size = std::filesystem::file_size(target_, ec);
    if (ec) return MoveAside("cannot be examined: " + ec.message());
    // Exactly 1048576 bytes still load; one more does not.
    if (size > MAX_FILE_BYTES) {
        return MoveAside("holds " + std::to_string(size) + " bytes, more than the " +
                         std::to_string(MAX_FILE_BYTES) + " a preferences file may");
    }

    std::ifstream in(target_, std::ios::binary);
    if (!in) return MoveAside("cannot be opened: " + ErrnoText());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return MoveAside("cannot be read: " + ErrnoText());
    Adopt(text);
}

void Prefs::Adopt(const std::string& text) {
    std::vector<std::string> faults;
    Values loaded;
    // On a fault values_ is left untouched, so the store starts empty. An item is set aside by
    // writing its text under another name, hence the pointer; a file is simply renamed.
    if (const std::string fault = ParseDocument(text, loaded, &faults); !fault.empty()) {
        return storage_ ? MoveItemAside(&text, fault) : MoveAside(fault);
    }
    values_ = std::move(loaded);
    // One bad entry is no reason to lose the good ones.
    if (!faults.empty()) DropMalformed(text, faults);
}

std::string Prefs::ParseDocument(const std::string& text, Values& values,
                                 std::vector<std::string>* faults) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        return std::string("is not valid JSON: ") + e.what();
    }
    if (!doc.is_object()) return "is not a JSON object";
    auto version = doc.find("version");
    // Must be a JSON integer: 1.0 and "1" are both refused.
    if (version == doc.end() || !version->is_number_integer()) return "has no format version";
    if (*version != FORMAT_VERSION) return "has the unknown format version " + version->dump();
    auto stored = doc.find("values");
    if (stored == doc.end() || !stored->is_object()) return "has no values object";

    Values loaded;
    for (const auto& [key, entry] : stored->items()) {
        Value v;
        const std::string fault = ParseEntry(entry, v);
        // A bad entry is skipped whether or not the caller wants to know; WriteItem passes no
        // faults when it merges.
        if (!fault.empty()) {
            if (faults) faults->push_back("key \"" + key + "\" " + fault);
            continue;
        }
        loaded.emplace(key, std::move(v));
    }
    // Assigned only once the whole document has proved usable, so an early return leaves the
    // caller's map as it was.
    values = std::move(loaded);
    return {};
}

std::string Prefs::Document(const Values& values) {
    json stored = json::object();
    for (const auto& [key, value] : values) {
        // A variant holds one type, so one of these three tests matches. The double braces build
        // an object with one member: the int 3 becomes {"int": 3}, the shape ParseEntry expects.
        if (auto* i = std::get_if<int>(&value)) stored[key] = {{"int", *i}};
        if (auto* f = std::get_if<float>(&value)) stored[key] = {{"float", FloatToJson(*f)}};
        if (auto* s = std::get_if<std::string>(&value)) stored[key] = {{"string", *s}};
    }
    const json doc = {{"version", FORMAT_VERSION}, {"values", std::move(stored)}};
    // Bytes that are not UTF-8 become U+FFFD rather than losing the whole write.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void Prefs::DropMalformed(const std::string& text, const std::vector<std::string>& faults) {
    std::string aside;
    std::string error;
    bool copied = false;
    if (storage_) {
        copied = CopyItemAside(text, aside, error);
    } else {
        std::filesystem::path file;
        copied = CopyAside(text, file, error);
        aside = file.string();
    }
    // The good entries are already in values_ and stay readable; only saving stops.
    if (!copied) {
        // The next write would replace the only copy of the dropped entries.
        writeBlocked_ = true;
        for (const auto& fault : faults) {
            LogError("preferences " + Where() + " " + fault +
                     "; no copy of the file could be kept aside (" + error +
                     "), so changes will not be saved");
        }
        return;
    }
    for (const auto& fault : faults) {
        LogWarning("preferences " + Where() + " " + fault +
                   "; dropped it and kept the rest (the document as it was is at " + aside + ")");
    }
    // Rewritten at the next flush, so the next start finds a sound file rather than copying
    // the same entries aside again.
    dirty_ = changedSinceAttempt_ = true;
}

std::string Prefs::AsideSuffix(int n) {
    const std::string base = ".corrupt-" + Timestamp();
    return n == 0 ? base : base + "-" + std::to_string(n);
}

// In the target's own directory, so the rename in MoveAside never has to cross file systems.
std::filesystem::path Prefs::AsideName(int n) const {
    return target_.parent_path() / (target_.filename().string() + AsideSuffix(n));
}

void Prefs::MoveAside(const std::string& reason) {
    std::error_code ec;
    std::filesystem::path aside;
    // rename would silently replace an existing file, so a free name is looked for first. The loop
    // ends at a free name, at an error, or after 1001 taken names.
    for (int n = 0; n <= 1000 && !ec; ++n) {
        auto candidate = AsideName(n);
        if (!std::filesystem::exists(candidate, ec) && !ec) {
            aside = candidate;
            break;
        }
    }
    // When every name is taken there is no other error yet; this one blocks writing below instead
    // of renaming to an empty path.
    if (aside.empty() && !ec) ec = std::make_error_code(std::errc::file_exists);
    if (!ec) std::filesystem::rename(target_, aside, ec);
    if (ec) {
        // Writing now would replace the only copy of whatever the file held.
        writeBlocked_ = true;
        LogError("preferences " + Where() + " " + reason + "; it could not be moved aside (" +
                 ec.message() + "), so changes will not be saved");
        return;
    }
    LogError("preferences " + Where() + " " + reason + "; moved it to " + aside.string() +
             " and started empty");
}

// Copies rather than renames, because a document with a few bad entries stays in use where it is.
bool Prefs::CopyAside(const std::string& text, std::filesystem::path& aside, std::string& error) {
    for (int n = 0; n <= 1000; ++n) {
        const auto candidate = AsideName(n);
        // O_EXCL: an earlier copy is never overwritten.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        // Only a taken name is worth another try; any other error ends the search.
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            error = "cannot create " + candidate.string() + ": " + ErrnoText();
            return false;
        }
        // WriteDurably has closed fd by now, so a failed copy only has its partial file removed.
        if (!WriteDurably(fd, text, error)) {
            ::unlink(candidate.c_str());
            return false;
        }
        aside = candidate;
        return SyncDirectory(candidate.parent_path(), error);
    }
    error = "every name for a copy is taken";
    return false;
}

void Prefs::Write() {
    if (storage_) return WriteItem();
    // Logs and nothing more: dirty_ and touched_ keep their state, so the next change or the
    // destructor tries again with nothing forgotten.
    auto fail = [this](const std::string& why) {
        LogError("cannot save preferences to " + file_.string() + ": " + why);
    };
    if (writeBlocked_) return fail("the unreadable file there could not be moved aside");

    const std::string text = Document(values_);
    // Such a file would be set aside at the next start, every value with it; the one on disk
    // is the better thing to keep.
    if (text.size() > MAX_FILE_BYTES) {
        return fail("the values take " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(MAX_FILE_BYTES) + " a preferences file may");
    }

    // Beside the target, for a rename there replaces the file a symlink leads to, not the link.
    std::filesystem::path dir = target_.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail("cannot create the directory: " + ec.message());

    // A unique temporary name, so two writers never share one half-written file.
    std::string tmpName = (dir / (target_.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp writes its chosen letters over the XXXXXX, so it needs a writable buffer ending in a
    // null.
    std::vector<char> tmp(tmpName.begin(), tmpName.end());
    tmp.push_back('\0');
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail("cannot create a temporary file: " + ErrnoText());
    tmpName = tmp.data();

    // mkstemp makes the file private; a file the player opened to others stays open to them.
    struct stat existing {};
    // Done before the rename, so the file never appears under its real name with the wrong mode.
    // The mask drops the file type bits: 0100644 becomes 0644. When there is no file yet, stat
    // fails and the private mode stays.
    if (::stat(target_.c_str(), &existing) == 0 && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const std::string error = "cannot keep the file's mode: " + ErrnoText();
        ::close(fd);
        ::unlink(tmpName.c_str());
        return fail(error);
    }

    std::string error;
    if (!WriteDurably(fd, text, error)) {
        ::unlink(tmpName.c_str());
        return fail(error);
    }
    // The content is synced before this step; otherwise a crash could leave the real name on a
    // file whose data never reached the disk. Until here, any failure leaves the old file whole.
    if (std::rename(tmpName.c_str(), target_.c_str()) != 0) {
        error = "cannot replace the file: " + ErrnoText();
        ::unlink(tmpName.c_str());
        return fail(error);
    }
    // The new file is in place by now, but its name may not survive a power cut, so a failure here
    // still leaves the store dirty.
    if (!SyncDirectory(dir, error)) return fail(error);
    dirty_ = false;
    touched_.clear();
}

}  // namespace engine
