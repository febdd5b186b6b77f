// Recorded matches of every kind play back to the same end; a recording edited by one input
// parts at the right turn; one that cannot be played says why and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/ScratchDir.h"
#include "app/cli/CliApp.h"
#include "app/cli/GameSession.h"
#include "app/cli/OutputFormat.h"
#include "app/cli/PopupView.h"
#include "app/cli/ReplaySession.h"
#include "app/cli/SceneQuery.h"
#include "app/cli/ScriptBot.h"
#include "app/cli/ScriptRunner.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "board/KorrinCell.h"
#include "engine/TextFile.h"
#include "match/Game.h"
#include "match/MatchReplays.h"

namespace {

// A file that cannot be opened reads as an empty string, which the test of unplayable recordings
// relies on for its missing file.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::string kScenarios = std::string(TORVANE_SOURCE_DIR) + "/tests/scenarios/";

// Takes the recordings of the matches played while it lives.
class Shelf : public MatchReplays::Shelf {
  public:
    // Registers itself for as long as it lives. A later match replaces the recording of an earlier
    // one, so `last` is the most recent.
    Shelf() { MatchReplays::SetShelf(this); }
    ~Shelf() override { MatchReplays::SetShelf(nullptr); }
    void Keep(const MatchRecording& recording, int) override { last = recording; }
    std::optional<MatchRecording> last;
};

// How a run left its match: the board (empty once the match has left the screen), the
// state and every stored value.
struct Ending {
    std::vector<std::string> board, state;
    engine::Prefs::Values store;
};

// The machine's own keys (the window's size and mode) are no part of a match.
Ending EndOf(engine::Engine& e) {
    const Board* board = SceneQuery(e).board();
    engine::Prefs::Values store;
    for (const auto& [key, value] : e.prefs().values()) {
        if (!MatchOpening::IsMachineKey(key)) store.emplace(key, value);
    }
    return {board ? OutputFormat::BoardRows(*board) : std::vector<std::string>{},
            OutputFormat::State(e), store};
}

// Plays a match through script lines, choosing cells from what the scene holds.
class Driver {
  public:
    explicit Driver(GameSession& session) : session_(session) {}

    // Every call makes a new runner on the same session, so the match carries on from call to
    // call. A failing line is reported with its text, but does not stop the test.
    void Run(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out, err;
        EXPECT_EQ(ScriptRunner(session_, out, err).Run(in), 0) << lines << err.str();
    }
    // Settles after the click, so that the next look at the board does not find it halfway through
    // a move.
    void Click(BoardPoint p) {
        Run("click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nsettle\n");
    }
    // Looked up afresh on every call, never kept: the board and the game are gone once the match
    // leaves the scene, and callers check for null.
    Board* board() { return SceneQuery(session_.engine()).board(); }
    Game* game() { return SceneQuery(session_.engine()).game(); }
    bool PopupUp() { return PopupView(session_.engine()).open(); }

