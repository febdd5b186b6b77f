/*
 * Exercises engine::Prefs when its document lives in a named item of a string storage instead of a
 * file. The stores opened here stand for tabs: each gets its own storage object over one shared
 * map, so what one store flushes is what the next one reads. Between opening and flushing, the
 * tests edit that map, its quota or its readability directly to bring on damage and refusals. The
 * fixture gathers logged errors and warnings, and most outcomes are judged by those together with
 * the raw items left in the map.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/ItemStorage.h"
#include "engine/prefs/Prefs.h"

namespace {

// Behaves as a browser's local storage does: one string map for the whole site, shared by
// every tab, with a quota on all of it that refuses a write whole.
struct SiteStorage {
    // Tests read and replace this map directly, which bypasses the quota check that lies in
    // TabStorage::Set.
    std::map<std::string, std::string> items;
    std::size_t quota = 5 * 1024 * 1024;
    bool readable = true;
};

class TabStorage : public engine::ItemStorage {
  public:
    // Ownership is shared with the fixture, so the items outlive a closed tab and are there for
    // the next one.
    explicit TabStorage(std::shared_ptr<SiteStorage> site) : site_(std::move(site)) {}

    // A missing item is a success with a default Item; false means the storage itself could not be
    // read. The store can thus tell "nothing saved yet" from "cannot look".
    bool Get(const std::string& name, Item& item, std::string& error) const override {
        if (!site_->readable) {
            error = "SecurityError: the storage is disabled";
            return false;
        }
        const auto it = site_->items.find(name);
        item = it == site_->items.end() ? Item{} : Item{true, it->second};
        return true;
    }
    bool Set(const std::string& name, const std::string& text, std::string& error) override {
        // Names count towards the quota as well as texts. The item's own old text is skipped in
        // the loop because the write replaces it: changing "ab" from "xxx" to "yyyy" costs 2 + 4 =
        // 6, not 11.
        std::size_t used = name.size() + text.size();
        for (const auto& [key, value] : site_->items)
            if (key != name) used += key.size() + value.size();
        // Checked before the assignment, so a refused write leaves the old text whole. A total
        // equal to the quota is still accepted.
        if (used > site_->quota) {
            error = "QuotaExceededError: the quota has been exceeded";
            return false;
        }
        site_->items[name] = text;
        return true;
    }
    // Removing an absent name also succeeds, and neither the quota nor the readable flag has a say
    // here.
    bool Remove(const std::string& name, std::string&) override {
        site_->items.erase(name);
        return true;
    }

  private:
    std::shared_ptr<SiteStorage> site_;
};

constexpr const char* ITEM = "torvane.prefs";

class PrefsItemTest : public ::testing::Test {
  protected:
    PrefsItemTest() {
        engine::LogEvents::SetEchoToStderr(false);
        // The listener captures this fixture and appends to its vectors, so it must be
        // unsubscribed before they are destroyed; the destructor body runs early enough for that.
        listener_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
                if (type == engine::LogType::Warning) warnings.push_back(text);
            });
    }
    ~PrefsItemTest() override { engine::LogEvents::Unsubscribe(listener_); }

    // One more tab of the site.
    std::unique_ptr<engine::Prefs> Open() {
        return engine::Prefs::OpenItem(std::make_unique<TabStorage>(site), ITEM);
    }
    // The names come out sorted, as the map is ordered; that is name order, not necessarily the
    // order in which the items were set aside.
    std::vector<std::string> AsideItems() const {
        std::vector<std::string> names;
        for (const auto& entry : site->items)
            if (entry.first.starts_with(std::string(ITEM) + ".corrupt-"))
                names.push_back(entry.first);
        return names;
    }

    std::shared_ptr<SiteStorage> site = std::make_shared<SiteStorage>();
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

TEST_F(PrefsItemTest, ValuesSurviveReopeningAsTheDocumentAFileHolds) {
    auto prefs = Open();
    EXPECT_TRUE(prefs->file().empty());
    EXPECT_EQ(prefs->item(), ITEM);
    prefs->SetInt("rank", 3);
    prefs->SetFloat("volume", 0.4f);
    prefs->SetString("levelsCompleted", "1,2");
    prefs->Flush();
    EXPECT_FALSE(prefs->dirty());
    // Compares the raw text, so the item must hold exactly the serialised document with nothing
    // wrapped around it.
    EXPECT_EQ(site->items.at(ITEM), engine::Prefs::Document(prefs->values()));

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("rank"), 3);
    EXPECT_EQ(reopened->GetFloat("volume"), 0.4f);
    EXPECT_EQ(reopened->GetString("levelsCompleted"), "1,2");
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefsItemTest, AnUnusableItemIsMovedAsideAndTheStoreStartsEmpty) {
    // Well-formed JSON whose string value alone is MAX_FILE_BYTES long; the text around it takes
    // the whole over the limit.
    const std::string tooLarge = std::string(R"({"version": 1, "values": {"s": {"string": ")") +
                                 std::string(engine::Prefs::MAX_FILE_BYTES, 'x') + R"("}}})";
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c :
         {Case{"Truncated", R"({"version": 1, "values": {"a": {"int": 5}, "b)"}, Case{"Empty", ""},
          Case{"NotAnObject", "[1, 2, 3]"}, Case{"LaterVersion", R"({"version": 2, "values": {}})"},
          Case{"TooLarge", tooLarge}}) {
        SCOPED_TRACE(c.name);
        // Replacing the whole map also drops the aside item of the previous case, which the count
        // of one below relies on.
        site->items = {{ITEM, c.text}};
        errors.clear();

        auto prefs = Open();
        EXPECT_TRUE(prefs->values().empty());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];
        EXPECT_FALSE(site->items.contains(ITEM));
        const auto aside = AsideItems();
        ASSERT_EQ(aside.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts, which are huge
        // for TooLarge.
        EXPECT_TRUE(site->items.at(aside[0]) == c.text);

        prefs->SetInt("a", 1);
        prefs->Flush();
        EXPECT_EQ(Open()->GetInt("a"), 1);
        EXPECT_TRUE(site->items.at(aside[0]) == c.text);
    }
}

TEST_F(PrefsItemTest, AMalformedEntryIsDroppedAfterACopyAndTheRestKept) {
    // Only "a" is malformed: its int is given as a JSON string.
    const std::string text =
        R"({"version": 1, "values": {"a": {"int": "5"}, "b": {"int": 2}, "c": {"string": "kept"}}})";
    site->items[ITEM] = text;

    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("b"), 2);
    EXPECT_EQ(prefs->GetString("c"), "kept");
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("key \"a\""), std::string::npos) << warnings[0];
    const auto aside = AsideItems();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(site->items.at(aside[0]), text);
    EXPECT_NE(warnings[0].find(aside[0]), std::string::npos) << warnings[0];

    // The next flush leaves a sound item, so the next start keeps no second copy.
    prefs->Flush();
    prefs.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("b"), 2);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(AsideItems().size(), 1u);
}

TEST_F(PrefsItemTest, ASecondBadItemDoesNotOverwriteTheFirstAside) {
    site->items[ITEM] = "first";
    // The returned store is destroyed at once; the moving aside is done while opening. The next
    // open follows immediately, so the two aside names must differ even for moves that close
    // together.
    Open();
    site->items[ITEM] = "second";
    Open();

    std::vector<std::string> contents;
    for (const auto& name : AsideItems())
        contents.push_back(site->items.at(name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PrefsItemTest, AWriteOverTheQuotaIsLoggedKeepsTheValuesAndRetriesOnTheNextChange) {
    auto prefs = Open();
    prefs->SetInt("k", 1);
    prefs->Flush();
    // Every write is refused from here on, since the item's name alone already exceeds zero.
    site->quota = 0;

    prefs->SetString("name", "abc");
    prefs->Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("QuotaExceededError"), std::string::npos) << errors[0];
    EXPECT_TRUE(prefs->dirty());
    EXPECT_EQ(prefs->GetString("name"), "abc");
    // These extra stores read the stored document, not the unsaved values of the first one. They
    // have no changes, so closing them adds no error to the count checked below.
    EXPECT_EQ(Open()->GetInt("k"), 1) << "the refused write left the stored document as it was";
    EXPECT_FALSE(Open()->HasKey("name"));

    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u) << "no retry, and no new error, until something changes";

    site->quota = 5 * 1024 * 1024;
    // A new change makes the store try again, and that save also carries "name" from the refused
    // one.
    prefs->SetInt("other", 2);
    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(prefs->dirty());
    auto reopened = Open();
    EXPECT_EQ(reopened->GetString("name"), "abc");
    EXPECT_EQ(reopened->GetInt("other"), 2);
}

TEST_F(PrefsItemTest, WhatCannotBeSetAsideIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::size_t quota;
        bool readable;
    };
    // A full quota refuses the copy; a disabled storage refuses even the reading.
    for (const Case& c : {Case{"FullQuota", 10, true}, Case{"Disabled", 1 << 20, false}}) {
        SCOPED_TRACE(c.name);
        site->items = {{ITEM, "not json"}};
        site->quota = c.quota;
        site->readable = c.readable;
        errors.clear();

        auto prefs = Open();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("could not be moved aside"), std::string::npos) << errors[0];
        // With room again, TabStorage would accept a write in both cases, as Set does not look at
        // readable. The untouched item therefore shows that the store itself holds back, and the
        // second error that it says so.
        site->quota = 1 << 20;
        prefs->SetInt("k", 1);
        prefs->Flush();
        EXPECT_EQ(errors.size(), 2u);
        EXPECT_EQ(site->items, (std::map<std::string, std::string>{{ITEM, "not json"}}));
    }
}

TEST_F(PrefsItemTest, TwoTabsKeepEachOthersKeysAndTheLastSaveWinsAKey) {
    // Both tabs open before either saves, so both start from the same three values.
    site->items[ITEM] = engine::Prefs::Document({{"shared", 0}, {"gone", 7}, {"kept", 8}});
    auto first = Open();
    auto second = Open();

    first->SetInt("shared", 1);
    first->SetString("fromFirst", "a");
    first->Flush();
    second->SetInt("shared", 2);
    second->SetString("fromSecond", "b");
    second->DeleteKey("gone");
    // The item now holds shared 1 and fromFirst from the other tab. This save applies just its own
    // changes to that: shared becomes 2, fromSecond is added, gone is removed, and kept stays 8.
    second->Flush();
    // What the other tab saved shows here once this one saves.
    EXPECT_EQ(second->GetString("fromFirst"), "a");

    // Since its last save this tab has changed only "late". Its outdated shared 1 and gone 7 must
    // not be written back over the other tab's work.
    first->SetInt("late", 3);
    first->Flush();
    EXPECT_FALSE(first->HasKey("gone")) << "a key the other tab deleted stays deleted";

    auto reopened = Open();
    EXPECT_EQ(reopened->values(), (engine::Prefs::Values{{"shared", 2},
                                                         {"fromFirst", std::string("a")},
                                                         {"fromSecond", std::string("b")},
                                                         {"kept", 8},
                                                         {"late", 3}}));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
