/*
 * Runs whole scripts and compares exit status, output and error text, mostly to the letter.
 * RunScript goes through CliApp::Run, options included, and starts afresh at each call; InProcess
 * keeps one GameSession open, so a test can plant objects, raise log messages or change the engine
 * between scripts. A script that finishes or quits gives 0, while a refused line, option or file
 * gives 2 and keeps the output made before it. Some state belongs to the process rather than to a
 * run, such as the news settings and the shared random generator, so the order of runs inside a
 * test can matter.
 */
#include "app/cli/ScriptRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/HttpWait.h"
#include "../engine/LoopbackServer.h"
#include "../engine/ScratchDir.h"
#include "app/cli/CliApp.h"
#include "app/cli/GameSession.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "screens/CurrentUpdate.h"
#include "screens/NewsSettings.h"

namespace {

// The two streams stay apart so that a test can show an error never reached the normal output.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a script the way a pipe would feed it, through the whole command line.
Outcome RunScript(const std::string& script, std::vector<std::string> args = {}) {
    std::istringstream in(script);
    std::ostringstream out, err;
    // With no script named in args the commands come from `in`. A script path in args is opened
    // instead, and `in` is then not the source.
    const int status = CliApp::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Runs lines against a session the test can reach into.
struct InProcess {
    explicit InProcess(const GameSession::Settings& settings = {}) : session(settings) {}

    // Lives across calls of Run, so a second script goes on in the scene and with the objects the
    // first one left.
    GameSession session;
    // Never cleared between calls of Run: an expectation on `out` covers the output of every
    // script run so far, in order.
    std::ostringstream out, err;

    int Run(const std::string& script) {
        std::istringstream in(script);
        return ScriptRunner(session, out, err).Run(in);
    }
};

// Added to an object, it makes Update fail once a frame, which lets a test count the frames by the
// messages logged.
class ThrowsEveryFrame : public engine::Component {
  public:
    void Update() override { throw std::runtime_error("F10 Exception!"); }
};

}  // namespace

TEST(ScriptRunnerTest, BadLinesStopTheRunWithTheirReason) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Line numbers count from 1, and in the two-line scripts the first line only sets up what the
    // second needs. Arguments are checked before the state of the game: "button 3" gets the usage
    // text although no popup is up, while "button 1" gets as far as the missing popup. Words are
    // quoted as typed, so 1e30 comes back as "1e30".
    const Case cases[] = {
        {"frobnicate", "error: line 1: unknown command \"frobnicate\"\n"},
        {"click 1", "error: line 1: usage: click X Y\n"},
        {"wait", "error: line 1: usage: wait S\n"},
        {"wait -1", "error: line 1: a time cannot be negative: -1\n"},
        {"wait 1e30", "error: line 1: a time is at most 1000000 seconds: 1e30\n"},
        {"start level 1\nhold 4 1 4e7", "error: line 2: a time is at most 1000000 seconds: 4e7\n"},
        {"prefs", "error: line 1: usage: prefs KEY\n"},
        {"pref int rank three", "error: line 1: \"three\" is not a number\n"},
        {"pref long rank 3", "error: line 1: usage: pref int|float|string KEY VALUE\n"},
        {"button 1", "error: line 1: no popup is up\n"},
        {"button 3", "error: line 1: usage: button 1|2\n"},
        {"key Space",
         "error: line 1: unknown key \"Space\" (Submit, Cancel, Menu, R, Escape, F10, Left, "
         "Right, Up, Down)\n"},
        {"press No Such Button", "error: line 1: no visible button \"No Such Button\"\n"},
        {"board", "error: line 1: there is no board: start a match first\n"},
        {"start level 25", "error: line 1: there is no level 25\n"},
        {"start ranked grey", "error: line 1: the world is light or dark, not \"grey\"\n"},
        {"start practice light 0", "error: line 1: a rank is 1 or more\n"},
        {"start practice light 2 Warrior,Orc",
         "error: line 1: \"Orc\" is no player unit of the Light World\n"},
        {"start practice dark 2 Warrior",
         "error: line 1: \"Warrior\" is no player unit of the "
         "Dark World\n"},
        {"start practice light 2 Warrior,Mage,Wizard,Paladin",
         "error: line 1: a practice band has at most 3 units\n"},
        {"start level 1\nclick a 0", "error: line 2: \"a\" is not a number\n"},
        {"start level 1\nclick 0 1.5", "error: line 2: \"1.5\" is not a number\n"},
        {"display", "error: line 1: usage: display WxH@HZ...\n"},
        {"display 1280x720@60 1920x1080", "error: line 1: usage: display WxH@HZ...\n"},
        {"display 1280x720@", "error: line 1: usage: display WxH@HZ...\n"},
        {"display 0x720@60", "error: line 1: usage: display WxH@HZ...\n"},
        {"display 1280*720@60", "error: line 1: usage: display WxH@HZ...\n"},
        {"display -1280x720@60", "error: line 1: usage: display WxH@HZ...\n"},
        {"display 1280x720@60x", "error: line 1: usage: display WxH@HZ...\n"},
        {"slide soundSlider", "error: line 1: usage: slide NAME F\n"},
        {"slide soundSlider half", "error: line 1: \"half\" is not a number\n"},
        {"slide soundSlider 0.5", "error: line 1: no visible slider \"soundSlider\"\n"},
        {"press optionsButton\nslide soundSlider 1.5",
         "error: line 2: a slider fraction is from 0 to 1, not 1.5\n"},
    };
    for (const Case& c : cases) {
        // A fresh run for each case, so a match or an options screen opened by one script is not
        // there for the next.
        const Outcome outcome = RunScript(c.script);
        EXPECT_EQ(outcome.status, 2) << c.script;
        EXPECT_EQ(outcome.err, c.error) << c.script;
    }
}