    // The first unit in the board's own order that is on the player's side, not exhausted and
    // standing on a cell. Empty references in the list are skipped.
    std::optional<BoardPoint> ReadyUnit() {
        for (const auto& ref : board()->units) {
            const Actor* a = ref.get();
            if (a && !a->isEnemy && !a->exhausted && a->cell) return a->cell->point;
        }
        return std::nullopt;
    }
    // A lit cell no unit of the band stands on, so no ally question comes up.
    std::optional<BoardPoint> FreeOf(const std::vector<BoardPoint>& points) {
        for (BoardPoint p : points) {
            const KorrinCell* cell = board()->CellAt(p);
            if (cell && !cell->hasPlayerUnit()) return p;
        }
        return std::nullopt;
    }
    // Attacks what it can, else moves, else picks up a unit; answers a floor's popup.
    void Act() {
        // Does nothing once the board is gone, so a case may ask for more actions than its match
        // has left.
        if (!board()) return;
        if (PopupUp()) {
            Run("button 1\nsettle\n");
        } else if (const auto target = FreeOf(board()->attackPoints)) {
            Click(*target);
        } else if (const auto move = FreeOf(board()->highlightedPoints)) {
            Click(*move);
        } else if (const auto unit = ReadyUnit()) {
            Click(*unit);
        } else {
            // Nothing can be chosen at the moment, so game time is let pass until a unit is ready
            // again.
            Run("wait 0.5\nsettle\n");
        }
    }
    // What striking the lit targets would take: captains first.
    int Worth(BoardPoint p) {
        const KorrinCell* cell = board()->CellAt(p);
        const Actor* a = cell ? cell->actor.get() : nullptr;
        if (!a || !a->isEnemy) return 0;
        return a->isCaptain ? 10 : 1;
    }
    // Only a strictly better cell replaces the current one, so the first of equals wins and the
    // choice repeats from run to run. Cells worth 0 still count: the result is empty only if no
    // cell is free of the player's units.
    std::optional<BoardPoint> BestOf(const std::vector<BoardPoint>& points) {
        std::optional<BoardPoint> best;
        for (BoardPoint p : points) {
            const KorrinCell* cell = board()->CellAt(p);
            if (!cell || cell->hasPlayerUnit()) continue;
            if (!best || Worth(p) > Worth(*best)) best = p;
        }
        return best;
    }
    int Distance(BoardPoint a, BoardPoint b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
    // Counted in steps along rows and columns. The answer stays 99 if no captain stands on the
    // board.
    int ToNearestCaptain(BoardPoint p) {
        int nearest = 99;
        for (const auto& ref : board()->units) {
            if (ref && ref->isCaptain && ref->cell) {
                nearest = std::min(nearest, Distance(p, ref->cell->point));
            }
        }
        return nearest;
    }
    // One unit's whole action, as a careful player thinks it out: each move is tried and
    // taken back until the one that strikes best is found. `chosen` gets the lines that play
    // the action without the trials.
    void Plan(std::vector<std::string>& chosen) {
        if (!board()) return;
        if (PopupUp()) {
            Run("button 1\nsettle\n");
            // Noted without "settle", because `Hand::Play`, which later reads these lines, settles
            // by itself.
            chosen.push_back("button 1");
            return;
        }
        const auto unit = ReadyUnit();
        if (!unit) {
            Run("wait 0.5\nsettle\n");
            chosen.push_back("wait 0.5");
            return;
        }
        // Plays a click and notes it. The trials below call `Click` directly, which leaves them
        // out of `chosen`.
        auto play = [&](BoardPoint p) {
            Click(p);
            chosen.push_back("click " + std::to_string(p.x) + " " + std::to_string(p.y));
        };
        Click(*unit);
        // A copy, because the trial clicks change the board's own list while this loop runs.
        const std::vector<BoardPoint> moves = board()->highlightedPoints;
        std::optional<BoardPoint> best;
        // Below 0, so that even a move scored 0 is taken when nothing better turns up.
        int bestWorth = -1;
        for (BoardPoint m : moves) {
            if (Worth(m) >= 10) {  // a captain to be trodden on
                best = m;
                break;
            }
            const KorrinCell* cell = board()->CellAt(m);
            // Occupied cells are not tried; the captain's cell was dealt with above.
            if (!cell || cell->isOccupied()) continue;
            Click(m);
            if (!board()->attackState) {  // a move with nothing after it ends the action
                // This trial has turned into the real action, so there is no best move to play
                // afterwards. The unit was picked up before the loop, outside `play`, so both
                // clicks are noted here.
                chosen.push_back("click " + std::to_string(unit->x) + " " +
                                 std::to_string(unit->y));
                chosen.push_back("click " + std::to_string(m.x) + " " + std::to_string(m.y));
                return;
            }
            const auto target = BestOf(board()->attackPoints);
            // A strike outweighs nearness. Hitting a plain enemy from 5 steps off a captain gives
            // 100 + 50 - 5 = 145, a captain from 1 step off gives 1000 + 50 - 1 = 1049, and a move
            // with nothing to hit at 2 steps gives 48.
            const int worth = (target ? Worth(*target) * 100 : 0) + 50 - ToNearestCaptain(m);
            // The right click takes the move back and the unit is picked up again, so the next
            // trial starts from the same position as this one.
            Run("rclick 0 0\nsettle\n");
            Click(*unit);
            if (worth > bestWorth) {
                bestWorth = worth;
                best = m;
            }
        }
        // Lets go of the unit picked up last. The best action is then played from its first click,
        // so the noted lines make sense without the trials.
        Run("rclick 0 0\nsettle\n");
        if (!best) return;
        play(*unit);
        play(*best);
        // The move may have ended the match or left nothing to strike, so the board and its attack
        // state are looked at again.
        if (board() && board()->attackState) {
            if (const auto target = BestOf(board()->attackPoints)) play(*target);
        }
    }
    bool MatchOver() { return !game() || game()->currentLevel == 0; }
    // Until the match asks about its result, or it has left the scene.
    void PlayToResult(int limit = 300) {
        // Goes on after the level has fallen to 0 until a popup is up, and leaves that popup
        // unanswered: the caller decides between its buttons. The limit ends a match that gets
        // stuck, which the check below then reports.
        for (int i = 0; i < limit && game() && !(MatchOver() && PopupUp()); ++i)
            Act();
        EXPECT_TRUE(!game() || MatchOver()) << "the match did not end";
    }

  private:
    GameSession& session_;
};

// `play` gets the session beside the driver, because some cases run a `ScriptBot` on it or act as
// the window does, through its engine.
struct Case {
    const char* name;
    std::function<void(Driver&, GameSession&)> play;
};

std::string Script(const std::string& file) {
    return ReadFile(kScenarios + file);
}

const std::vector<Case>& Cases() {
    // The test of an edited recording picks its match by position, `Cases()[3]`, so a case put in
    // before that one changes what it tests.
    static const std::vector<Case> cases = {
        {"tutorial level: the ally question answered no, a take-back",
         [](Driver& p, GameSession&) { p.Run(Script("level01-win.txt")); }},
        {"tutorial level: the ally question answered yes",
         [](Driver& p, GameSession&) {
             p.Run("seed 1\nstart level 1\nclick 4 1\nclick 4 2\nclick 4 3\nbutton 1\nsettle\n");
         }},
        {"tutorial level lost and retried",
         [](Driver& p, GameSession&) {
             p.Run(Script("level02-lost.txt") + "click 4 3\nclick 4 2\nclick 4 1\nsettle\n");
         }},
        {"ranked light: undo, the quit question answered no, then yes",
         [](Driver& p, GameSession&) {
             p.Run("seed 21\nstart ranked light\nbutton 1\n");
             p.Click(*p.ReadyUnit());
             p.Run("press undoButton\n");
             for (int i = 0; i < 3; ++i)
                 p.Act();
             // Button 2 answers no, so the actions below still belong to the same match; button 1
             // at the end answers yes.
             p.Run("press resetButton\nbutton 2\n");
             for (int i = 0; i < 4; ++i)
                 p.Act();
             p.Run("press resetButton\nbutton 1\n");
         }},
        {"ranked light: the program quits in the middle of the match",
         [](Driver& p, GameSession&) {
             p.Run("seed 13\nstart ranked light\nbutton 1\n");
             for (int i = 0; i < 4; ++i)
                 p.Act();
             p.Run("quit\n");
         }},
        {"ranked light: the window closed, stayed, closed again and left",
         [](Driver& p, GameSession& s) {
             p.Run("seed 17\nstart ranked light\nbutton 1\n");
             for (int i = 0; i < 3; ++i)
                 p.Act();
             // As the window's backend does, between two frames.
             s.engine().RequestClose();
             p.Run("popup\nbutton 2\n");
             p.Act();
             s.engine().RequestClose();
             p.Run("button 1\n");
         }},
        {"practice light: the window resized and put full screen during the match",
         [](Driver& p, GameSession& s) {
             p.Run("seed 19\nstart practice light 3\n");
             p.Act();
             // As the window stores them when it changes.
             s.engine().prefs().SetInt("Screenmanager Resolution Width", 1600);
             p.Act();
             s.engine().prefs().SetInt("Screenmanager Is Fullscreen mode", 1);
             p.Act();
         }},
        {"ranked dark: a match lost, the next begun",
         [](Driver&, GameSession& s) {
             ScriptBot(s, 3).Play({true, ScriptBot::Mode::Ranked});
         }},
        {"endless light",
         [](Driver&, GameSession& s) {
             ScriptBot(s, 11).Play({false, ScriptBot::Mode::Endless});
         }},
        {"timed endless dark",
         [](Driver&, GameSession& s) {
             ScriptBot(s, 12).Play({true, ScriptBot::Mode::TimedEndless});
         }},
        {"placement light, the rank taken",
         [](Driver& p, GameSession&) {
             p.Run("seed 5\nstart placement light\nbutton 1\n");
             p.PlayToResult();
             p.Run("popup\nbutton 1\n");
         }},
        {"placement dark, the rank refused",
         [](Driver& p, GameSession&) {
             p.Run("seed 6\nstart placement dark\nbutton 1\n");
             p.PlayToResult();
             p.Run("button 2\n");
         }},
        {"practice dark with a chosen band",
         [](Driver& p, GameSession&) {
             p.Run("seed 8\nstart practice dark 4 Barbarian,Lancer\n");
             for (int i = 0; i < 12; ++i)
                 p.Act();
         }},
        {"practice light",
         [](Driver& p, GameSession&) {
             p.Run("seed 9\nstart practice light 2\n");
             for (int i = 0; i < 12; ++i)
                 p.Act();
         }},
    };
    return cases;
}

struct Recorded {
    MatchRecording recording;
    Ending ending;
};

// The shelf outlives the session and so is registered while the session is torn down, whereas the
// ending has to be read before that. With no recording the test is marked failed and an empty one
// is returned, so callers never read an empty optional.
Recorded RecordCase(const Case& c, bool fast) {
    Shelf shelf;
    Ending ending;
    {
        GameSession::Settings settings;
        settings.fast = fast;
        GameSession session(settings);
        Driver player(session);
        c.play(player, session);
        ending = EndOf(session.engine());
    }
    EXPECT_TRUE(shelf.last) << "no recording";
    return {shelf.last.value_or(MatchRecording()), ending};
}

// Plays in a new session of its own, with the fast clock. `ending` is filled even if the replay
// parts from its recording.
ReplaySession::Outcome PlayBack(const MatchRecording& recording, Ending& ending) {
    GameSession::Settings settings;
    settings.fast = true;
    GameSession session(settings);
    const auto outcome = ReplaySession::Play(session, recording);
    ending = EndOf(session.engine());
    return outcome;
}

}  // namespace

TEST(ReplayTest, RecordedMatchesPlayBackToTheSameEnd) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Recorded with the normal clock but played back with the fast one, so the result must not
        // depend on the clock.
        const Recorded recorded = RecordCase(c, false);
        ASSERT_GT(recorded.recording.turns(), 0u);
        // Text and back: what a file holds is the whole recording.
        MatchRecording read;
        // `Parse` answers with an error text, which is empty on success.
        ASSERT_EQ(MatchRecording::Parse(recorded.recording.Text(), read), "");
        EXPECT_EQ(read.Text(), recorded.recording.Text());

