#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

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
// A file that cannot be read or parsed is renamed to "<name>.corrupt-<time>" and the store
// starts empty; nothing is ever deleted.
class Prefs {
  public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    static std::unique_ptr<Prefs> InMemory();
    static std::unique_ptr<Prefs> OpenFile(std::filesystem::path file);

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
    // Whether memory holds changes that are not on disk.
    bool dirty() const { return dirty_; }
    // Empty for an in-memory store.
    std::filesystem::path file() const { return file_; }

    // Reads the text of a stored document into `values`. Returns why it is not one, or
    // empty when it is; `values` is left alone then.
    static std::string ParseDocument(const std::string& text, Values& values);
    // The text the file holds for `values`.
    static std::string Document(const Values& values);

  private:
    explicit Prefs(std::filesystem::path file);
    void Put(const std::string& key, Value value);
    void Load();
    void MoveAside(const std::string& reason);
    void Write();

    std::filesystem::path file_;
    Values values_;
    bool dirty_ = false;
    bool changedSinceAttempt_ = false;
    // Set when an unreadable file could not be moved aside: writing would destroy it.
    bool writeBlocked_ = false;
};

}  // namespace engine