TEST(ScriptRunnerTest, OutputBeforeABadLineStaysAndNothingAfterItRuns) {
    const Outcome outcome = RunScript("echo before\n\n# a note\n   \nbogus\necho after\n");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "before\n");
    EXPECT_EQ(outcome.err, "error: line 5: unknown command \"bogus\"\n");
}

TEST(ScriptRunnerTest, EchoPrintsTheRestOfTheLineAsItStands) {
    // The blanks between the command and its text are dropped, the '#' inside the text starts no
    // note, and an echo with no text prints an empty line.
    const Outcome outcome = RunScript("echo  --- done: 3 of 4 #1 ---\necho\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "--- done: 3 of 4 #1 ---\n\n");
    EXPECT_EQ(outcome.err, "");
}

TEST(ScriptRunnerTest, StartsInTheMainMenu) {
    EXPECT_EQ(RunScript("state\npopup\n").out,
              "scene: mainmenu\nwindow: 1280x720 windowed\npopup: none\n");
}

TEST(ScriptRunnerTest, QuittingPrintsQuitAndSkipsTheRest) {
    // Escape in the main menu and the quit command end a run alike. Quitting counts as success, so
    // the status is 0 although a line was left unread.
    for (const char* script : {"key Escape\necho after\n", "quit\necho after\n"}) {
        const Outcome outcome = RunScript(script);
        EXPECT_EQ(outcome.status, 0) << script;
        EXPECT_EQ(outcome.out, "quit\n") << script;
    }
}

TEST(ScriptRunnerTest, LinksTheGameOpensArePrintedOnceInOrderAndRefusedOnesNever) {
    InProcess run;
    // The pointer is kept so that the link can be changed between scripts while the same session
    // runs on.
    auto* panel =
        CurrentUpdate::Create(run.session.engine(), {0, -200, 0})->GetComponent<CurrentUpdate>();
    EXPECT_EQ(run.Run("press newsButton\necho one\n"), 0);
    // Pressing the button still succeeds with a link of this kind, but no "open:" line appears
    // between "one" and "two".
    panel->link = "javascript:alert(1)";
    EXPECT_EQ(run.Run("press newsButton\necho two\n"), 0);
    panel->link = "https://k.example/b";
    // Two presses give two lines, so equal links are not merged. They are printed even though the
    // bad line after them ends the run with 2.
    EXPECT_EQ(run.Run("press newsButton\npress newsButton\nbogus\n"), 2);
    EXPECT_EQ(run.out.str(), std::string("open: ") + NewsSettings::DEFAULT_BLOG_LINK +
                                 "\none\ntwo\nopen: https://k.example/b\nopen: "
                                 "https://k.example/b\n");
}

TEST(ScriptRunnerTest, ThePanelFetchesFromTheNewsHostOfTheRun) {
    LoopbackServer server({.body = R"({"id": 4, "text": "News!", "link": "https://k.example/4"})"});
    // The host has to be set before the session is built, because the panel belongs to the menu
    // the session opens on.
    GameSession::Settings settings;
    settings.newsHost = server.base();
    InProcess run(settings);
    // The menu the run opens on has the panel.
    const auto panels = run.session.engine().FindObjectsOfType<CurrentUpdate>();
    ASSERT_EQ(panels.size(), 1u);
    CurrentUpdate* panel = panels.front();
    // The condition itself steps the game: each poll runs one frame, so the panel can take in the
    // answer while the test waits for the server.
    ASSERT_TRUE(PollUntil([&] { return run.session.Frame() && !panel->fetching(); }));
    EXPECT_EQ(run.Run("texts\n"), 0);
    EXPECT_NE(run.out.str().find("text: newsText | News!\n"), std::string::npos) << run.out.str();
    // Many frames may have passed while waiting, yet the panel asked the server once.
    EXPECT_EQ(server.requests().size(), 1u);

    // A run without the option fetches nothing.
    InProcess quiet;
    // NewsSettings::Current() is shared by the process and the first run is still alive here, so
    // this shows that a session built without a host replaces the earlier one instead of
    // inheriting it.
    EXPECT_EQ(NewsSettings::Current().DocumentUrl(), "");
}

TEST(ScriptRunnerTest, TheFastOptionReachesTheEngine) {
    GameSession::Settings settings;
    EXPECT_FALSE(InProcess(settings).session.engine().fastClock);
    settings.fast = true;
    EXPECT_TRUE(InProcess(settings).session.engine().fastClock);
    // This half goes through the argument parser. Since --fast takes no value and no script is
    // named, the echo is still read from the input.
    const Outcome outcome = RunScript("echo ran\n", {"--fast"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "ran\n");
}

TEST(ScriptRunnerTest, PrefsSurviveInTheirFile) {
    const ScratchDir scratch("torvane-cli-prefs");
    const auto file = scratch / "prefs.json";
    const std::vector<std::string> args{"--prefs", file.string()};

    // The first run must have written the file by the time it returns, as the second has nothing
    // else to read from.
    const Outcome first = RunScript(
        "pref int currentRank 3\npref float musicVolume 0.57\npref string note two  words\n", args);
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(std::filesystem::exists(file));

    // A key that was never set is an answer, not an error: it prints "absent" and the status stays
    // 0. The float set as 0.57 is printed as 57, and the string keeps both of its inner blanks.
    const Outcome second =
        RunScript("prefs currentRank\nprefs musicVolume\nprefs note\nprefs neverSet\n", args);
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.out,
              "currentRank = 3\nmusicVolume = 57\nnote = two  words\nneverSet absent\n");

    // Without the file the store starts empty.
    EXPECT_EQ(RunScript("prefs currentRank\n").out, "currentRank absent\n");
}

TEST(ScriptRunnerTest, AMissingPrefsFileIsCreated) {
    const ScratchDir scratch("torvane-cli-new-prefs");
    const auto file = scratch / "prefs.json";
    // An empty script is enough: the file appears without any preference being set.
    EXPECT_EQ(RunScript("", {"--prefs", file.string()}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(ScriptRunnerTest, APrefsFileInUseByAnotherRunIsAnErrorAndIsLeftAlone) {
    const ScratchDir scratch("torvane-cli-busy");
    const auto file = scratch / "prefs.json";
    {
        // The claim lasts as long as `running`, so the inner block decides when the file is free
        // again. A second opening of the same file inside the block must be refused.
        auto running = engine::Prefs::OpenClaimed(file);
        ASSERT_TRUE(running);
        running->SetInt("currentRank", 6);
        // Writes the 6 to disk before the time is noted. Left until later, the write could change
        // the time and look like the work of the refused run.
        running->Flush();
        const auto before = std::filesystem::last_write_time(file);

        const Outcome outcome = RunScript("pref int currentRank 1\n", {"--prefs", file.string()});
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, "error: the game is already running with " + file.string() + "\n");
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(std::filesystem::last_write_time(file), before);
    }
    // The claim has gone, so the same path opens now. It holds 6 and not 1, which shows that the
    // refused run never applied its line.
    EXPECT_EQ(RunScript("prefs currentRank\n", {"--prefs", file.string()}).out,
              "currentRank = 6\n");
}

TEST(ScriptRunnerTest, APrefsPathThatCannotBeExaminedIsAnError) {
    const ScratchDir scratch("torvane-cli-unexaminable");
    const auto& dir = scratch.path();
    std::filesystem::create_directories(dir / "closed");
    // Each link points at the other, so following either one never reaches a file and the system
    // reports an error instead of "not found".
    std::filesystem::create_symlink("loop-b", dir / "loop-a");
    std::filesystem::create_symlink("loop-a", dir / "loop-b");
    struct Case {
        const char* name;
        std::filesystem::path path;
    };
    // 300 characters are more than the 255 bytes that common file systems allow for one name.
    std::vector<Case> cases{{"symlink loop", dir / "loop-a"},
                            {"name too long", dir / std::string(300, 'n')}};
    // Root searches any directory, so only others meet a closed one.
    if (geteuid() != 0) {
        // Without search permission on the parent, the system cannot even tell whether the file
        // inside exists.
        std::filesystem::permissions(dir / "closed", std::filesystem::perms::none);
        cases.push_back({"parent without search permission", dir / "closed" / "prefs.json"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunScript("echo ran\n", {"--prefs", c.path.string()});
        EXPECT_EQ(outcome.status, 2);
        // Just the start is compared, since the reason after the colon differs from case to case.
        EXPECT_TRUE(outcome.err.starts_with("error: cannot examine " + c.path.string() + ": "))
            << outcome.err;
        // The echo never ran: the preferences are opened before the first line of the script.
        EXPECT_EQ(outcome.out, "");
    }
    // Permissions are given back before the end, so that clearing up does not meet a closed
    // directory.
    std::filesystem::permissions(dir / "closed", std::filesystem::perms::owner_all);
    // The three entries are "closed" and the two links made above. A file put in place of a bad
    // path, or a link moved aside under a new name, would change the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              3)
        << "nothing was created or moved";
}

TEST(ScriptRunnerTest, AScriptFileThatCannotBeOpenedIsAnError) {
    // The path is taken as the script to open, so the empty input is not used. The status is 2 as
    // for a bad line, but the message has no line number because no line was read.
    const Outcome outcome = RunScript("", {"/nonexistent/dir/script.txt"});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.err, "error: cannot open /nonexistent/dir/script.txt\n");
}

TEST(ScriptRunnerTest, LogReportsEachMessageOnceWithItsKind) {
    InProcess run;
    // Take empties the log, so messages from the start of the session do not mix with the two
    // raised below.
    run.session.log().Take();
    engine::LogEvents::Raise("two\nlines", "", engine::LogType::Warning);
    engine::LogEvents::Raise("broken", "", engine::LogType::Error);
    EXPECT_EQ(run.Run("log\necho --\nlog\n"), 0);
    // The line break inside the first message is printed as a backslash and an n, which keeps one
    // message to one line. Nothing follows "--" because the first log command has already taken
    // both. Logged errors are output of the script, so the error stream stays empty.
    EXPECT_EQ(run.out.str(), "Warning: two\\nlines\nError: broken\n--\n");
    EXPECT_EQ(run.err.str(), "");
}

TEST(ScriptRunnerTest, AnErrorInAFrameIsLoggedAndTheGameGoesOn) {
    InProcess run;
    run.session.log().Take();
    engine::GameObject* thrower = run.session.engine().CreateObject("thrower");
    thrower->AddComponent<ThrowsEveryFrame>();
    // 0.05 seconds at 60 frames a second are 3 frames, hence three messages. An exception in a
    // frame is not a failed line: the wait goes on and the status is 0.
    EXPECT_EQ(run.Run("wait 0.05\nlog\n"), 0);
    EXPECT_EQ(run.out.str(),
              "Exception: F10 Exception!\nException: F10 Exception!\nException: F10 Exception!\n");
}

TEST(ScriptRunnerTest, SettleGivesUpOnATweenThatOutlastsTwoMinutes) {
    InProcess run;
    float value = 0;
    // A tween from 0 to 1 over 1000 seconds, far longer than settle is willing to wait.
    run.session.engine().tweens.To([&] { return value; }, [&](float v) { value = v; }, 1, 1000);
    // Giving up is reported in the output but does not stop the script: the echo runs and the
    // status is 0.
    EXPECT_EQ(run.Run("settle\necho after\n"), 0);
    EXPECT_EQ(run.out.str(), "settle: timeout\nafter\n");
    // Two minutes of 1000 seconds are 0.12 of the way. The default easing slows towards its end, 1
    // - (1 - t)^2, which gives 1 - 0.88 * 0.88 = 0.2256, where a straight line would give 0.12.
    EXPECT_NEAR(value, 1 - (1 - 0.12f) * (1 - 0.12f), 0.01f);
}

TEST(ScriptRunnerTest, SeedOptionActsLikeASeedLine) {
    const std::string script = "start ranked light\nboard\n";
    // The first match of a process fills the difficulty tables and shuffles their tips with
    // the shared generator; let that happen before the runs compared here.
    RunScript(script);
    const Outcome byOption = RunScript(script, {"--seed", "99"});
    const Outcome byLine = RunScript("seed 99\n" + script);
    ASSERT_EQ(byOption.status, 0) << byOption.err;
    EXPECT_EQ(byOption.out, byLine.out);
    // Another seed must give another board; without this check, a game that ignored its seed would
    // pass the comparison above.
    EXPECT_NE(byOption.out, RunScript("seed 98\n" + script).out);
}

TEST(ScriptRunnerTest, TutorialLevelOneShowsItsLayoutAndCaptains) {
    // The seed comes before the start so that the match is set up from a known state. Each of the
    // last three commands then prints its own part of the text below.
    const Outcome outcome = RunScript("seed 1\nstart level 1\nboard\nstate\nhighlights\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The board is eight rows of eight cells, with a star after the letter of a captain. Nothing
    // has been clicked yet, so moves and attacks have no cells to list and print a dash.
    EXPECT_EQ(outcome.out,
              "_ _ _ _ _ _ _ _\n"
              "_ _ _ _ _ _ _ _\n"
              "_ _ _ o* o* o* _ _\n"
              "_ _ _ _ _ _ _ _\n"
              "_ _ _ o* w o _ _\n"
              "_ _ _ _ _ _ _ _\n"
              "_ _ _ _ w _ _ _\n"
              "_ _ _ _ _ _ _ _\n"
              "scene: game\n"
              "mode: Level\n"
              "world: light\n"
              "floor: 1\n"
              "turns: 10\n"
              "seconds: 60\n"
              "rank: 1\n"
              "inventory: Warrior,Warrior\n"
              "enemyTurn: false\n"
              "inputDisabled: false\n"
              "gameOver: false\n"
              "timeScale: 1\n"
              "moves: -\n"
              "attacks: -\n");
}