        Ending played;
        const auto outcome = PlayBack(read, played);
        EXPECT_TRUE(outcome.ok()) << outcome.problem << " at turn " << outcome.partedAt.value_or(0);
        EXPECT_EQ(outcome.turns, recorded.recording.turns());
        EXPECT_EQ(played.state, recorded.ending.state);
        EXPECT_EQ(played.store, recorded.ending.store);
        // The recorded board is empty if the match had left the screen. The comparison uses the
        // outcome's final board, since the replay may have left the screen as well by the time its
        // ending is read.
        if (!recorded.ending.board.empty()) {
            EXPECT_EQ(outcome.finalBoard, recorded.ending.board);
        }
    }
}

TEST(ReplayTest, ARecordingEditedByOneInputPartsAtTheTurnAfterIt) {
    const Recorded recorded = RecordCase(Cases()[3], true);
    const auto& marks = recorded.recording.log.marks();
    ASSERT_GE(marks.size(), 3u);
    // Looks for the first turn that can be edited. Turn numbers start at 1 and marks at index 0,
    // so turn 2 has its mark at index 1 and the turn before it at index 0; turn 1 has no mark
    // before it to start from.
    for (size_t turn = 2; turn <= marks.size(); ++turn) {
        SCOPED_TRACE(turn);
        // The first input after the turn before: the click that begins this turn's action.
        const std::int64_t after = marks[turn - 2].frame;
        MatchRecording edited = recorded.recording;
        engine::InputLog log;
        bool done = false;
        // Rebuilds the whole log with one event changed: the first pointer event later than the
        // previous turn's mark. The frames stay the same, and so does every other event.
        for (const auto& frame : edited.log.frames()) {
            for (engine::InputEvent e : frame.events) {
                if (!done && frame.frame > after && e.kind == engine::InputEvent::Kind::Pointer) {
                    e.point = {5, 5};  // a corner of the screen with nothing under it
                    done = true;
                }
                log.Add(frame.frame, e);
            }
        }
        // Passes over a turn with no pointer event after the previous mark, or one whose mark
        // falls on the same frame as the previous mark, since no later input can then have begun
        // it.
        if (!done || (turn < marks.size() && marks[turn - 1].frame == after)) continue;
        // The marks are copied unchanged, so the playback is still held against the original
        // turns. This has to come before `edited.log` is overwritten, as it reads from it.
        for (const auto& mark : edited.log.marks())
            log.AddMark(mark.frame, mark.text);
        edited.log = log;
        Ending played;
        const auto outcome = PlayBack(edited, played);
        ASSERT_TRUE(outcome.partedAt);
        EXPECT_EQ(*outcome.partedAt, turn);
        // The last board both runs share, one string for each of its eight rows.
        EXPECT_EQ(outcome.agreedBoard.size(), 8u);
        // One edited turn is enough; the failure below is reached only if no turn could be edited.
        return;
    }
    FAIL() << "no turn began with a click";
}

