#pragma once

#include <string>
#include <vector>

#include "board/BoardPoint.h"
#include "engine/Engine.h"

class Board;
class KorrinCell;
class PopupView;

// The runner's text forms of what the game shows. Every function returns whole lines.
class OutputFormat {
  public:
    OutputFormat() = delete;

    // Line breaks written as "\n", so a text stays on one output line.
    static std::string OneLine(const std::string& text);
    static std::string Point(BoardPoint p);
    static std::string Points(const std::vector<BoardPoint>& points);

    // The layout code of the actor on the cell, then '*' captain, '!' shielded,
    // '~' exhausted player unit, '#' monster spawner beneath.
    static std::string Cell(const KorrinCell* cell);
    static std::vector<std::string> BoardRows(const Board& board);
    static std::vector<std::string> Highlights(const Board& board);
    static std::vector<std::string> State(engine::Engine& engine);
    static std::vector<std::string> Popup(const PopupView& popup);
    static std::vector<std::string> Texts(engine::Engine& engine);
    static std::vector<std::string> Buttons(engine::Engine& engine);
    static std::string Pref(const engine::Prefs& prefs, const std::string& key);
};
