/*
 * Runs script lines against a game session. The first word picks a table entry, the argument count
 * is checked, and the handler is called through a member pointer. Commands aimed at something on
 * screen find it in the current scene, turn it into a screen point, move the pointer there and
 * then press, as a player would. Query commands format the game's state and print it. A line that
 * cannot run ends in a CommandError, so handlers return no status.
 */
#include "app/cli/Commands.h"

#include <cctype>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
#include "app/cli/MatchSettingsParser.h"
#include "app/cli/MatchStarter.h"
#include "app/cli/OutputFormat.h"
#include "app/cli/PopupView.h"
#include "app/cli/SceneQuery.h"
#include "app/cli/ScriptLine.h"
#include "board/Board.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/ui/Scrollbar.h"
#include "match/Game.h"
#include "progress/SaveManager.h"
#include "support/Helpers.h"
#include "support/SeedText.h"

namespace {

// As a maximum this means no upper limit, because no argument count can exceed it.
constexpr size_t ANY = std::numeric_limits<size_t>::max();

// Turns a missing board into a CommandError, so callers can use the reference without a null test.
const ::Board& RequireBoard(engine::Engine& e) {
    const ::Board* board = SceneQuery(e).board();
    if (!board) throw CommandError("there is no board: start a match first");
    return *board;
}

// A positive whole number of at most six digits at `at`, and past it.
std::optional<int> ReadCount(const std::string& word, size_t& at) {
    // Six digits keep the value at or below 999999, which fits an int. A seventh digit stays
    // unread, so "1234567x720@60" fails when 'x' is looked for and '7' is found.
    const size_t start = at;
    int value = 0;
    while (at < word.size() && at - start < 6 &&
           std::isdigit(static_cast<unsigned char>(word[at]))) {
        value = value * 10 + (word[at++] - '0');
    }
    if (at == start || value == 0) return std::nullopt;
    return value;
}

// Moves `at` only on a match, so a failed call leaves the position as it was.
bool Skip(const std::string& word, size_t& at, char separator) {
    if (at >= word.size() || word[at] != separator) return false;
    ++at;
    return true;
}

// "1280x720@60"; none when the word is not such a mode.
std::optional<engine::DisplayMode> DisplayModeOf(const std::string& word) {
    // For "1280x720@60" the width stops at index 4, the height at 8 and the rate at 11, which is
    // the word's size. The final size test refuses trailing text such as "1280x720@60Hz".
    size_t at = 0;
    const auto width = ReadCount(word, at);
    if (!width || !Skip(word, at, 'x')) return std::nullopt;
    const auto height = ReadCount(word, at);
    if (!height || !Skip(word, at, '@')) return std::nullopt;
    const auto rate = ReadCount(word, at);
    if (!rate || at != word.size()) return std::nullopt;
    return engine::DisplayMode{*width, *height, *rate};
}

}  // namespace

const std::map<std::string, Commands::Entry>& Commands::Table() {
    // Built on the first call and shared from then on. The two numbers are the fewest and most
    // arguments, without the command word.
    static const std::map<std::string, Entry> table = {
        {"seed", {&Commands::Seed, 1, 1, "seed N"}},
        {"pref", {&Commands::Pref, 2, ANY, "pref int|float|string KEY VALUE"}},
        {"start", {&Commands::Start, 1, 4, MatchSettingsParser::USAGE}},
        {"menu", {&Commands::Menu, 0, 0, "menu"}},
        {"display", {&Commands::Display, 1, ANY, "display WxH@HZ..."}},
        {"click", {&Commands::Click, 2, 2, "click X Y"}},
        {"rclick", {&Commands::RightClick, 2, 2, "rclick X Y"}},
        {"hold", {&Commands::Hold, 3, 3, "hold X Y S"}},
        {"release", {&Commands::Release, 0, 0, "release"}},
        {"key", {&Commands::Key, 1, 1, "key NAME"}},
        {"button", {&Commands::Button, 1, 1, "button 1|2"}},
        {"press", {&Commands::Press, 1, ANY, "press NAME"}},
        {"slide", {&Commands::Slide, 2, 2, "slide NAME F"}},
        {"wait", {&Commands::Wait, 1, 1, "wait S"}},
        {"settle", {&Commands::Settle, 0, 0, "settle"}},
        {"board", {&Commands::Board, 0, 0, "board"}},
        {"state", {&Commands::State, 0, 0, "state"}},
        {"popup", {&Commands::Popup, 0, 0, "popup"}},
        {"highlights", {&Commands::Highlights, 0, 0, "highlights"}},
        {"texts", {&Commands::Texts, 0, 0, "texts"}},
        {"buttons", {&Commands::Buttons, 0, 0, "buttons"}},
        {"prefs", {&Commands::Prefs, 1, ANY, "prefs KEY"}},
        {"log", {&Commands::Log, 0, 0, "log"}},
        {"echo", {&Commands::Echo, 0, ANY, "echo TEXT"}},
        {"quit", {&Commands::Quit, 0, 0, "quit"}},
    };
    return table;
}

