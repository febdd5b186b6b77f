/*
 * Declares the interpreter for single script lines: one public call, with a private handler behind
 * each command word. The handlers share one signature, which lets a table hold them as member
 * pointers beside their argument limits. The object itself keeps only two references, so whatever
 * lasts from one line to the next lives outside it.
 */
#pragma once

#include <cstddef>
#include <map>
#include <ostream>
#include <string>

class GameSession;
class ScriptLine;

// Every command a script line may hold, each run against the session and printing to `out`.
class Commands {
  public:
    // Neither argument is owned, and both must outlive this object.
    Commands(GameSession& session, std::ostream& out) : session_(session), out_(out) {}

    // Throws a CommandError saying why a line cannot run.
    void Run(const ScriptLine& line);

    // Two minutes of frames.
    static constexpr int SETTLE_FRAMES = 120 * 60;

  private:
    using Handler = void (Commands::*)(const ScriptLine&);
    // Both limits are inclusive: `click X Y` has 2 and 2.
    struct Entry {
        Handler handler;
        size_t minArgs;
        size_t maxArgs;
        const char* usage;
    };
    static const std::map<std::string, Entry>& Table();

    void Seed(const ScriptLine& line);
    void Pref(const ScriptLine& line);
    void Start(const ScriptLine& line);
    void Menu(const ScriptLine& line);
    void Display(const ScriptLine& line);
    void Click(const ScriptLine& line);
    void RightClick(const ScriptLine& line);
    void Hold(const ScriptLine& line);
    void Release(const ScriptLine& line);
    void Key(const ScriptLine& line);
    void Button(const ScriptLine& line);
    void Press(const ScriptLine& line);
    void Slide(const ScriptLine& line);
    void Wait(const ScriptLine& line);
    void Settle(const ScriptLine& line);
    void Board(const ScriptLine& line);
    void State(const ScriptLine& line);
    void Popup(const ScriptLine& line);
    void Highlights(const ScriptLine& line);
    void Texts(const ScriptLine& line);
    void Buttons(const ScriptLine& line);
    void Prefs(const ScriptLine& line);
    void Log(const ScriptLine& line);
    void Echo(const ScriptLine& line);
    void Quit(const ScriptLine& line);

    // Both read the cell from the line's first two arguments, which leaves the third free for the
    // duration of `hold`.
    void ClickCell(const ScriptLine& line, int button);
    void PointAtCell(const ScriptLine& line);
    // Whether the game is waiting for the player.
    bool Settled();
    // Accepts any range of streamable items; an empty one prints nothing.
    template <class Lines>
    void Print(const Lines& lines) {
        for (const auto& l : lines)
            out_ << l << '\n';
    }

    GameSession& session_;
    std::ostream& out_;
};