namespace {

struct CliRun {
    int status;
    std::string out, err;
};

// Runs the command line inside the test process, with strings in place of the three standard
// streams.
CliRun Cli(const std::vector<std::string>& args, const std::string& script = "") {
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = CliApp::Run(args, in, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

TEST(ReplayTest, TheCommandLineRecordsTheLastMatchAndPlaysItBack) {
    ScratchDir dir("torvane-replay");
    const std::string file = (dir / "last.replay").string();
    // The marker splits the output: what is printed after it, board and state, is what a replay
    // should print at its end.
    const std::string script = Script("level01-win.txt") + "echo ~~\nboard\nstate\n";
    // Level 3 is started first and then left for the script's own match, so the file must hold the
    // second one.
    const CliRun recorded = Cli({"--record", file}, "seed 4\nstart level 3\n" + script);
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    // The marker and its line break are 3 characters long, and the search from the back finds the
    // last one printed.
    const std::string atTheEnd = recorded.out.substr(recorded.out.rfind("~~\n") + 3);

    const CliRun played = Cli({"--replay", file});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_EQ(played.err, "");
    MatchRecording read;
    ASSERT_EQ(MatchRecording::Parse(ReadFile(file), read), "");
    // The turn count comes from the file itself, so the test does not depend on how long the
    // script's match is.
    EXPECT_EQ(played.out, "replay: ok, " + std::to_string(read.turns()) + " turns\n" + atTheEnd);
    EXPECT_EQ(Cli({"--replay", file, "--fast"}).out, played.out);
    // A run with no match writes nothing.
    const std::string none = (dir / "none.replay").string();
    EXPECT_EQ(Cli({"--record", none}, "menu\n").status, 0);
    EXPECT_FALSE(std::filesystem::exists(none));
}

TEST(ReplayTest, APartedReplayShowsBothBoardsAndEndsWithTwo) {
    ScratchDir dir("torvane-replay");
    const std::string file = (dir / "m.replay").string();
    ASSERT_EQ(Cli({"--record", file}, Script("level01-win.txt")).status, 0);
    std::string text = ReadFile(file);
    // The hash of the second turn, changed by one digit.
    const size_t at = text.find(" turn 2 ") + 8;
    // A '0' becomes '1' and any other digit becomes '0', so the character is certain to change.
    // The offset of 8 is the length of " turn 2 ", which leads to the hash's first digit.
    text[at] = text[at] == '0' ? '1' : '0';
    std::string error;
    ASSERT_TRUE(engine::TextFile::Write(file, text, error));
    const CliRun played = Cli({"--replay", file});
    EXPECT_EQ(played.status, 2);
    // Nothing goes to the normal output when the replay parts; both boards are part of the error.
    EXPECT_EQ(played.out, "");
    EXPECT_TRUE(played.err.starts_with("error: replay: turn 2: board differs\n")) << played.err;
    EXPECT_NE(played.err.find("board after turn 1, where both agree:\n"), std::string::npos);
    EXPECT_NE(played.err.find("board after turn 2, as played back:\n"), std::string::npos);
}

TEST(ReplayTest, ARecordingThatCannotBePlayedSaysWhyAndWritesNothing) {
    ScratchDir dir("torvane-replay");
    const std::string good = (dir / "good.replay").string();
    // A short match that is good as it stands; the cases below each spoil its text in one way.
    ASSERT_EQ(Cli({"--record", good}, "seed 3\nstart practice light 2 Mage\nclick 0 0\n").status,
              0);
    const std::string text = ReadFile(good);
    // Changes the first place where `from` occurs. The check fails if the text is no longer there,
    // as the case would otherwise run on an undamaged recording.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // The heading with its two line breaks is 8 characters long, so this is where the first input
    // line begins.
    const size_t inputs = text.find("\ninputs\n") + 8;
    struct Bad {
        const char* name;
        std::string text;
        std::string error;
    };
    // `error` is only the beginning of the expected message, so entries ending in "line" or "open"
    // leave open which line or file follows.
    const std::vector<Bad> cases = {
        {"cut in the middle of a line", text.substr(0, text.find(',', inputs)),
         "error: replay: line"},
        {"cut before its end", text.substr(0, text.rfind("end ")),
         "error: replay: the recording is cut short: it has no end\n"},
        {"a word that is no input", replaced("\ninputs\n", "\ninputs\n1 m0?\n"),
         "error: replay: line"},
        {"another format version", replaced("torvane-replay 2", "torvane-replay 7"),
         "error: replay: the recording is of version 7; this game reads version 2\n"},
        {"no recording at all", "{\"version\": 1, \"values\": {}}\n",
         "error: replay: this is no recording of a match\n"},
        {"a band of the other world", replaced("units=Mage", "units=Barbarian"),
         "error: replay: the match settings do not fit: Barbarian is no player unit of the "
         "Light World\n"},
        {"a level of the other world",
         replaced("mode=Practice world=light timed=0 rank=2 units=Mage level=-1",
                  "mode=Level world=dark timed=0 rank=2 units=- level=3"),
         "error: replay: the match settings do not fit: level 3 is a Light World level\n"},
        {"no such file", "", "error: replay: cannot open"},
    };
    const auto store = dir / "prefs.json";
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir / "bad.replay";
        // Clears the file of the case before; the last case writes none and needs it to be
        // missing.
        std::filesystem::remove(file);
        std::string error;
        if (!c.text.empty()) {
            ASSERT_TRUE(engine::TextFile::Write(file, c.text, error));
        }
        // Empty for the missing file, and empty again afterwards, so the comparison below holds
        // for that case too.
        const auto before = ReadFile(file);
        const CliRun run = Cli({"--replay", file.string(), "--prefs", store.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.error)) << run.err;
        // The store's path was given but the file never existed, so a refused recording must not
        // create it.
        EXPECT_FALSE(std::filesystem::exists(store));
        EXPECT_EQ(ReadFile(file), before);
    }
}

TEST(ReplayTest, AReplayReadsTheStoreItIsGivenAndNeverWritesIt) {
    ScratchDir dir("torvane-replay");
    const auto store = dir / "prefs.json";
    const std::string file = (dir / "m.replay").string();
    ASSERT_EQ(Cli({"--record", file, "--prefs", store.string()},
                  "pref int currentRank 4\nseed 2\nstart ranked light\nclick 0 0\n")
                  .status,
              0);
    // Every file of the folder, with what it holds and when it was written.
    auto listing = [&] {
        // The write time shows a file written again with the same content. The names are sorted
        // because a directory is listed in no fixed order.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            files.push_back(entry.path().filename().string() + " " + ReadFile(entry.path()) + " " +
                            std::to_string(entry.last_write_time().time_since_epoch().count()));
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const auto before = listing();
    const CliRun played = Cli({"--replay", file, "--prefs", store.string()});
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_NE(played.out.find("rank: 4"), std::string::npos) << played.out;
    EXPECT_EQ(listing(), before);
}

namespace {

// Plays lines as a hand on a mouse would: the pointer glides to each cell or button over a
// few frames, in the steps of a window 1920 pixels wide, rests, and clicks.
class Hand {
  public:
    explicit Hand(GameSession& session) : session_(session), driver_(session) {}

    // Understands the lines `Plan` notes: "wait" and "click" by their words, and anything else as
    // button 1, the only button `Plan` presses.
    void Play(const std::string& line) {
        engine::Engine& e = session_.engine();
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "wait") {
            // Waiting needs no pointer, so the line goes straight to the script runner.
            driver_.Run(line + "\nsettle\n");
            return;
        }
        std::optional<engine::Vec2> target;
        if (what == "click") {
            BoardPoint p;
            words >> p.x >> p.y;
            target = SceneQuery(e).CellScreenPoint(p);
        } else if (const engine::Button* button = PopupView(e).button(1)) {
            target = SceneQuery(e).ScreenPointOf(*button);
        }
        // Fails if the cell has no point on screen or no popup with a first button is up. It
        // leaves only this call, so the lines that follow are still played.
        ASSERT_TRUE(target) << line;
        // A copy, because `MoveTo` changes `at_` at every step and the path is measured from where
        // it began.
        const engine::Vec2 from = at_;
        const float distance = std::hypot(target->x - from.x, target->y - from.y);
        // Longer ways take more frames: 400 units take 8 + 10 = 18, and no move takes fewer than
        // 8.
        const int frames = 8 + static_cast<int>(distance / 40);
        // Counts from 1 so that the last step has t = 1 and ends on the target, apart from the
        // rounding to window pixels.
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            MoveTo({from.x + (target->x - from.x) * t, from.y + (target->y - from.y) * t});
        }
        session_.Frames(10);
        session_.Press(0);
        session_.Frames(4);
        session_.Release(0);
        driver_.Run("settle\n");
    }

  private:
    // Snaps to the positions a real window can report: 100.5 units are 150.75 pixels, rounded to
    // 151, which is about 100.67 units.
    void MoveTo(engine::Vec2 p) {
        // A pixel of the window is two thirds of a unit of the virtual screen.
        at_ = {std::round(p.x * 1.5f) / 1.5f, std::round(p.y * 1.5f) / 1.5f};
        session_.PointTo(at_);
        session_.Frame();
    }

    GameSession& session_;
    Driver driver_;
    // The middle of the virtual screen: 1920 pixels are 1280 units, half of which is 640.
    engine::Vec2 at_{640, 360};
};

}  // namespace