void Commands::Run(const ScriptLine& line) {
    const auto found = Table().find(line.command());
    if (found == Table().end()) throw CommandError("unknown command \"" + line.command() + "\"");
    const Entry& entry = found->second;
    // Handlers depend on this check: they read arguments up to their minimum without testing the
    // count again. The table's usage text becomes the error message.
    if (line.argCount() < entry.minArgs || line.argCount() > entry.maxArgs) {
        throw CommandError(std::string("usage: ") + entry.usage);
    }
    (this->*entry.handler)(line);
}

void Commands::Seed(const ScriptLine& line) {
    const auto seed = SeedText::Parse(line.Arg(0));
    if (!seed) throw CommandError(SeedText::Problem(line.Arg(0)));
    Helpers::Seed(*seed);
}

void Commands::Pref(const ScriptLine& line) {
    const std::string& type = line.Arg(0);
    const std::string& key = line.Arg(1);
    if (type == "string") {
        SaveManager::SetString(key, line.RestAfterArgs(2));
        return;
    }
    // The table only asks for two arguments, because a string's value is the rest of the line and
    // need not be exactly one word. Numbers need exactly three, and an unknown type is also caught
    // here.
    if (line.argCount() != 3 || (type != "int" && type != "float")) {
        throw CommandError("usage: pref int|float|string KEY VALUE");
    }
    if (type == "int") {
        SaveManager::SetInt(key, line.IntArg(2));
    } else {
        SaveManager::SetFloat(key, line.FloatArg(2));
    }
}

void Commands::Start(const ScriptLine& line) {
    MatchStarter::Start(session_, MatchSettingsParser::Parse(line));
}

void Commands::Menu(const ScriptLine&) {
    session_.OpenScene("mainmenu");
}

void Commands::PointAtCell(const ScriptLine& line) {
    const BoardPoint p{line.IntArg(0), line.IntArg(1)};
    // Called only for its throw, so that a missing board is reported as such and not as a missing
    // camera.
    RequireBoard(session_.engine());
    const auto screen = SceneQuery(session_.engine()).CellScreenPoint(p);
    if (!screen) throw CommandError("there is no camera to aim with");
    session_.PointTo(*screen);
}

void Commands::ClickCell(const ScriptLine& line, int button) {
    PointAtCell(line);
    session_.Click(button);
}

void Commands::Click(const ScriptLine& line) {
    ClickCell(line, 0);
}

void Commands::RightClick(const ScriptLine& line) {
    ClickCell(line, 1);
}

void Commands::Hold(const ScriptLine& line) {
    // Read before pointing, so a bad duration throws with the pointer unmoved. A hold of 30 frames
    // is the press and 29 more, and the button is still down afterwards: letting go is left to
    // `release`.
    const float seconds = line.SecondsArg(2);
    PointAtCell(line);
    // The press itself takes the first frame of the hold.
    if (session_.Press(0)) session_.Frames(GameSession::FramesFor(seconds) - 1);
}

void Commands::Release(const ScriptLine&) {
    session_.Release(0);
}

void Commands::Key(const ScriptLine& line) {
    const std::string& name = line.Arg(0);
    // Names are matched exactly, case included, and go in by three routes: virtual buttons, keys
    // and axis nudges.
    if (name == "Submit" || name == "Cancel" || name == "Menu") {
        session_.TapVirtualButton(name);
    } else if (name == "R") {
        // The key as a keyboard with the default bindings gives it: named, and "Restart".
        session_.TapKey(name, "Restart");
    } else if (name == "Escape" || name == "F10") {
        session_.TapKey(name);
    } else if (name == "Left" || name == "Right") {
        session_.NudgeAxis("Horizontal", name == "Right" ? 1.0f : -1.0f);
    } else if (name == "Up" || name == "Down") {
        session_.NudgeAxis("Vertical", name == "Up" ? 1.0f : -1.0f);
    } else {
        throw CommandError("unknown key \"" + name +
                           "\" (Submit, Cancel, Menu, R, Escape, F10, Left, Right, Up, Down)");
    }
}

void Commands::Button(const ScriptLine& line) {
    const std::string& word = line.Arg(0);
    // Compared as text, so "01" is refused although it is the number 1.
    if (word != "1" && word != "2") throw CommandError("usage: button 1|2");
    const int index = word == "1" ? 1 : 2;
    const PopupView popup(session_.engine());
    if (!popup.open()) throw CommandError("no popup is up");
    engine::Button* button = popup.button(index);
    if (!button) throw CommandError("the popup has no button " + word);
    const auto screen = SceneQuery(session_.engine()).ScreenPointOf(*button);
    if (!screen) throw CommandError("there is no camera to aim with");
    session_.PointTo(*screen);
    session_.Click(0);
}

