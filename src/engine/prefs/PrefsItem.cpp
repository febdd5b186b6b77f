// The steps of a store whose document lives in an ItemStorage item rather than a file.
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

namespace engine {

void Prefs::LoadItem() {
    ItemStorage::Item stored;
    std::string error;
    if (!storage_->Get(item_, stored, error))
        return MoveItemAside(nullptr, "cannot be read: " + error);
    if (!stored.found) return;
    // Checked before parsing, as for a file: no store of ours grows so large.
    if (stored.text.size() > MAX_FILE_BYTES) {
        return MoveItemAside(
            &stored.text, "holds " + std::to_string(stored.text.size()) + " bytes, more than the " +
                              std::to_string(MAX_FILE_BYTES) + " a preferences file may");
    }
    Adopt(stored.text);
}

void Prefs::MoveItemAside(const std::string* text, const std::string& reason) {
    std::string aside;
    std::string error = "its content cannot be read";
    if (!text || !CopyItemAside(*text, aside, error)) {
        // Writing now would replace the only copy of whatever the item held.
        writeBlocked_ = true;
        LogEvents::Raise("preferences " + Where() + " " + reason +
                             "; it could not be moved aside (" + error +
                             "), so changes will not be saved",
                         "", LogType::Error);
        return;
    }
    // The copy is safe; an item that stays is replaced by the next save anyway.
    if (!storage_->Remove(item_, error)) {
        LogEvents::Raise("cannot remove preferences " + Where() + ": " + error, "",
                         LogType::Warning);
    }
    LogEvents::Raise(
        "preferences " + Where() + " " + reason + "; moved it to " + aside + " and started empty",
        "", LogType::Error);
}

bool Prefs::CopyItemAside(const std::string& text, std::string& aside, std::string& error) {
    for (int n = 0; n <= 1000; ++n) {
        const std::string candidate = item_ + AsideSuffix(n);
        ItemStorage::Item existing;
        if (!storage_->Get(candidate, existing, error)) return false;
        // An earlier copy is never overwritten.
        if (existing.found) continue;
        if (!storage_->Set(candidate, text, error)) return false;
        aside = candidate;
        return true;
    }
    error = "every name for a copy is taken";
    return false;
}

void Prefs::WriteItem() {
    auto fail = [this](const std::string& why) {
        LogEvents::Raise("cannot save preferences to " + Where() + ": " + why, "", LogType::Error);
    };
    if (writeBlocked_) return fail("the unreadable item there could not be moved aside");

    // Another instance may have saved since this one last did: its values stay, and only what
    // this one changed goes over them.
    ItemStorage::Item stored;
    std::string error;
    Values merged;
    if (storage_->Get(item_, stored, error) && stored.found &&
        stored.text.size() <= MAX_FILE_BYTES && ParseDocument(stored.text, merged).empty()) {
        for (const auto& key : touched_) {
            const auto mine = values_.find(key);
            if (mine == values_.end()) {
                merged.erase(key);
            } else {
                merged[key] = mine->second;
            }
        }
    } else {
        merged = values_;
    }

    const std::string text = Document(merged);
    if (text.size() > MAX_FILE_BYTES) {
        return fail("the values take " + std::to_string(text.size()) + " bytes, more than the " +
                    std::to_string(MAX_FILE_BYTES) + " a preferences file may");
    }
    values_ = std::move(merged);
    if (!storage_->Set(item_, text, error)) return fail(error);
    dirty_ = false;
    touched_.clear();
}

}  // namespace engine
