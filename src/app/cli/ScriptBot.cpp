/*
 * Plays a match by a loop of looking and acting, with every exchange going through Say as one line
 * of script text. Act runs an action, lets the game settle and refreshes the scene and cells
 * through Look; LookAtBoard then adds the popup or the highlighted moves and attacks, and the
 * choosers pick the next line from that view. A refused line or a quit makes Say return nothing,
 * and each caller passes that up until Play stops. Choices draw from one generator, so the order
 * of draws is part of what a seed means.
 */
#include "app/cli/ScriptBot.h"

#include <sstream>
#include <string_view>

#include "app/cli/GameSession.h"
#include "app/cli/ScriptRunner.h"

namespace {

constexpr int SIDE = 8;
// The layout characters of the player's kinds, both worlds, as the board prints them.
constexpr std::string_view PLAYER_KINDS = "wcmzpbeflr";
const std::vector<std::string> LIGHT_BAND = {"Warrior", "Cavalry", "Mage", "Wizard", "Paladin"};
const std::vector<std::string> DARK_BAND = {"Barbarian", "Weaver", "ForceMage", "Lancer", "Reaper"};

// Only the first character tells the kind, so marks later in the cell such as '*' or '~' do not
// matter. The cell must not be empty; CellText gives "_" where there is nothing.
bool IsPlayer(const std::string& cell) {
    return PLAYER_KINDS.find(cell.front()) != std::string_view::npos;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "3,4 5,6", or "-" for none.
std::vector<BoardPoint> PointsAfter(const std::string& list) {
    std::vector<BoardPoint> points;
    std::istringstream in(list);
    for (std::string word; in >> word;) {
        BoardPoint p;
        char comma = 0;
        std::istringstream pair(word);
        // A word that is not number, comma, number is skipped, which is how "-" gives an empty
        // list.
        if (pair >> p.x >> comma >> p.y && comma == ',') points.push_back(p);
    }
    return points;
}

// Takes the first line with the key; a missing key reads the same as an empty value.
std::string Value(const std::vector<std::string>& lines, const std::string& key) {
    const std::string prefix = key + ": ";
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    }
    return "";
}

std::string Cell(BoardPoint p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

}  // namespace

ScriptBot::ScriptBot(GameSession& session, std::uint64_t seed) : session_(session), random_(seed) {}

std::vector<ScriptBot::Match> ScriptBot::AllMatches() {
    std::vector<Match> all;
    for (Mode mode :
         {Mode::Ranked, Mode::Endless, Mode::TimedEndless, Mode::Placement, Mode::Practice}) {
        all.push_back({false, mode});
        all.push_back({true, mode});
    }
    return all;
}

// Both ends are included: Pick(0, 3) has a span of 4 and gives 0 to 3. `high` must not be below
// `low`, as a span of 0 would divide by zero.
int ScriptBot::Pick(int low, int high) {
    // Not a standard distribution: their results differ between standard libraries.
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return low + static_cast<int>(random_() % span);
}

bool ScriptBot::Chance(int percent) {
    return Pick(0, 99) < percent;
}

// The list must hold at least one point, since an empty one would ask for Pick(0, -1).
BoardPoint ScriptBot::PickPoint(const std::vector<BoardPoint>& points) {
    return points[static_cast<size_t>(Pick(0, static_cast<int>(points.size()) - 1))];
}

std::vector<std::string> ScriptBot::StartLines(Match match) {
    const std::string world = match.dark ? "dark" : "light";
    const std::string seed = "seed " + std::to_string(random_());
    switch (match.mode) {
        case Mode::Ranked: {
            const std::string rank = std::to_string(Pick(1, 30));
            const std::string key = match.dark ? "dCurrentRank" : "currentRank";
            return {seed, "pref int " + key + " " + rank, "start ranked " + world};
        }
        case Mode::Endless:
            return {seed, "start endless " + world};
        case Mode::TimedEndless:
            return {seed, "start endless " + world + " timed"};
        case Mode::Placement:
            return {seed, "start placement " + world};
        case Mode::Practice: {
            const std::string rank = std::to_string(Pick(1, 30));
            const auto& band = match.dark ? DARK_BAND : LIGHT_BAND;
            std::string kinds;
            // Up to three names, repeats allowed: the first follows a space and the rest commas,
            // as in " Mage,Mage,Wizard".
            for (int n = Pick(0, 3); n > 0; --n)
                kinds += (kinds.empty() ? " " : ",") + band[static_cast<size_t>(Pick(0, 4))];
            return {seed, "start practice " + world + " " + rank + kinds};
        }
    }
    return {seed};
}

std::optional<std::string> ScriptBot::Say(const std::string& line) {
    // Written down before it runs, so script() holds a refused line too.
    script_ += line + '\n';
    ++lines_;
    std::istringstream in(line);
    std::ostringstream out, err;
    const int status = ScriptRunner(session_, out, err).Run(in);
    output_ += out.str();
    if (status != ScriptRunner::EXIT_OK) {
        // The runner numbered the line 1: it saw one line at a time.
        error_ = "line " + std::to_string(lines_) + ": " + err.str();
        return std::nullopt;
    }
    // Quitting ends the match as a refusal does, but leaves error() empty.
    if (session_.quitRequested()) return std::nullopt;
    return out.str();
}

bool ScriptBot::Do(const std::string& line) {
    return Say("echo > " + line) && Say(line);
}

bool ScriptBot::Act(const std::string& line) {
    ++actions_;
    return Do(line) && Say("settle") && Look();
}

bool ScriptBot::Look() {
    const auto state = Say("state");
    if (!state) return false;
    const auto lines = Lines(*state);
    view_.scene = Value(lines, "scene");
    view_.over = Value(lines, "floor") == "0";
    // Cleared before the scene check, so that outside a match every cell reads as empty.
    view_.cells.clear();
    if (view_.scene != "game") return true;
    const auto board = Say("board");
    if (!board) return false;
    // Printed top row first.
    const auto rows = Lines(*board);
    // Walking the rows backwards puts the bottom one at index 0: of 8 printed rows, the last
    // becomes y 0 and the first y 7.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        std::istringstream words(*row);
        view_.cells.emplace_back();
        for (std::string cell; words >> cell;)
            view_.cells.back().push_back(cell);
    }
    return true;
}

