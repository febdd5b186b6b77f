/*
 * Records scripted device input into a log, plays that log into a fresh feed and checks that the
 * game reads the same input on each frame. DeviceFrames is the shared script: Record runs it
 * through an InputRecorder and Play feeds the resulting log to an InputPlayer, and both turn what
 * the Input object reports into text with Snapshot, so whole runs compare as string lists. On
 * every frame the device writes first, the recorder or player handles the feed next, and
 * BeginFrame comes last. The other tests cover the text form of events, window closing, marks that
 * show where a playback parts, and the keys that set the playback speed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/replay/InputLog.h"
#include "engine/replay/InputPlayer.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/PlaybackPace.h"

namespace {

using engine::InputEvent;
using engine::InputFeed;

// Everything a frame's input snapshot tells the game about these controls.
std::string Snapshot(const engine::Input& input) {
    // The pointer comes first and holds no space, so everything from the first space on is the
    // buttons, keys and axis. APointerMoveThatDoesNotMatterIsLeftOut cuts the text there, so keep
    // the pointer in front and free of spaces.
    std::string s =
        std::to_string(input.mousePosition().x) + "," + std::to_string(input.mousePosition().y);
    for (int b = 0; b < 2; ++b) {
        // Three digits follow the button number: down, held, up. A first press on button 0 reads "
        // m0110", and the frame after its release reads " m0001".
        s += " m" + std::to_string(b) + std::to_string(input.GetMouseButtonDown(b)) +
             std::to_string(input.GetMouseButton(b)) + std::to_string(input.GetMouseButtonUp(b));
    }
    for (const char* key : {"R", "Space"}) {
        s += std::string(" k") + key + std::to_string(input.GetKeyDown(key)) +
             std::to_string(input.GetKey(key)) + std::to_string(input.GetKeyUp(key));
    }
    s += " vSubmit" + std::to_string(input.GetButtonDown("Submit")) +
         std::to_string(input.GetButton("Submit")) + std::to_string(input.GetButtonUp("Submit"));
    s += " a" + std::to_string(input.GetAxisRaw("Horizontal"));
    return s;
}

// What a device does before each frame, frame 1 first.
using Device = std::function<void(InputFeed&)>;

// The script has 16 frames, built once and shared, so Record and Play run the same number of
// frames. The tests rely on positions in it: frames 1 and 13 only move the pointer, frames 2 and
// 14 press button 0, and frames 9 and 16 do nothing. Inserting a frame shifts those numbers.
const std::vector<Device>& DeviceFrames() {
    static const std::vector<Device> frames = {
        [](InputFeed& f) {
            f.SetPointer({10, 20});
        },
        [](InputFeed& f) { f.SetButton(0, true); },
        [](InputFeed& f) {
            f.SetPointer({12, 21});
        },  // dragged while held
        [](InputFeed& f) { f.SetButton(0, false); },
        // Pressed and released between two frames.
        [](InputFeed& f) {
            f.SetButton(1, true);
            f.SetButton(1, false);
        },
        [](InputFeed& f) { f.SetButton(0, true); },
        // Released and pressed again between two frames.
        [](InputFeed& f) {
            f.SetButton(0, false);
            f.SetButton(0, true);
        },
        [](InputFeed& f) {
            f.SetButton(0, false);
            f.SetKey("R", true);
        },
        [](InputFeed&) {},
        [](InputFeed& f) {
            f.SetKey("R", false);
            f.SetVirtualButton("Submit", true);
            f.SetVirtualButton("Submit", false);
        },
        [](InputFeed& f) { f.SetAxis("Horizontal", 1); },
        [](InputFeed& f) {
            // Several controls change within one frame here: the axis returns to zero, Space is
            // tapped and the pointer jumps far enough to enter another 100-unit cell.
            f.SetAxis("Horizontal", 0);
            f.SetKey("Space", true);
            f.SetKey("Space", false);
            f.SetPointer({300, 40});
        },
        [](InputFeed& f) {
            f.SetPointer({305, 45});
        },
        [](InputFeed& f) { f.SetButton(0, true); },
        [](InputFeed& f) { f.SetButton(0, false); },
        [](InputFeed&) {},
    };
    return frames;
}

// Records the device frames, returning the snapshots the game saw and the log.
std::vector<std::string> Record(engine::InputLog& log,
                                std::function<bool(engine::Vec2, engine::Vec2)> matters) {
    InputFeed feed;
    engine::Input input;
    // Counting starts at 100, and the first frame observed is 101. The log stores frames relative
    // to that start, so the first device frame is frame 1 in it.
    engine::InputRecorder recorder(100, feed);
    // An empty function is allowed and leaves every pointer move in the log.
    recorder.pointerMoveMatters = std::move(matters);
    std::vector<std::string> seen;
    std::int64_t frame = 100;
    for (const Device& device : DeviceFrames()) {
        device(feed);
        // Observe runs before BeginFrame so that it sees the feed just as the device left it, taps
        // included.
        recorder.Observe(++frame, feed);
        input.BeginFrame(feed);
        seen.push_back(Snapshot(input));
    }
    log = recorder.log();
    return seen;
}

// Replays the log as if the engine's frame counter stood at start, and returns one snapshot for
// each device frame, so the result lines up index by index with what Record returned.
std::vector<std::string> Play(const engine::InputLog& log, std::int64_t start) {
    InputFeed feed;
    engine::Input input;
    // The player is told the state the recording began from, here that of an untouched feed.
    engine::InputPlayer player(log, start, engine::InputRecorder::StateOf(InputFeed()));
    std::vector<std::string> seen;
    for (size_t i = 0; i < DeviceFrames().size(); ++i) {
        // Whatever a device says now plays no part.
        feed.SetButton(1, true);
        feed.SetPointer({999, 999});
        // Play must come after the stray device input and before BeginFrame. If that input got
        // through, the snapshots would show the pointer at 999,999 and button 1 held.
        player.Play(start + 1 + static_cast<std::int64_t>(i), feed);
        input.BeginFrame(feed);
        seen.push_back(Snapshot(input));
    }
    return seen;
}

// The log is made from frame 100 and played from frame 5000, so the test passes only if frame
// numbers are kept relative to the start. Two of the 16 device frames change nothing, which is why
// the log must hold fewer frames than the script.
TEST(InputReplayTest, APlayedLogGivesTheGameTheSameFrames) {
    engine::InputLog log;
    const auto recorded = Record(log, nullptr);
    // Another engine, where the frames are counted from elsewhere.
    EXPECT_EQ(Play(log, 5000), recorded);
    // Only frames that changed something are written down.
    EXPECT_LT(log.frames().size(), DeviceFrames().size());
}

TEST(InputReplayTest, APointerMoveThatDoesNotMatterIsLeftOut) {
    // Cells 100 units wide: only a move into another cell matters.
    const auto sameCell = [](engine::Vec2 a, engine::Vec2 b) {
        // The cast drops the fraction: x of 12 is cell 0 and 300 is cell 3, so that move matters,
        // while 300 to 305 stays in cell 3 and does not.
        return static_cast<int>(a.x / 100) != static_cast<int>(b.x / 100);
    };
    engine::InputLog all, some;
    Record(all, nullptr);
    const auto recorded = Record(some, sameCell);
    const auto played = Play(some, 0);
    ASSERT_EQ(played.size(), recorded.size());
    // Tells whether the log holds a pointer event on the given frame, counted from the start of
    // the recording.
    const auto movedOn = [](const engine::InputLog& log, std::int64_t frame) {
        for (const auto& f : log.frames()) {
            for (const auto& e : f.events) {
                if (f.frame == frame && e.kind == InputEvent::Kind::Pointer) return true;
            }
        }
        return false;
    };
    // The moves to (10, 20) and (305, 45) stay in the cells the recording has the pointer
    // in, with no button down; each is written at the press that follows it instead.
    for (std::int64_t frame : {1, 13}) {
        // The full log proves that the move really happened on this frame, so its absence from the
        // shorter log comes from the filter and not from the script.
        EXPECT_TRUE(movedOn(all, frame)) << frame;
        EXPECT_FALSE(movedOn(some, frame)) << frame;
        EXPECT_TRUE(movedOn(some, frame + 1)) << frame;
    }
    // Frames whose move was left out may differ in the pointer, so the loop compares only the text
    // after it. The two presses checked below are compared whole, since a click must land where it
    // was made.
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(i);
        // The buttons, keys and axes agree on every frame; the pointer on every frame a
        // button is down.
        EXPECT_EQ(played[i].substr(played[i].find(' ')), recorded[i].substr(recorded[i].find(' ')));
    }
    // Indexes count from 0 and frames from 1, so index 1 is frame 2 and index 13 is frame 14.
    EXPECT_EQ(played[1], recorded[1]);    // the press at (10, 20)
    EXPECT_EQ(played[13], recorded[13]);  // the press at (305, 45)
}

// Covers each kind of event in its text form, then words that the parser has to turn down.
TEST(InputReplayTest, EventsReadBackAsWritten) {
    const std::vector<InputEvent> events = {
        InputEvent::PointerAt({426.66666f, 0.1f}),
        InputEvent::MouseButton(1, InputEvent::Change::Tap),
        InputEvent::Control(InputEvent::Kind::Key, "F10", InputEvent::Change::Press),
        InputEvent::Control(InputEvent::Kind::VirtualButton, "Submit", InputEvent::Change::Release),
        InputEvent::AxisValue("Vertical", -1),
        InputEvent::WindowClosed(),
    };
    for (const InputEvent& e : events) {
        SCOPED_TRACE(e.Text());
        const auto back = InputEvent::Parse(e.Text());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Text(), e.Text());
        // Equal text alone would not show a lost digit, because both sides could be rounded alike.
        // The exact float comparison does.
        EXPECT_EQ(back->point.x, e.point.x);
    }
    EXPECT_EQ(events[0].Text(), "p426.66666,0.1");
    // These are broken in different ways: half a point, a button number that is not accepted, a
    // missing or unknown change sign, a missing name, a missing value, a value that is not a
    // number, and an unknown first letter. "kR R+" fails because a space separates the events on a
    // log line, so a name cannot contain one.
    for (const char* word : {"", "p1", "p1,", "px,2", "m2+", "m0", "m0?", "k+", "kR", "kR R+",
                             "aHorizontal", "aHorizontal=", "a=1", "aX=nan", "q1"}) {
        SCOPED_TRACE(word);
        EXPECT_FALSE(InputEvent::Parse(word));
    }
}

TEST(InputReplayTest, AClosedWindowIsRecordedAndAskedAgainInPlayback) {
    engine::Engine e;
    int asked = 0;
    e.closeRequested.AddListener([&](bool& held) {
        ++asked;
        held = true;  // a result at stake: the game asks first
    });
    // The recorder also gets the current count of close requests, so that it starts from what the
    // engine has already seen.
    engine::InputRecorder recorder(e.time.frameCount, e.inputFeed, e.closeRequests());
    e.inputTap = &recorder;
    e.Step(1.0f / 60);
    // The request falls between the first and second step, so it belongs to frame 2, as the line
    // "2 close" confirms.
    e.RequestClose();
    e.Step(1.0f / 60);
    // The tap is the address of a local that is destroyed before the engine, so it is detached
    // once the recording is done.
    e.inputTap = nullptr;
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(recorder.log().Lines(), (std::vector<std::string>{"2 close"}));

    engine::Engine again;
    int askedAgain = 0;
    again.closeRequested.AddListener([&](bool& held) {
        ++askedAgain;
        held = true;
    });
    engine::InputPlayer player(recorder.log(), again.time.frameCount, {});
    again.inputTap = &player;
    // Frame 1 has no entry in the log, so the game must not be asked yet.
    again.Step(1.0f / 60);
    EXPECT_EQ(askedAgain, 0);
    again.Step(1.0f / 60);
    EXPECT_EQ(askedAgain, 1);
    // The listener set held, so the replayed close asks the game but does not end the engine.
    EXPECT_FALSE(again.quitRequested());
    // The viewer's own close does not reach the game: the window just closes.
    again.RequestClose();
    EXPECT_EQ(askedAgain, 1);
    EXPECT_TRUE(again.quitRequested());
    again.inputTap = nullptr;
}

// A mark is a text tied to a frame. Playback parts at the first mark whose text or frame differs
// from the log, and parting() gives its index, the recorded text and the played text, with an
// empty string for the side that has none.
TEST(InputReplayTest, ThePlayerTellsTheFirstMarkThatParts) {
    engine::InputLog log;
    log.AddMark(3, "turn 1 a");
    log.AddMark(7, "turn 2 b");
    struct Case {
        const char* name;
        std::vector<std::pair<std::int64_t, std::string>> played;
        // Index of the first mark that differs, or empty when the playback agrees throughout.
        std::optional<size_t> parts;
        std::string recorded, made;
    };
    const Case cases[] = {
        {"every mark agrees", {{3, "turn 1 a"}, {7, "turn 2 b"}}, std::nullopt, "", ""},
        {"another hash", {{3, "turn 1 a"}, {7, "turn 2 c"}}, 1, "turn 2 b", "turn 2 c"},
        // Frame 3 ends without it: that is where the playback parts.
        {"another frame", {{4, "turn 1 a"}}, 0, "turn 1 a", ""},
        {"a mark too many", {{3, "turn 1 a"}, {7, "turn 2 b"}, {9, "turn 3 d"}}, 2, "", "turn 3 d"},
        {"a mark that never came", {{3, "turn 1 a"}}, 1, "turn 2 b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::InputPlayer player(log, 0, {});
        InputFeed feed;
        size_t next = 0;
        // Ten frames run past the last mark in the log, at 7, and the extra one, at 9.
        for (std::int64_t frame = 1; frame <= 10; ++frame) {
            player.Play(frame, feed);
            // Marks are reported after Play for their frame. In "another frame", frame 3 passes
            // without its mark, so mark 0 has already parted when the same text arrives on frame
            // 4.
            for (; next < c.played.size() && c.played[next].first == frame; ++next)
                player.Mark(c.played[next].second);
        }
        player.Finish();
        ASSERT_EQ(player.parting().has_value(), c.parts.has_value());
        if (!c.parts) continue;
        EXPECT_EQ(player.parting()->mark, *c.parts);
        EXPECT_EQ(player.parting()->recorded, c.recorded);
        EXPECT_EQ(player.parting()->played, c.made);
    }
}

// The mark for frame 2 is added before the input of that frame, yet the input is written first.
// Inputs of one frame share a line, as in "5 p1,2 m0-", while a mark has its own.
TEST(InputReplayTest, TheLogWritesInputsBeforeTheMarksOfTheirFrame) {
    engine::InputLog log;
    log.AddMark(2, "turn 1 a");
    log.Add(2, InputEvent::MouseButton(0, InputEvent::Change::Press));
    log.Add(5, InputEvent::PointerAt({1, 2}));
    log.Add(5, InputEvent::MouseButton(0, InputEvent::Change::Release));
    log.AddMark(9, "turn 2 b");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"2 m0+", "2 turn 1 a", "5 p1,2 m0-", "9 turn 2 b"}));
    // The last frame counts marks too: the last input is on frame 5, the last mark on frame 9.
    EXPECT_EQ(log.lastFrame(), 9);
}

// One frame is due on each call, so the numbers show the speed directly. At half speed the halves
// add up to 0, 1. At a quarter it takes four calls to make one frame: 0, 0, 0, 1.
TEST(PlaybackPaceTest, KeysPauseStepAndChangeTheSpeed) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;  // pressed before the call, one entry a call
        std::vector<int> frames;        // what each call runs, with one frame due each time
    };
    const Case cases[] = {
        {"normal speed", {"", ""}, {1, 1}},
        {"Space pauses and resumes", {"Space", "", "Space"}, {0, 0, 1}},
        {"Plus doubles up to eight", {"Plus", "Plus", "Plus", "Plus"}, {2, 4, 8, 8}},
        {"Minus halves down to a quarter", {"Minus", "", "Minus", "", "", ""}, {0, 1, 0, 0, 0, 1}},
        // The next turn is three frames away.
        {"Right runs to the next turn and stops", {"Space", "Right", "", "", ""}, {0, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlaybackPace pace;
        InputFeed devices;
        std::int64_t toTurn = 3;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            if (!c.keys[i].empty()) {
                devices.SetKey(c.keys[i], true);
                // Press and release before the call make a tap, which the pace has to notice
                // although the key is no longer held.
                devices.SetKey(c.keys[i], false);
            }
            const int frames = pace.Frames(devices, 1, toTurn);
            // The distance to the next turn shrinks by the frames just run. After Right it goes 3,
            // 2, 1, 0, and at 0 the pace stops again.
            toTurn = std::max<std::int64_t>(toTurn - frames, 0);
            EXPECT_EQ(frames, c.frames[i]) << "call " << i;
            // Frames uses up the taps it reads, so one key press cannot act again on the next
            // call.
            EXPECT_TRUE(devices.keyTaps().empty());
        }
    }
}

}  // namespace