void Commands::Press(const ScriptLine& line) {
    // The rest of the line is one name, so a button whose label has spaces can be pressed.
    const std::string name = line.RestAfterArgs(0);
    const SceneQuery scene(session_.engine());
    engine::UiItem* item = scene.FindPressable(name);
    if (!item) throw CommandError("no visible button \"" + name + "\"");
    const auto screen = scene.ScreenPointOf(*item);
    if (!screen) throw CommandError("there is no camera to aim with");
    session_.PointTo(*screen);
    session_.Click(0);
}

void Commands::Slide(const ScriptLine& line) {
    const std::string& name = line.Arg(0);
    const float fraction = line.FloatArg(1);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(fraction >= 0 && fraction <= 1)) {
        throw CommandError("a slider fraction is from 0 to 1, not " + line.Arg(1));
    }
    const SceneQuery scene(session_.engine());
    const engine::Scrollbar* slider = scene.FindSlider(name);
    if (!slider) throw CommandError("no visible slider \"" + name + "\"");
    // Pressed where the fraction lies along the track, held there a frame, let go.
    const float width = slider->size.x * slider->transform().lossyScale().x;
    // The position is taken as the middle of the track, so 0.5 adds nothing. With a width of 200,
    // a fraction of 0.25 moves the point 50 to the left and 1 moves it 100 to the right.
    engine::Vec3 at = slider->transform().position();
    at.x += (fraction - 0.5f) * width;
    const auto screen = scene.ScreenPointOf(at);
    if (!screen) throw CommandError("there is no camera to aim with");
    session_.PointTo(*screen);
    if (session_.Press(0) && session_.Frame()) session_.Release(0);
}

void Commands::Display(const ScriptLine& line) {
    // Every word is parsed before the backend is touched, so one bad mode leaves the display as it
    // was.
    std::vector<engine::DisplayMode> modes;
    for (size_t i = 0; i < line.argCount(); ++i) {
        const auto mode = DisplayModeOf(line.Arg(i));
        if (!mode) throw CommandError("usage: display WxH@HZ...");
        modes.push_back(*mode);
    }
    // The cast gives null for any other backend, which has no list of modes to replace from here.
    auto* headless = dynamic_cast<engine::HeadlessBackend*>(&session_.engine().backend());
    if (!headless) throw CommandError("the display is not the headless one");
    headless->SetDisplayModes(std::move(modes));
}

void Commands::Wait(const ScriptLine& line) {
    session_.Frames(GameSession::FramesFor(line.SecondsArg(0)));
}

// The order of the tests matters. A scene that is loading or has just loaded is not settled,
// whatever else holds. After that an open popup settles the game at once, even with routines or
// tweens still running, since it waits for an answer. Only then do the enemy's turn, routines and
// finite tweens count; endless tweens are ignored, or they would block settling for good.
bool Commands::Settled() {
    engine::Engine& e = session_.engine();
    if (e.sceneLoadPending() || session_.sceneJustLoaded()) return false;
    if (PopupView(e).open()) return true;
    const Game* game = SceneQuery(e).game();
    if (game && game->isEnemyTurn) return false;
    return !e.routines.HasPending() && !e.tweens.HasFinitePlaying();
}

void Commands::Settle(const ScriptLine&) {
    // Tested before each frame, so a game that is already settled runs none. If a frame returns
    // false, the wait ends without a timeout line.
    for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
        if (Settled()) return;
        if (!session_.Frame()) return;
    }
    // Looks once more, because the last frame of the loop ran after the last test. A timeout is
    // printed and not thrown, so the command itself still succeeds.
    if (!Settled()) out_ << "settle: timeout\n";
}

void Commands::Board(const ScriptLine&) {
    Print(OutputFormat::BoardRows(RequireBoard(session_.engine())));
}

void Commands::State(const ScriptLine&) {
    Print(OutputFormat::State(session_.engine()));
}

// A closed popup is no error here, unlike in `button`: the view goes to the formatter either way.
void Commands::Popup(const ScriptLine&) {
    Print(OutputFormat::Popup(PopupView(session_.engine())));
}

// Needs a board, as `board` does; without one it throws before printing anything.
void Commands::Highlights(const ScriptLine&) {
    Print(OutputFormat::Highlights(RequireBoard(session_.engine())));
}

void Commands::Texts(const ScriptLine&) {
    Print(OutputFormat::Texts(session_.engine()));
}

void Commands::Buttons(const ScriptLine&) {
    Print(OutputFormat::Buttons(session_.engine()));
}

void Commands::Prefs(const ScriptLine& line) {
    // The rest of the line: the window's keys have spaces in them.
    out_ << OutputFormat::Pref(session_.engine().prefs(), line.RestAfterArgs(0)) << '\n';
}

void Commands::Log(const ScriptLine&) {
    Print(session_.log().Take());
}

void Commands::Echo(const ScriptLine& line) {
    // Goes to the same stream as the query commands, so a script can label their output.
    out_ << line.RestAfterArgs(0) << '\n';
}

void Commands::Quit(const ScriptLine&) {
    session_.engine().Quit();
}
