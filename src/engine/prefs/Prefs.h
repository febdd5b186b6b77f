#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/prefs/ItemStorage.h"
#include "engine/prefs/StoreLock.h"

namespace engine {

// What a stored key holds.
enum class PrefKind { None, Int, Float, String };

// The stored preferences: integers, floats and strings by key. A key holds one value of one
// type; setting it with another type replaces it.
//
// A file-backed store keeps everything in one JSON document:
//   {"version": 1, "values": {"volume": {"float": 0.4}, "rank": {"int": 3},
//                             "name": {"string": "abc"}}}
// A float that is not finite is written as the string "nan", "inf" or "-inf".
// Each write replaces the whole file atomically, so a crash leaves the old or the new content.
// A symlinked file is followed: the write replaces its target and keeps that file's mode.
// A file that cannot be read or parsed, or is larger than MAX_FILE_BYTES, is renamed to
// "<name>.corrupt-<time>" and the store starts empty. A malformed entry in an otherwise sound
// file is dropped with a warning and the rest kept; a copy of the file as it was goes to such a
// name first.
// Nothing is ever deleted but the store's own temporary files.
//
// A store over an ItemStorage (a browser's local storage) keeps the same document in one item
// and follows the same rules: an unusable item is copied to "<item>.corrupt-<time>" and
// removed, a malformed entry dropped after such a copy. Nothing there stops two instances
// (two tabs) from using one item at once, so each write merges: it reads the item again, keeps
// what the other instance saved, and puts over it only the keys this one changed since its
// last write. Each key goes to whichever instance saved it last; neither loses the other's
// other keys.
class Prefs {
  public:
    // No real store comes near this; a file above it is not the game's.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1024 * 1024;

    static std::unique_ptr<Prefs> InMemory();
    // For a file no other process uses while this store is open, such as a test's.
    static std::unique_ptr<Prefs> OpenFile(std::filesystem::path file);
    // The game's way in: claims the file for this process while the store lives (StoreLock),
    // then removes the temporary files that a save cut short left behind. Empty when another
    // process holds the file. A claim that fails for another reason is logged and the store
    // opens unclaimed, no worse off than before there were claims.
    static std::unique_ptr<Prefs> OpenClaimed(std::filesystem::path file);
    // The document lives in the item named `item` of `storage`.
    static std::unique_ptr<Prefs> OpenItem(std::unique_ptr<ItemStorage> storage, std::string item);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    void SetInt(const std::string& key, int value);
    // A float key reads as its value truncated toward zero, clamped to the int range.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetString(const std::string& key, const std::string& value);
    // A number key reads as the fallback.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;

    bool HasKey(const std::string& key) const;
    // None when the key is absent.
    PrefKind KindOf(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when anything changed since the last attempt. A failed write is logged
    // and the values stay in memory; the next change makes it try again.
    void Flush();
    // Flush, but at most once every WRITE_INTERVAL seconds of `now` (any clock that only
    // goes forward): values that change every frame cost one write a second, not sixty.
    // A change after a quiet spell is written at once.
    static constexpr double WRITE_INTERVAL = 1.0;
    void FlushIfDue(double now);
    // Whether memory holds changes that are not on disk.
    bool dirty() const { return dirty_; }
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;
    // Every stored value, by key.
    const Values& values() const { return values_; }
    // The store holds these values and no others.
    void ReplaceAll(Values values);

    // Reads a stored document. Returns why the whole document is unusable, or empty; an
    // entry that is malformed is left out, and why goes into `faults` when one is given.
    static std::string ParseDocument(const std::string& text, Values& values,
                                     std::vector<std::string>* faults = nullptr);
    // The document that stores `values`, as ParseDocument reads it back.
    static std::string Document(const Values& values);

    // Empty for an in-memory store and one over an ItemStorage.
    std::filesystem::path file() const { return file_; }
    // Empty but for a store over an ItemStorage.
    const std::string& item() const { return item_; }
    // Where the values are written: the file, or the file a symlink there leads to.
    std::filesystem::path target() const { return target_; }

  private:
    explicit Prefs(std::filesystem::path file);
    void Put(const std::string& key, Value value);
    void Touch(const std::string& key);
    // "file PATH" or "item NAME", for messages.
    std::string Where() const;
    void Adopt(const std::string& text);
    void RemoveStaleTemporaries();
    void Load();
    // ".corrupt-<time>", and "-<n>" after it for the n-th name tried in one second.
    static std::string AsideSuffix(int n);
    std::filesystem::path AsideName(int n) const;
    void MoveAside(const std::string& reason);
    bool CopyAside(const std::string& text, std::filesystem::path& aside, std::string& error);
    void DropMalformed(const std::string& text, const std::vector<std::string>& faults);
    void Write();
    // The same steps over an ItemStorage.
    void LoadItem();
    void MoveItemAside(const std::string* text, const std::string& reason);
    bool CopyItemAside(const std::string& text, std::string& aside, std::string& error);
    void WriteItem();

    // First, so it is released last, after the destructor's final write.
    std::unique_ptr<StoreLock> claim_;
    std::filesystem::path file_;
    std::filesystem::path target_;
    std::unique_ptr<ItemStorage> storage_;
    std::string item_;
    Values values_;
    // The keys set or deleted since the last write: what a merging write puts over the stored
    // document.
    std::set<std::string> touched_;
    bool dirty_ = false;
    bool changedSinceAttempt_ = false;
    bool attempted_ = false;
    double lastAttemptAt_ = 0;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
};

}  // namespace engine