TEST(ReplayTest, AThreeFloorRankedMatchWonByHandIsSmall) {
    // Thought out first, with every move tried and taken back; then played by hand.
    std::vector<std::string> chosen;
    {
        GameSession::Settings settings;
        settings.fast = true;
        GameSession session(settings);
        Driver thinker(session);
        thinker.Run("seed 0\nstart ranked light\nbutton 1\n");
        // Stops as soon as the match is over, so the popup with the result is not answered in
        // `chosen`. The limit keeps a match that never ends from hanging the test.
        for (int i = 0; i < 300 && thinker.game() && !thinker.MatchOver(); ++i)
            thinker.Plan(chosen);
    }
    // Set up only after the thinking session is gone, so the recording it holds comes from the
    // match played by hand, without any trial moves.
    Shelf shelf;
    {
        GameSession session(GameSession::Settings{});
        // The welcome is left open here, since the hand clicks it away itself and that click
        // belongs in the recording.
        Driver(session).Run("seed 0\nstart ranked light\n");
        Hand hand(session);
        hand.Play("button 1");  // the welcome
        for (const std::string& line : chosen)
            hand.Play(line);
    }
    ASSERT_TRUE(shelf.last);
    const MatchRecording& recording = *shelf.last;
    EXPECT_TRUE(recording.won);
    const std::string text = recording.Text();
    EXPECT_LT(text.size(), 20u * 1024) << recording.turns() << " turns";
    Ending played;
    EXPECT_TRUE(PlayBack(recording, played).ok());
    // Puts the size and the turn count into the test report, where growth shows before the limit
    // of 20 KiB is reached.
    RecordProperty("bytes", static_cast<int>(text.size()));
    RecordProperty("turns", static_cast<int>(recording.turns()));
}
