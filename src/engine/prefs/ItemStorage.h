#pragma once

#include <string>

namespace engine {

// A place that keeps named text items, each replaced whole by a write: a browser's local
// storage is one. A Prefs store opened over one keeps its document in one item, and a document
// it sets aside in another item beside it.
class ItemStorage {
  public:
    virtual ~ItemStorage() = default;

    struct Item {
        bool found = false;
        std::string text;
    };
    // False, with why, when the storage cannot be read at all.
    virtual bool Get(const std::string& name, Item& item, std::string& error) const = 0;
    // False, with why, when the write is refused (a full quota); the item is then unchanged.
    virtual bool Set(const std::string& name, const std::string& text, std::string& error) = 0;
    virtual bool Remove(const std::string& name, std::string& error) = 0;
};

}  // namespace engine