bool ScriptBot::LookAtBoard() {
    const auto popup = Say("popup");
    if (!popup) return false;
    view_.popupButtons = 0;
    // With a popup open the highlights are not read, so moves and attacks keep their old values;
    // Play answers the popup before it chooses from them.
    if (!popup->starts_with("popup: none")) {
        const bool two = Value(Lines(*popup), "buttons").find(" | ") != std::string::npos;
        view_.popupButtons = two ? 2 : 1;
        return true;
    }
    const auto highlights = Say("highlights");
    if (!highlights) return false;
    const auto lines = Lines(*highlights);
    view_.moves = PointsAfter(Value(lines, "moves"));
    view_.attacks = PointsAfter(Value(lines, "attacks"));
    return true;
}

std::string ScriptBot::CellText(BoardPoint p) const {
    if (p.y < 0 || p.y >= static_cast<int>(view_.cells.size())) return "_";
    const auto& row = view_.cells[static_cast<size_t>(p.y)];
    if (p.x < 0 || p.x >= static_cast<int>(row.size())) return "_";
    return row[static_cast<size_t>(p.x)];
}

std::vector<BoardPoint> ScriptBot::ReadyUnits() const {
    std::vector<BoardPoint> ready;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const std::string cell = CellText({x, y});
            if (IsPlayer(cell) && cell.find('~') == std::string::npos) ready.push_back({x, y});
        }
    }
    return ready;
}

std::vector<BoardPoint> ScriptBot::BestStrikes() const {
    std::vector<BoardPoint> captains, enemies;
    for (BoardPoint p : view_.attacks) {
        const std::string cell = CellText(p);
        if (cell.front() == '_' || IsPlayer(cell)) continue;
        (cell.find('*') != std::string::npos ? captains : enemies).push_back(p);
    }
    // Falls back to all the attack cells when no enemy is printed on them, so the result is empty
    // only if view_.attacks is.
    if (!captains.empty()) return captains;
    return enemies.empty() ? view_.attacks : enemies;
}

std::string ScriptBot::ChooseStrayAction() {
    // Of 100 rolls about 40 click, 30 take back and 30 press a key. Braces evaluate left to right,
    // so x is drawn before y.
    const int roll = Pick(0, 9);
    // Anywhere, beside the board too.
    if (roll < 4) return "click " + Cell({Pick(-1, SIDE), Pick(0, SIDE - 1)});
    // A take-back: the pointer's cell does not matter to it.
    if (roll < 7) return "rclick " + Cell({Pick(0, SIDE - 1), Pick(0, SIDE - 1)});
    // The keyboard cursor and its confirm; now and then the menu, which may end the match.
    static const char* const KEYS[] = {"Submit", "Cancel", "Left", "Right", "Up", "Down"};
    if (Chance(3)) return "key Menu";
    return std::string("key ") + KEYS[Pick(0, 5)];
}

// Strikes come before moves, and moves before picking another unit. About 10 times in 100 an
// offered move is passed over and a ready unit is clicked instead.
std::string ScriptBot::ChooseBoardAction() {
    if (Chance(8)) return ChooseStrayAction();
    if (!view_.attacks.empty()) {
        return "click " + Cell(PickPoint(Chance(85) ? BestStrikes() : view_.attacks));
    }
    if (!view_.moves.empty() && Chance(90)) return "click " + Cell(PickPoint(view_.moves));
    const auto ready = ReadyUnits();
    if (!ready.empty()) return "click " + Cell(PickPoint(ready));
    return ChooseStrayAction();
}

void ScriptBot::Play(Match match) {
    for (const std::string& line : StartLines(match)) {
        if (!Do(line)) return;
    }
    if (!Say("settle") || !Look()) return;
    while (actions_ < MAX_ACTIONS && view_.scene == "game") {
        if (!LookAtBoard()) return;
        if (view_.popupButtons > 0) {
            // Read before Act, whose Look overwrites view_.over with the state after the answer.
            const bool answersResult = view_.over;
            // A lone button draws nothing from the generator; of two, the second is pressed about
            // 15 times in 100.
            const int button = view_.popupButtons == 2 && Chance(15) ? 2 : 1;
            if (!Act("button " + std::to_string(button)) || answersResult) return;
            continue;
        }
        if (!Act(ChooseBoardAction())) return;
    }
}
