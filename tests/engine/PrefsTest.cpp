/*
 * Exercises engine::Prefs on real files, and the functions that choose the directory for them. A
 * typical test prepares bytes on disk, opens a store, changes and flushes it, then opens a second
 * store on the same path to see what was really saved. Around that round trip the tests cover
 * damaged files, refused writes, links and modes, exclusive claims between processes, and savers
 * killed in the middle of a save. The fixture gives each test its own directory and gathers the
 * errors and warnings logged, so a test can also require that nothing was reported.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/DataDir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are in the file before a store opens it. Unlike a save
// by the store, this writes in place and through a link.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Sorted because directory iteration has no defined order, and callers compare the result with
// fixed lists.
std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh directory per test, and every error the store logs.
class PrefsTest : public ::testing::Test {
  protected:
    PrefsTest() {
        // mkdtemp overwrites the X characters in place, so it needs a writable buffer; the string
        // then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // ADD_FAILURE is used because the ASSERT macros return from the function, which a
        // constructor does not allow.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
        dir = pattern;
        // Just the path: no file exists until a test or a store writes one.
        file = dir / "prefs.json";
        engine::LogEvents::SetEchoToStderr(false);
        listener_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
                if (type == engine::LogType::Warning) warnings.push_back(text);
            });
    }
    ~PrefsTest() override {
        // Unsubscribing comes first, as the listener writes into this fixture's vectors. The
        // error_code overload then keeps a failed cleanup from throwing out of the destructor.
        engine::LogEvents::Unsubscribe(listener_);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The order is unspecified, so tests that expect more than one aside file sort what they read.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path dir;
    fs::path file;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

  private:
    int listener_ = 0;
};

TEST_F(PrefsTest, ValuesSurviveClosingAndReopening) {
    {
        // The inner block closes this store before the next one opens, so the second half sees
        // only what reached the disk.
        auto prefs = engine::Prefs::OpenFile(file);
        prefs->SetInt("rank", 7);
        prefs->SetInt("low", INT_MIN);
        prefs->SetFloat("volume", 0.4f);
        prefs->SetFloat("tiny", 1e-30f);
        // JSON has no number for NaN or infinity, so these two cannot be stored as plain numbers
        // and still must come back.
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
        // The quote, backslash and newline need escaping in JSON; the last two bytes are one UTF-8
        // character.
        prefs->SetString("name", "quote \" slash \\ line\n\xc3\xa9");
        prefs->SetString("empty", "");
        prefs->SetInt("retyped", 3);
        prefs->Flush();
        // Left for the destructor to write.
        prefs->SetString("retyped", "now a string");
        // Set and deleted between two saves, so no trace of it may reach the file.
        prefs->SetInt("gone", 1);
        prefs->DeleteKey("gone");
    }
    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_EQ(prefs->GetInt("rank"), 7);
    EXPECT_EQ(prefs->GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs->GetFloat("volume"), 0.4f);
    EXPECT_EQ(prefs->GetFloat("tiny"), 1e-30f);
    EXPECT_TRUE(std::isnan(prefs->GetFloat("nan")));
    EXPECT_EQ(prefs->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->GetString("name"), "quote \" slash \\ line\n\xc3\xa9");
    EXPECT_TRUE(prefs->HasKey("empty"));
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(prefs->GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs->GetString("retyped"), "now a string");
    // The earlier int 3 under this key was already flushed; the string must replace it, not sit
    // beside it.
    EXPECT_EQ(prefs->GetInt("retyped", -5), -5);
    EXPECT_FALSE(prefs->HasKey("gone"));
    EXPECT_FALSE(prefs->dirty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PrefsTest, AKeyHoldsOneValueOfOneType) {
    auto prefs = engine::Prefs::InMemory();
    prefs->SetFloat("f", 2.9f);
    prefs->SetFloat("neg", -2.9f);
    prefs->SetFloat("huge", 1e20f);
    prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs->SetInt("i", 5);
    prefs->SetString("s", "12");

    // Floats convert to int by dropping the fraction towards zero, so -2.9 gives -2 and not -3.
    // Values beyond the int range stop at its end, and NaN has no int, so it yields the fallback.
    EXPECT_EQ(prefs->GetInt("f"), 2);
    EXPECT_EQ(prefs->GetInt("neg"), -2);
    EXPECT_EQ(prefs->GetInt("huge"), INT_MAX);
    EXPECT_EQ(prefs->GetInt("nan", -1), -1);
    // Numbers convert between int and float, but not to or from strings: "12" is not parsed, and 5
    // is not printed.
    EXPECT_EQ(prefs->GetFloat("i"), 5.0f);
    EXPECT_EQ(prefs->GetString("i", "fb"), "fb");
    EXPECT_EQ(prefs->GetString("f", "fb"), "fb");
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetFloat("s", -1), -1);
    EXPECT_EQ(prefs->GetInt("absent", 9), 9);

    // The new value replaces the old one along with its type, so reading the key as an int now
    // gives the fallback.
    prefs->SetString("i", "text");
    EXPECT_EQ(prefs->GetInt("i", -1), -1);
    EXPECT_EQ(prefs->GetString("i"), "text");

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("f"));
    EXPECT_FALSE(prefs->HasKey("i"));
    EXPECT_TRUE(prefs->file().empty());
}

// The name becomes part of the test's name, so it may hold only letters and digits. The bytes are
// a std::string because one case contains zero bytes.
struct BadFile {
    const char* name;
    std::string bytes;
};

class UnreadableFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFileTest, IsMovedAsideLoggedAndTheStoreStartsEmpty) {
    const std::string bytes = GetParam().bytes;
    WriteBytes(file, bytes);

    auto prefs = engine::Prefs::OpenFile(file);
    // In the Truncated case "a" is complete before the cut, yet it must not be loaded: a damaged
    // document is rejected whole.
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];
    // The bad file is moved, not copied, so the path is free for the next save.
    EXPECT_FALSE(fs::exists(file));
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);

    // Saving afterwards makes a new file and leaves the old bytes where they were.
    prefs->SetInt("a", 1);
    prefs->Flush();
    EXPECT_EQ(engine::Prefs::OpenFile(file)->GetInt("a"), 1);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

// The two zero bytes are added through a std::string because a plain literal would end at the
// first of them. LaterVersion is sound JSON, but a version other than 1 is still set aside.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFileTest,
    ::testing::Values(
        BadFile{"Truncated", R"({"version": 1, "values": {"a": {"int": 5}, "b": {"str)"},
        BadFile{"Garbage", std::string("\x89PNG\r\n\x1a\n") + std::string(2, '\0') + "not json"},
        BadFile{"Empty", ""}, BadFile{"NotAnObject", "[1, 2, 3]"},
        BadFile{"NoVersion", R"({"values": {}})"},
        BadFile{"LaterVersion", R"({"version": 2, "values": {}})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry is raw JSON that the test puts in as the value of key "a", between two sound
// neighbours.
struct BadEntry {
    const char* name;
    const char* entry;
};

class MalformedEntryTest : public PrefsTest, public ::testing::WithParamInterface<BadEntry> {};

// The document around the entry is sound, so this is a warning and not an error: the other keys
// stay usable, and the full original is kept aside because the next save will lose the bad entry.
TEST_P(MalformedEntryTest, IsDroppedWithAWarningAndTheRestKept) {
    const std::string bytes = std::string(R"({"version": 1, "values": {"a": )") + GetParam().entry +
                              R"(, "b": {"int": 2}, "c": {"string": "kept"}}})";
    WriteBytes(file, bytes);

    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_EQ(prefs->GetInt("b"), 2);
    EXPECT_EQ(prefs->GetString("c"), "kept");
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("key \"a\""), std::string::npos) << warnings[0];
    auto aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];

    // The next flush leaves a sound file, so the next start keeps no second copy.
    prefs->Flush();
    // Closed before reopening, so the second store cannot read the file while the first still has
    // work to do.
    prefs.reset();
    auto reopened = engine::Prefs::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("b"), 2);
    EXPECT_FALSE(reopened->HasKey("a"));
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

// 4294967296 is 2 to the power 32; cut to 32 bits it would silently become 0, so it has to be
// refused as out of range. 5.5 is likewise refused instead of being rounded.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedEntryTest,
                         ::testing::Values(BadEntry{"WrongValueType", R"({"int": "5"})"},
                                           BadEntry{"FractionalInt", R"({"int": 5.5})"},
                                           BadEntry{"IntOutOfRange", R"({"int": 4294967296})"},
                                           BadEntry{"UnknownType", R"({"bool": true})"},
                                           BadEntry{"TwoTypes", R"({"int": 1, "float": 1})"},
                                           BadEntry{"NotAnObject", "7"},
                                           BadEntry{"FloatThatIsNoNumber", R"({"float": "lots"})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, EveryMalformedEntryIsNamedAndOneCopyKept) {
    WriteBytes(file, R"({"version": 1, "values": {"a": {"int": "1"}, "b": {"int": 2}, )"
                     R"("c": {"string": 3}}})");
    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_EQ(prefs->GetInt("b"), 2);
    // One warning for each bad entry, in the order a, c, while the file is copied once for both.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("key \"a\""), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("key \"c\""), std::string::npos) << warnings[1];
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// Both stores close at once and the second open follows immediately, so the aside names must be
// distinct even then. The contents are sorted because the listing order is unspecified.
TEST_F(PrefsTest, ASecondBadFileDoesNotOverwriteTheFirstAside) {
    WriteBytes(file, "first");
    engine::Prefs::OpenFile(file);
    WriteBytes(file, "second");
    engine::Prefs::OpenFile(file);

    std::vector<std::string> contents;
    for (const auto& path : AsideFiles())
        contents.push_back(ReadBytes(path));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PrefsTest, AMissingDirectoryIsCreated) {
    const fs::path nested = dir / "a" / "b" / "prefs.json";
    auto prefs = engine::Prefs::OpenFile(nested);
    // Opening creates nothing on disk; both missing levels appear with the first save.
    EXPECT_FALSE(fs::exists(dir / "a"));
    prefs->SetInt("k", 4);
    prefs->Flush();
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(engine::Prefs::OpenFile(nested)->GetInt("k"), 4);
}

TEST_F(PrefsTest, NoTemporaryFileIsLeftBehind) {
    auto prefs = engine::Prefs::OpenFile(file);
    for (int i = 0; i < 3; ++i) {
        prefs->SetInt("k", i);
        prefs->Flush();
    }
    // The exact list also shows that a store opened without a claim leaves no lock file.
    EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, FlushWithoutAChangeDoesNotRewrite) {
    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_FALSE(prefs->dirty());
    prefs->Flush();
    EXPECT_FALSE(fs::exists(file)) << "nothing was set, so nothing is written";

    prefs->SetInt("k", 1);
    prefs->SetString("s", "x");
    EXPECT_TRUE(prefs->dirty());
    prefs->Flush();
    EXPECT_FALSE(prefs->dirty());

    // A marker that any rewrite would replace.
    WriteBytes(file, "marker");
    prefs->Flush();
    // Setting a key to the value it already holds, or deleting one that is absent, is no change.
    // The store stays clean and the marker survives the flush.
    prefs->SetInt("k", 1);
    prefs->SetString("s", "x");
    prefs->DeleteKey("absent");
    EXPECT_FALSE(prefs->dirty());
    prefs->Flush();
    EXPECT_EQ(ReadBytes(file), "marker");

    // A real change does write, and it replaces the marker with a whole document.
    prefs->SetInt("k", 2);
    prefs->Flush();
    EXPECT_EQ(engine::Prefs::OpenFile(file)->GetInt("k"), 2);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedKeepsTheValuesAndRetriesOnTheNextChange) {
    // A plain file where the directory should be makes every write fail.
    const fs::path blocker = dir / "blocker";
    // A path through a plain file cannot be created by any user, so the failure does not depend on
    // permissions, which root would bypass.
    WriteBytes(blocker, "in the way");
    const fs::path target = blocker / "prefs.json";
    auto prefs = engine::Prefs::OpenFile(target);

    prefs->SetInt("k", 1);
    prefs->Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot save preferences"), std::string::npos) << errors[0];
    EXPECT_TRUE(prefs->dirty());
    EXPECT_EQ(prefs->GetInt("k"), 1);

    // The failed save left the store dirty, but the same values are not tried again; otherwise a
    // caller that flushes often would log the error each time.
    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u) << "no retry, and no new error, until something changes";

    // The path is now free, so the next save can create the directory, and it writes the value
    // from the failed save together with the new one.
    fs::remove(blocker);
    prefs->SetInt("other", 2);
    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(prefs->dirty());
    auto reopened = engine::Prefs::OpenFile(target);
    EXPECT_EQ(reopened->GetInt("k"), 1);
    EXPECT_EQ(reopened->GetInt("other"), 2);
}

// A sound document of exactly `bytes` bytes: one long string value.
std::string DocumentOfSize(std::uintmax_t bytes) {
    const std::string head = R"({"version": 1, "values": {"s": {"string": ")";
    const std::string tail = R"("}}})";
    // The size must be at least that of the head and tail together; below that the unsigned
    // subtraction would wrap to an enormous count.
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

TEST_F(PrefsTest, AFileAboveTheSizeLimitIsSetAsideAndOneAtItIsRead) {
    struct Case {
        std::uintmax_t bytes;
        bool read;
    };
    // The limit is inclusive: a document of exactly MAX_FILE_BYTES is read, and one byte more is
    // too much.
    for (const Case c : {Case{engine::Prefs::MAX_FILE_BYTES, true},
                         Case{engine::Prefs::MAX_FILE_BYTES + 1, false}}) {
        SCOPED_TRACE(c.bytes);
        // Clears what an earlier case set aside, so the count of one below belongs to this case.
        // The paths are collected before any is removed.
        for (const auto& path : AsideFiles())
            fs::remove(path);
        errors.clear();
        const std::string bytes = DocumentOfSize(c.bytes);
        WriteBytes(file, bytes);

        auto prefs = engine::Prefs::OpenFile(file);
        EXPECT_EQ(prefs->HasKey("s"), c.read);
        if (c.read) {
            EXPECT_TRUE(errors.empty());
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];
        const auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two documents of that
        // size.
        EXPECT_TRUE(ReadBytes(aside[0]) == bytes);
    }
}

TEST_F(PrefsTest, ValuesAboveTheSizeLimitAreNotSavedAndTheFileOnDiskStays) {
    auto prefs = engine::Prefs::OpenFile(file);
    prefs->SetInt("k", 1);
    prefs->Flush();
    // The value alone fills the limit, so the document around it goes over. If it were saved, the
    // next start would set the file aside and lose "k" as well.
    prefs->SetString("huge", std::string(engine::Prefs::MAX_FILE_BYTES, 'x'));
    prefs->Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot save preferences"), std::string::npos) << errors[0];
    EXPECT_TRUE(prefs->dirty());

    // Opened while the first store still holds the unsaved value, so this shows the state on disk.
    auto reopened = engine::Prefs::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("k"), 1);
    EXPECT_FALSE(reopened->HasKey("huge"));
}

struct SavedFileCase {
    const char* name;
    // Where prefs.json points, relative to the test directory; empty: it is the file itself.
    const char* linkTo;
    // Whether the link holds that relative path rather than an absolute one.
    bool relative;
    // The mode of the file before the save; none: there is no file yet.
    std::optional<fs::perms> mode;
    // Permission bits the written file must have after the save.
    fs::perms expected;
};

class SavedFileTest : public PrefsTest, public ::testing::WithParamInterface<SavedFileCase> {};

TEST_P(SavedFileTest, ASaveKeepsTheSymlinkAndTheMode) {
    const SavedFileCase& c = GetParam();
    // An empty linkTo means prefs.json is an ordinary file, and then the written path is
    // prefs.json itself.
    const bool linked = *c.linkTo != '\0';
    const fs::path written = linked ? dir / c.linkTo : file;
    fs::create_directories(written.parent_path());
    if (c.mode) {
        WriteBytes(written, R"({"version": 1, "values": {"old": {"int": 1}}})");
        // Set explicitly, because the mode of a newly created file depends on the umask of whoever
        // runs the test.
        fs::permissions(written, *c.mode);
    }
    // A relative link is resolved from the directory it lies in, so "sync/real.json" leads to the
    // same file as the absolute path. Without a mode the link points at nothing yet.
    if (linked) fs::create_symlink(c.relative ? fs::path(c.linkTo) : written, file);

    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_EQ(prefs->HasKey("old"), c.mode.has_value());
    // The target is the file behind the link, even when that file does not exist yet.
    EXPECT_EQ(prefs->target(), written);
    prefs->SetInt("k", 5);
    prefs->Flush();

    // symlink_status looks at the link itself. A save that renamed its new file over prefs.json
    // would turn the link into a plain file and leave the real one outdated.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(file)), linked);
    EXPECT_EQ(fs::status(written).permissions() & fs::perms::all, c.expected);
    EXPECT_EQ(engine::Prefs::OpenFile(written)->GetInt("k"), 5);
    // A temporary could be left beside the link or beside the real file, so both folders are
    // searched; without a link they are the same one.
    for (const auto& folder : {dir, written.parent_path()}) {
        for (const auto& name : NamesIn(folder))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
    EXPECT_TRUE(errors.empty());
}

// Mode 0600. SHARED below adds reading for group and others, which makes 0644.
constexpr fs::perms PRIVATE = fs::perms::owner_read | fs::perms::owner_write;
constexpr fs::perms SHARED = PRIVATE | fs::perms::group_read | fs::perms::others_read;

// RelativeLink uses 0640, which is neither of the two named modes, so it passes only if the old
// file's mode is carried over. Where no file exists, the new one must be private.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFileTest,
    ::testing::Values(
        SavedFileCase{"NewFileIsPrivate", "", false, std::nullopt, PRIVATE},
        SavedFileCase{"PlainFileKeepsItsMode", "", false, SHARED, SHARED},
        SavedFileCase{"AbsoluteLink", "sync/real.json", false, SHARED, SHARED},
        SavedFileCase{"RelativeLink", "sync/real.json", true, PRIVATE | fs::perms::group_read,
                      PRIVATE | fs::perms::group_read},
        SavedFileCase{"LinkToNoFileYet", "sync/real.json", false, std::nullopt, PRIVATE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AClaimRemovesTheTemporariesOfACutShortSaveAndNothingElse) {
    // Names that match exactly: the file's own name, ".tmp-" and six letters or digits.
    const std::vector<std::string> stale{"prefs.json.tmp-Ab12Cd", "prefs.json.tmp-000000"};
    // Near misses that must survive: five characters instead of six, a further suffix, another
    // file's temporary, and an aside copy. The directory made below has a matching name but is not
    // a file.
    const std::vector<std::string> others{"prefs.json.tmp-short", "prefs.json.tmp-Ab12Cd.bak",
                                          "other.json.tmp-Ab12Cd",
                                          "prefs.json.corrupt-20240101-000000"};
    for (const auto& name : stale)
        WriteBytes(dir / name, "half a save");
    for (const auto& name : others)
        WriteBytes(dir / name, "not ours");
    fs::create_directory(dir / "prefs.json.tmp-Dir123");

    // Unclaimed, they could belong to a save that is running.
    engine::Prefs::OpenFile(file);
    for (const auto& name : stale)
        EXPECT_TRUE(fs::exists(dir / name)) << name;

    // This store stays open to the end of the test, and its claim is what makes the second
    // OpenClaimed below return null.
    auto claimed = engine::Prefs::OpenClaimed(file);
    ASSERT_TRUE(claimed);
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : others)
        EXPECT_EQ(ReadBytes(dir / name), "not ours") << name;
    EXPECT_TRUE(fs::is_directory(dir / "prefs.json.tmp-Dir123"));
    // One warning for each temporary removed, and none for the files left alone.
    EXPECT_EQ(warnings.size(), stale.size());
    EXPECT_TRUE(errors.empty());

    // A second instance's start leaves the running one's save alone.
    WriteBytes(dir / "prefs.json.tmp-Zz9Zz9", "a save in progress");
    // The refusal must come before the clean-up, or a second start would delete the file that the
    // running instance is about to rename into place.
    EXPECT_EQ(engine::Prefs::OpenClaimed(file), nullptr);
    EXPECT_EQ(ReadBytes(dir / "prefs.json.tmp-Zz9Zz9"), "a save in progress");
}

TEST_F(PrefsTest, ASecondClaimIsRefusedAndChangesNothing) {
    WriteBytes(file, R"({"version": 1, "values": {"rank": {"int": 4}}})");
    const std::string before = ReadBytes(file);
    auto first = engine::Prefs::OpenClaimed(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetInt("rank"), 4);

    EXPECT_EQ(engine::Prefs::OpenClaimed(file), nullptr);
    // A link to the file is the same store.
    fs::create_symlink(file, dir / "link.json");
    EXPECT_EQ(engine::Prefs::OpenClaimed(dir / "link.json"), nullptr);
    // Tries the claim from another process as well, since a lock that worked only within one
    // process would pass the checks above.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code: 0 if refused, 1 if it got the claim. _exit skips
    // destructors, so the child does not run the fixture's clean-up on the directory the parent
    // still uses.
    if (child == 0) _exit(engine::Prefs::OpenClaimed(file) ? 1 : 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got it";
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(errors.empty());

    // Destroying the store gives up the claim, and the same process can then take it again.
    first.reset();
    auto next = engine::Prefs::OpenClaimed(file);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetInt("rank"), 4);
}

// Made from the counter, so that a torn or mixed file cannot pass for a saved state.
std::string PayloadFor(int n) {
    // For example, 27 gives 16384 times "b", as 27 % 26 is 1, followed by "27". The number at the
    // end tells apart counters that share a letter.
    return std::string(16 * 1024, static_cast<char>('a' + n % 26)) + std::to_string(n);
}

TEST_F(PrefsTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewStateAndNoLitter) {
    constexpr int TRIALS = 300;
    // Fixed, so that a failing trial fails again on the next run.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterMicros(0, 5000);
    {
        // State 0, written when this store closes, so that even a kill before the first new save
        // leaves something to read.
        auto prefs = engine::Prefs::OpenFile(file);
        prefs->SetInt("n", 0);
        prefs->SetString("payload", PayloadFor(0));
    }
    int last = 0;
    int trialsWithATemporary = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        const int delay = killAfterMicros(rng);
        SCOPED_TRACE("trial " + std::to_string(trial) + ", killed after " + std::to_string(delay) +
                     " us");
        // The saver says when each save is done, so that on a slow machine (a sanitizer build
        // on a busy core) the kills still fall after saves and in the middle of them, not
        // only before the first.
        int done[2];
        // The pipe carries one byte per finished save from the child to the parent.
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(done[0]);
            auto prefs = engine::Prefs::OpenClaimed(file);
            // The exit codes 3 and 4 tell a refused claim from a failed pipe write when the parent
            // prints the status.
            if (!prefs) _exit(3);
            // Continues from the last saved counter, so the numbers rise across trials and a state
            // that went backwards can be noticed.
            for (int n = prefs->GetInt("n") + 1;; ++n) {
                prefs->SetInt("n", n);
                prefs->SetString("payload", PayloadFor(n));
                // The counter and its payload go out in one save, so a reader must find both from
                // the same round.
                prefs->Flush();
                const char saved = 's';
                if (::write(done[1], &saved, 1) != 1) _exit(4);
            }
        }
        ::close(done[1]);
        // Every other trial lets one save finish first; the kill then lands in a later one.
        if (trial % 2 == 0) {
            char saved = 0;
            // The parent has closed its own writing end, so a saver that dies early makes this
            // return 0 instead of blocking for good.
            ASSERT_EQ(::read(done[0], &saved, 1), 1) << "the saver never finished a save";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so nothing is still writing when the directory
        // is examined.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ::close(done[0]);
        // The saver loops until killed, so a normal exit means that it failed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself: " << status;
        // Listed before the next claim, because that claim deletes the temporaries being counted.
        const auto names = NamesIn(dir);
        trialsWithATemporary += std::any_of(names.begin(), names.end(), [](const auto& name) {
            return name.starts_with("prefs.json.tmp-");
        });

        errors.clear();
        // The claim has to end with the process that held it, as a killed saver cannot release
        // anything. This store closes at the end of the round, which frees the claim for the next
        // saver.
        auto next = engine::Prefs::OpenClaimed(file);
        ASSERT_TRUE(next) << "the killed saver's claim outlived it";
        ASSERT_TRUE(errors.empty()) << errors[0];
        // The fallback -1 is below any value of last, so a lost counter fails the next check.
        const int n = next->GetInt("n", -1);
        // Equal is allowed: a kill before the first finished save leaves the previous state in
        // place.
        EXPECT_GE(n, last);
        ASSERT_EQ(next->GetString("payload"), PayloadFor(n)) << "n = " << n;
        last = n;
        // The lock file stays after a claim, while any temporary of the killed save must be gone
        // by now.
        EXPECT_EQ(NamesIn(dir), (std::vector<std::string>{"prefs.json", "prefs.json.lock"}));
    }
    // Else every kill fell between saves, or none came after one, and nothing was shown.
    EXPECT_GT(trialsWithATemporary, 0);
    EXPECT_GT(last, 0);
}

// No value means that the variable is unset, which is a separate case from being set to an empty
// string.
struct DataDirCase {
    std::optional<std::string> xdg;
    std::string expected;
};

class DataDirTest : public ::testing::TestWithParam<DataDirCase> {
  protected:
    // Copies the values, since the pointers from getenv need not stay valid once the test calls
    // setenv. The order of the names fixes the indexes used in the destructor.
    DataDirTest() {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    ~DataDirTest() override {
        Restore("XDG_DATA_HOME", saved_[0]);
        Restore("HOME", saved_[1]);
    }
    // Brings back an unset variable as unset, not as empty. The test also uses it to put the
    // case's own value in place.
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_P(DataDirTest, FollowsXdgDataHomeOnlyWhenItIsAbsolute) {
    // A fixed HOME makes the fallback paths the same on every machine; nothing is created there,
    // as only paths are compared.
    setenv("HOME", "/home/player", 1);
    Restore("XDG_DATA_HOME", GetParam().xdg);
    EXPECT_EQ(engine::DefaultDataDir("torvane"), fs::path(GetParam().expected));
    EXPECT_EQ(engine::PrefsFileIn(engine::DefaultDataDir("torvane")),
              fs::path(GetParam().expected) / "prefs.json");
}

// Unset, empty and relative values all fall back to .local/share under HOME; only the absolute one
// is used, with the application's name appended.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirTest,
    ::testing::Values(DataDirCase{"/data/xdg", "/data/xdg/torvane"},
                      DataDirCase{std::nullopt, "/home/player/.local/share/torvane"},
                      DataDirCase{"", "/home/player/.local/share/torvane"},
                      DataDirCase{"relative/dir", "/home/player/.local/share/torvane"}));

}  // namespace
