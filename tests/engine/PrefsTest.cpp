#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/prefs/DataDir.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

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
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
        dir = pattern;
        file = dir / "prefs.json";
        engine::LogEvents::SetEchoToStderr(false);
        listener_ = engine::LogEvents::Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(text);
            });
    }
    ~PrefsTest() override {
        engine::LogEvents::Unsubscribe(listener_);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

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

  private:
    int listener_ = 0;
};

TEST_F(PrefsTest, ValuesSurviveClosingAndReopening) {
    {
        auto prefs = engine::Prefs::OpenFile(file);
        prefs->SetInt("rank", 7);
        prefs->SetInt("low", INT_MIN);
        prefs->SetFloat("volume", 0.4f);
        prefs->SetFloat("tiny", 1e-30f);
        prefs->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->SetFloat("inf", -std::numeric_limits<float>::infinity());
        prefs->SetString("name", "quote \" slash \\ line\n\xc3\xa9");
        prefs->SetString("empty", "");
        prefs->SetInt("retyped", 3);
        prefs->Flush();
        // Left for the destructor to write.
        prefs->SetString("retyped", "now a string");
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
    EXPECT_EQ(prefs->GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs->GetString("retyped"), "now a string");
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

    EXPECT_EQ(prefs->GetInt("f"), 2);
    EXPECT_EQ(prefs->GetInt("neg"), -2);
    EXPECT_EQ(prefs->GetInt("huge"), INT_MAX);
    EXPECT_EQ(prefs->GetInt("nan", -1), -1);
    EXPECT_EQ(prefs->GetFloat("i"), 5.0f);
    EXPECT_EQ(prefs->GetString("i", "fb"), "fb");
    EXPECT_EQ(prefs->GetString("f", "fb"), "fb");
    EXPECT_EQ(prefs->GetInt("s", -1), -1);
    EXPECT_EQ(prefs->GetFloat("s", -1), -1);
    EXPECT_EQ(prefs->GetInt("absent", 9), 9);

    prefs->SetString("i", "text");
    EXPECT_EQ(prefs->GetInt("i", -1), -1);
    EXPECT_EQ(prefs->GetString("i"), "text");

    prefs->DeleteAll();
    EXPECT_FALSE(prefs->HasKey("f"));
    EXPECT_FALSE(prefs->HasKey("i"));
    EXPECT_TRUE(prefs->file().empty());
}

struct BadFile {
    const char* name;
    std::string bytes;
};

class UnreadableFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFileTest, IsMovedAsideLoggedAndTheStoreStartsEmpty) {
    const std::string bytes = GetParam().bytes;
    WriteBytes(file, bytes);

    auto prefs = engine::Prefs::OpenFile(file);
    EXPECT_FALSE(prefs->HasKey("a"));
    EXPECT_FALSE(prefs->HasKey("b"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("moved it to"), std::string::npos) << errors[0];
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

INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableFileTest,
    ::testing::Values(
        BadFile{"Truncated", R"({"version": 1, "values": {"a": {"int": 5}, "b": {"str)"},
        BadFile{"Garbage", std::string("\x89PNG\r\n\x1a\n") + std::string(2, '\0') + "not json"},
        BadFile{"Empty", ""}, BadFile{"NotAnObject", "[1, 2, 3]"},
        BadFile{"NoVersion", R"({"values": {}})"},
        BadFile{"LaterVersion", R"({"version": 2, "values": {}})"},
        BadFile{"WrongValueType", R"({"version": 1, "values": {"a": {"int": "5"}}})"},
        BadFile{"FractionalInt", R"({"version": 1, "values": {"a": {"int": 5.5}}})"},
        BadFile{"IntOutOfRange", R"({"version": 1, "values": {"a": {"int": 4294967296}}})"},
        BadFile{"UnknownType", R"({"version": 1, "values": {"a": {"bool": true}}})"},
        BadFile{"TwoTypes", R"({"version": 1, "values": {"a": {"int": 1, "float": 1}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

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
    prefs->SetInt("k", 1);
    prefs->SetString("s", "x");
    prefs->DeleteKey("absent");
    EXPECT_FALSE(prefs->dirty());
    prefs->Flush();
    EXPECT_EQ(ReadBytes(file), "marker");

    prefs->SetInt("k", 2);
    prefs->Flush();
    EXPECT_EQ(engine::Prefs::OpenFile(file)->GetInt("k"), 2);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedKeepsTheValuesAndRetriesOnTheNextChange) {
    // A plain file where the directory should be makes every write fail.
    const fs::path blocker = dir / "blocker";
    WriteBytes(blocker, "in the way");
    const fs::path target = blocker / "prefs.json";
    auto prefs = engine::Prefs::OpenFile(target);

    prefs->SetInt("k", 1);
    prefs->Flush();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot save preferences"), std::string::npos) << errors[0];
    EXPECT_TRUE(prefs->dirty());
    EXPECT_EQ(prefs->GetInt("k"), 1);

    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u) << "no retry, and no new error, until something changes";

    fs::remove(blocker);
    prefs->SetInt("other", 2);
    prefs->Flush();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(prefs->dirty());
    auto reopened = engine::Prefs::OpenFile(target);
    EXPECT_EQ(reopened->GetInt("k"), 1);
    EXPECT_EQ(reopened->GetInt("other"), 2);
}

struct DataDirCase {
    std::optional<std::string> xdg;
    std::string expected;
};

class DataDirTest : public ::testing::TestWithParam<DataDirCase> {
  protected:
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
    setenv("HOME", "/home/player", 1);
    Restore("XDG_DATA_HOME", GetParam().xdg);
    EXPECT_EQ(engine::DefaultDataDir("torvane"), fs::path(GetParam().expected));
    EXPECT_EQ(engine::PrefsFileIn(engine::DefaultDataDir("torvane")),
              fs::path(GetParam().expected) / "prefs.json");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirTest,
    ::testing::Values(DataDirCase{"/data/xdg", "/data/xdg/torvane"},
                      DataDirCase{std::nullopt, "/home/player/.local/share/torvane"},
                      DataDirCase{"", "/home/player/.local/share/torvane"},
                      DataDirCase{"relative/dir", "/home/player/.local/share/torvane"}));

}  // namespace
