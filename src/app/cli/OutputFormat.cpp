/*
 * Turns what the engine holds into text lines. Small formatters for points, cells and kinds feed
 * the builders for the board, the highlights and the state. Free text such as popup texts, labels
 * and stored strings passes through OneLine, so it cannot split an output line. Scene objects are
 * looked up afresh on each call, and nothing is kept between calls.
 */
#include "app/cli/OutputFormat.h"

#include <fmt/format.h>

#include "app/cli/PopupView.h"
#include "app/cli/SceneQuery.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "board/CellTerrain.h"
#include "board/KorrinCell.h"
#include "engine/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextMesh.h"
#include "match/Game.h"
#include "match/Levels.h"
#include "match/RankManager.h"
#include "support/GameMode.h"

namespace {

const char* YesNo(bool value) {
    return value ? "true" : "false";
}

std::string Kinds(const std::vector<ActorType>& kinds) {
    if (kinds.empty()) return "-";
    std::string out;
    for (ActorType kind : kinds) {
        if (!out.empty()) out += ',';
        out += ActorTypeName(kind);
    }
    return out;
}

}  // namespace

// A line feed becomes a backslash and an n, and a carriage return is dropped, so a Windows line
// break gives one mark and not two. A backslash already in the text is not doubled.
std::string OutputFormat::OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string OutputFormat::Point(BoardPoint p) {
    return fmt::format("{},{}", p.x, p.y);
}

std::string OutputFormat::Points(const std::vector<BoardPoint>& points) {
    if (points.empty()) return "-";
    std::string out;
    for (BoardPoint p : points) {
        if (!out.empty()) out += ' ';
        out += Point(p);
    }
    return out;
}

// The marks follow the actor's character in a fixed order, so a shielded captain on a spawner is
// its character and then "*!#". A cell without an actor is "_", or "_#" over a spawner, and a null
// cell is "?".
std::string OutputFormat::Cell(const KorrinCell* cell) {
    if (!cell) return "?";
    std::string out;
    const Actor* actor = cell->actor.get();
    out += actor ? Level::CharacterForKind(actor->type) : '_';
    if (actor) {
        if (actor->isCaptain) out += '*';
        if (actor->isShielded) out += '!';
        if (!actor->isEnemy && actor->exhausted) out += '~';
    }
    if (const CellTerrain* t = cell->terrain.get(); t && t->IsSpawner()) out += '#';
    return out;
}

std::vector<std::string> OutputFormat::BoardRows(const Board& board) {
    std::vector<std::string> rows;
    // Rows run from the highest y down to 0, so row i of the result holds y = height - 1 - i, and
    // the last row is y = 0.
    for (int y = Board::height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < Board::width; ++x) {
            if (x > 0) row += ' ';
            row += Cell(board.CellAt({x, y}));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> OutputFormat::Highlights(const Board& board) {
    return {"moves: " + Points(board.highlightedPoints), "attacks: " + Points(board.attackPoints)};
}

std::vector<std::string> OutputFormat::State(engine::Engine& engine) {
    std::vector<std::string> lines{"scene: " + engine.activeScene()};
    // The main menu has no match to describe, so it reports the window and returns before the game
    // is looked up.
    if (engine.activeScene() == "mainmenu") {
        const engine::WindowMode window = engine.backend().GetWindowMode();
        lines.push_back(fmt::format("window: {}x{} {}", window.width, window.height,
                                    window.fullscreen ? "fullscreen" : "windowed"));
        return lines;
    }
    const SceneQuery scene(engine);
    const Game* game = scene.game();
    // In other scenes, or when the game object cannot be found, the scene line is the whole
    // answer.
    if (engine.activeScene() != "game" || !game) return lines;
    const RankManager* ranks = scene.rankManager();
    lines.push_back("mode: " + GameModeName(MatchSettings::Current().gameMode));
    lines.push_back(std::string("world: ") +
                    (MatchSettings::Current().darkWorld ? "dark" : "light"));
    lines.push_back(fmt::format("floor: {}", game->currentLevel));
    lines.push_back(fmt::format("turns: {}", game->movesRemaining));
    lines.push_back(fmt::format("seconds: {}", game->secondsRemaining));
    // The rank manager may be missing while the game is there; a dash keeps the line in place, so
    // a game scene gives the same set of lines either way.
    lines.push_back(ranks ? fmt::format("rank: {}", ranks->mCurrentRank) : "rank: -");
    lines.push_back("inventory: " + Kinds(game->playerUnitInventory));
    lines.push_back(std::string("enemyTurn: ") + YesNo(game->isEnemyTurn));
    lines.push_back(std::string("inputDisabled: ") + YesNo(game->inputDisabled));
    lines.push_back(std::string("gameOver: ") + YesNo(game->gameOver));
    lines.push_back(fmt::format("timeScale: {}", engine.time.timeScale));
    return lines;
}

std::vector<std::string> OutputFormat::Popup(const PopupView& popup) {
    // Asked first, because the text of a closed popup is empty too and would otherwise print like
    // an open popup with no text.
    if (!popup.open()) return {"popup: none"};
    std::string labels;
    for (const std::string& label : popup.labels()) {
        if (!labels.empty()) labels += " | ";
        labels += OneLine(label);
    }
    return {"popup: " + OneLine(popup.text()), "buttons: " + labels};
}

std::vector<std::string> OutputFormat::Texts(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const engine::TextMesh* text : engine.FindObjectsOfType<engine::TextMesh>()) {
        if (!text->isActiveAndEnabled()) continue;
        lines.push_back("text: " + text->gameObject().name + " | " + OneLine(text->text));
    }
    return lines;
}

std::vector<std::string> OutputFormat::Buttons(engine::Engine& engine) {
    std::vector<std::string> lines;
    for (const engine::Button* button : SceneQuery(engine).VisibleButtons()) {
        lines.push_back("button: " + button->gameObject().name + " | " +
                        OneLine(SceneQuery::LabelOf(*button)));
    }
    return lines;
}

// An absent key is answered first, because reading it as a string would give back the fallback,
// just as a number key does.
std::string OutputFormat::Pref(const engine::Prefs& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return key + " absent";
    // The store tells no type, but a number key reads as the fallback: a string key can
    // not read as both of two different fallbacks.
    const std::string text = prefs.GetString(key, "a");
    // A stored string "a" reads as "a" both times, so the second read is not "b" and it prints as
    // a string. A stored number 7 reads as "a" and then as "b", so it falls through to GetInt and
    // prints as 7.
    if (text != "a" || prefs.GetString(key, "b") != "b") return key + " = " + OneLine(text);
    return fmt::format("{} = {}", key, prefs.GetInt(key, 0));
}
