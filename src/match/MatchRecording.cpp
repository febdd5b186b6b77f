/*
 * Writes a match recording as lines of text and reads such text back. The reader goes through
 * three stages: the version line, the opening's lines up to "inputs", then frames, turns and
 * results up to "end". The line parsers return an empty string on success or the problem in words,
 * and a leading '!' marks a problem of the whole recording, reported without a line number.
 * Writers and parsers come in pairs that share field names and the "-" for nothing, so both sides
 * of a pair must change together, and a changed format needs a new format version.
 */
#include "match/MatchRecording.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "board/Constants.h"
#include "engine/BitCast.h"
#include "match/GenerationValues.h"
#include "match/MatchHash.h"
#include "support/LevelType.h"

namespace {

const char* const MAGIC = "torvane-replay";
// It starts with '#' and holds no line break, so the reader skips it as a single comment line.
const char* const LEGEND =
    "# FRAME, then what the devices did before it: p pointer x,y; m mouse button, k key, v "
    "virtual button (+ pressed, - released, * pressed and released); a axis=value; close the "
    "window closed. After each player action and each enemy phase: FRAME turn N HASH.";

// Serves both directions: MatchLine looks a name up with at(), which throws for a value not
// listed, and ParseMatch searches the names. A menu value that a recorded match can carry must
// have its entry here.
const std::map<MenuToOpen, std::string>& MenuNames() {
    static const std::map<MenuToOpen, std::string> names = {
        {MenuToOpen::Main, "Main"}, {MenuToOpen::Level, "Level"}, {MenuToOpen::Bonus, "Bonus"}};
    return names;
}

// Keys and strings with spaces, percent signs or control characters stay one word.
std::string Escaped(const std::string& text) {
    // Empty text would vanish when the line is split into words, so it is written as two quotes. A
    // quote inside a text becomes %22, so the pair cannot be mistaken for content.
    if (text.empty()) return "\"\"";
    std::string out;
    // Unsigned, so that bytes of 0x80 and above pass through unchanged; as negative chars they
    // would count as below the space and index the digits out of range. "a b%" becomes "a%20b%25".
    for (unsigned char c : text) {
        if (c <= ' ' || c == '%' || c == '"' || c == 0x7F) {
            static const char* digits = "0123456789ABCDEF";
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The reverse of Escaped; no value means the word is damaged. A bare quote is refused, since
// Escaped does not write one except as the pair for empty text.
std::optional<std::string> Unescaped(const std::string& word) {
    if (word == "\"\"") return std::string();
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            if (word[i] == '"') return std::nullopt;
            out += word[i];
            continue;
        }
        int value = 0;
        // Two characters must follow the percent sign: "%4" at the end of a word is refused here,
        // and "%4g" below, where the number stops one character short.
        if (i + 2 >= word.size()) return std::nullopt;
        const auto [end, ec] = std::from_chars(word.data() + i + 1, word.data() + i + 3, value, 16);
        if (ec != std::errc() || end != word.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
    }
    return out;
}

// Splits at any run of whitespace, so a line of blanks gives no words and an empty value cannot be
// told from a missing one. That is why the writers put "-" or a pair of quotes where there is
// nothing.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// The whole text must be the number: "12x", " 12", "+12" and a value too large for Int all give no
// value. For an unsigned Int a minus sign is refused too.
template <class Int>
std::optional<Int> ReadInt(const std::string& text, int base = 10) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

// MatchHash::Text pads with zeros to sixteen digits, so a shorter text is a damaged hash and is
// not read as a small number.
std::optional<std::uint64_t> ReadHash(const std::string& text) {
    if (text.size() != 16) return std::nullopt;
    return ReadInt<std::uint64_t>(text, 16);
}

std::string Kinds(const std::vector<ActorType>& kinds) {
    if (kinds.empty()) return "-";
    std::string out;
    for (ActorType kind : kinds)
        out += (out.empty() ? "" : ",") + ActorTypeName(kind);
    return out;
}

std::string MatchLine(const MatchSettings& s) {
    return "match mode=" + GameModeName(s.gameMode) + " world=" + (s.darkWorld ? "dark" : "light") +
           " timed=" + (s.timed ? "1" : "0") + " rank=" + std::to_string(s.practiceRank) +
           " units=" + Kinds(s.practicePlayerUnits) + " level=" + std::to_string(s.overrideLevel) +
           " menu=" + MenuNames().at(s.menuToOpen);
}

std::string ClockLine(const MatchOpening::Clock& c) {
    return "clock frame=" + std::to_string(c.frame) + " time=" + engine::ExactText(c.time) +
           " unscaled=" + engine::ExactText(c.unscaledTime) +
           " real=" + engine::ExactText(c.realtime) + " scale=" + engine::ExactText(c.timeScale);
}

// Three cases that must stay apart: no list gives "tips new", an empty list gives "tips -", and
// the list 3, 1 gives "tips 3,1". Reader::Tips turns them back into the same three.
std::string TipsLine(const std::optional<std::vector<int>>& tips) {
    if (!tips) return "tips new";
    std::string out = "tips";
    if (tips->empty()) return out + " -";
    std::string list;
    for (int tip : *tips)
        list += (list.empty() ? "" : ",") + std::to_string(tip);
    return out + " " + list;
}

// A stored float, exactly: one that is not a number keeps its very bits, as the store does.
std::string FloatText(float f) {
    if (std::isfinite(f)) return engine::ExactText(f);
    char bits[16];
    std::snprintf(bits, sizeof bits, "bits:%08x", engine::BitCast<std::uint32_t>(f));
    return bits;
}

std::optional<float> FloatOf(const std::string& text) {
    if (!text.starts_with("bits:")) return engine::ReadFloat(text);
    // Thirteen characters are the five of "bits:" and the eight digits FloatText prints, so
    // "bits:7fc00000" is read back as the very same not-a-number.
    const auto bits = text.size() == 13 ? ReadInt<std::uint32_t>(text.substr(5), 16) : std::nullopt;
    if (!bits) return std::nullopt;
    return engine::BitCast<float>(*bits);
}

std::string PrefLine(const std::string& key, const engine::Prefs::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        return "pref int " + Escaped(key) + " " + std::to_string(*i);
    }
    if (const float* f = std::get_if<float>(&value)) {
        return "pref float " + Escaped(key) + " " + FloatText(*f);
    }
    return "pref string " + Escaped(key) + " " + Escaped(std::get<std::string>(value));
}

// The fields of a "name key=value..." line.
std::optional<std::map<std::string, std::string>> Fields(const std::vector<std::string>& words) {
    std::map<std::string, std::string> fields;
    for (size_t i = 1; i < words.size(); ++i) {
        // Split at the first '=', so a value may hold further ones and may be empty, but a name
        // may not be empty. A name given twice makes the whole line unreadable instead of letting
        // one of the two win.
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos || equals == 0) return std::nullopt;
        if (!fields.emplace(words[i].substr(0, equals), words[i].substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return fields;
}

// Compares the enum's numbers, so it relies on each world's player kinds standing in one unbroken
// run of ActorType. A kind inserted inside that run would be accepted as a player unit.
bool IsPlayerKind(ActorType kind, bool dark) {
    const int n = static_cast<int>(kind);
    const int first = static_cast<int>(GenerationValues::MinPlayerUnitActorType(dark));
    // The last kind a band can have at any rank.
    const int last = static_cast<int>(GenerationValues::MaxPlayerUnitActorType(1000, dark));
    return n >= first && n <= last;
}

std::string World(bool dark) {
    return dark ? "Dark World" : "Light World";
}

// Why settings cannot be a match of this game; empty when they can.
std::string SettingsProblem(const MatchSettings& s) {
    for (ActorType kind : s.practicePlayerUnits) {
        if (!IsPlayerKind(kind, s.darkWorld)) {
            return ActorTypeName(kind) + " is no player unit of the " + World(s.darkWorld);
        }
    }
    if (s.practicePlayerUnits.size() > 3) return "a band is chosen of three kinds at most";
    if (s.practiceRank < 1) return "a rank is 1 or more";
    // The level number matters only in this mode; the other modes accept whatever it holds. The
    // range is checked before LevelIsDark, so that is asked only about levels that exist.
    if (s.gameMode == GameMode::Level) {
        if (s.overrideLevel < static_cast<int>(LevelType::FirstLevel) ||
            s.overrideLevel > static_cast<int>(LevelType::LastDarkLevel)) {
            return "there is no level " + std::to_string(s.overrideLevel);
        }
        if (MatchSettings::LevelIsDark(s.overrideLevel) != s.darkWorld) {
            // The level belongs to the world that was not chosen, hence the negation in the
            // message.
            return "level " + std::to_string(s.overrideLevel) + " is a " + World(!s.darkWorld) +
                   " level";
        }
    }
    return "";
}

std::string ParseMatch(const std::vector<std::string>& words, MatchSettings& s) {
    const auto fields = Fields(words);
    const std::set<std::string> expected = {"mode",  "world", "timed", "rank",
                                            "units", "level", "menu"};
    // Seven fields, no duplicates (Fields refuses them) and each name an expected one together
    // mean that all seven are there, so the at() calls below cannot throw.
    if (!fields || fields->size() != expected.size()) return "the match line cannot be read";
    for (const auto& [key, value] : *fields) {
        if (!expected.contains(key)) return "the match line cannot be read";
    }
    const auto& f = *fields;
    bool modeKnown = false;
    for (GameMode mode : {GameMode::Ranked, GameMode::Practice, GameMode::Placement,
                          GameMode::Endless, GameMode::Level}) {
        if (GameModeName(mode) == f.at("mode")) {
            s.gameMode = mode;
            modeKnown = true;
        }
    }
    if (!modeKnown) return "there is no mode \"" + f.at("mode") + "\"";
    if (f.at("world") != "light" && f.at("world") != "dark") {
        return "the world is light or dark, not \"" + f.at("world") + "\"";
    }
    s.darkWorld = f.at("world") == "dark";
    if (f.at("timed") != "0" && f.at("timed") != "1") return "the match line cannot be read";
    s.timed = f.at("timed") == "1";
    const auto rank = ReadInt<int>(f.at("rank"));
    const auto level = ReadInt<int>(f.at("level"));
    if (!rank || !level) return "the match line cannot be read";
    s.practiceRank = *rank;
    s.overrideLevel = *level;
    // Cleared first because the units are appended. "-" then leaves the list empty, as Kinds
    // writes it.
    s.practicePlayerUnits.clear();
    if (f.at("units") != "-") {
        std::istringstream list(f.at("units"));
        for (std::string name; std::getline(list, name, ',');) {
            const auto kind = ActorTypeFromName(name);
            if (!kind) return "there is no unit kind \"" + name + "\"";
            s.practicePlayerUnits.push_back(*kind);
        }
    }
    bool menuKnown = false;
    for (const auto& [menu, name] : MenuNames()) {
        if (name == f.at("menu")) {
            s.menuToOpen = menu;
            menuKnown = true;
        }
    }
    if (!menuKnown) return "the match line cannot be read";
    // Only the form has been checked so far: a rank of 0 or a level that does not exist gets
    // through here and is refused by SettingsProblem at the end line.
    return "";
}

std::string ParseClock(const std::vector<std::string>& words, MatchOpening::Clock& c) {
    const auto fields = Fields(words);
    if (!fields || fields->size() != 5) return "the clock line cannot be read";
    const auto get = [&](const char* key) -> std::string {
        const auto it = fields->find(key);
        return it == fields->end() ? "" : it->second;
    };
    const auto frame = ReadInt<std::int64_t>(get("frame"));
    const auto time = engine::ReadDouble(get("time"));
    const auto unscaled = engine::ReadDouble(get("unscaled"));
    const auto real = engine::ReadDouble(get("real"));
    const auto scale = engine::ReadFloat(get("scale"));
    if (!frame || !time || !unscaled || !real || !scale) return "the clock line cannot be read";
    // Written only when all five values were read, so a bad line leaves the clock untouched.
    c = {*frame, *time, *unscaled, *real, *scale};
    return "";
}

std::string ParsePref(const std::vector<std::string>& words, engine::Prefs::Values& store) {
    if (words.size() != 4) return "a pref line is: pref int|float|string KEY VALUE";
    const auto key = Unescaped(words[2]);
    if (!key || key->empty()) return "the key of a pref line cannot be read";
    // Stays unset when the type is known but the text does not fit it, such as "pref int k 1.5",
    // which gives a different message from an unknown type.
    std::optional<engine::Prefs::Value> value;
    if (words[1] == "int") {
        if (const auto i = ReadInt<int>(words[3])) value = *i;
    } else if (words[1] == "float") {
        if (const auto f = FloatOf(words[3])) value = *f;
    } else if (words[1] == "string") {
        if (const auto text = Unescaped(words[3])) value = *text;
    } else {
        return "a stored value is an int, a float or a string";
    }
    if (!value) return "the value of " + *key + " cannot be read";
    // emplace does not overwrite, so a second line for the same key is reported and the first
    // value stays.
    if (!store.emplace(*key, *value).second) return *key + " is stored twice";
    return "";
}

// Fills a recording it does not own while going line by line; the flags at its end hold the stage
// it has reached. They are not reset, so one Reader reads one text. When it reports a problem, the
// recording keeps whatever was read before that line.
class Reader {
  public:
    explicit Reader(MatchRecording& out) : out_(out) {}

    std::string Read(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        int number = 0;
        bool sawMagic = false;
        while (std::getline(in, line)) {
            ++number;
            // Text saved with CRLF line ends leaves a carriage return here, since getline drops
            // only the line feed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines and comments may stand anywhere, even before the version line or after
            // the end, and are still counted so that reported line numbers match the file.
            if (line.empty() || line.front() == '#') continue;
            // The first line that is neither empty nor a comment must be the version line; all
            // later ones go to Line.
            const std::string problem = sawMagic ? Line(line) : Magic(line);
            sawMagic = true;
            if (!problem.empty()) {
                return problem.front() == '!' ? problem.substr(1)
                                              : "line " + std::to_string(number) + ": " + problem;
            }
        }
        if (!sawMagic) return "the file is empty";
        // The end line is written last, so its absence shows that the text was cut off, even when
        // each line before it reads well.
        if (!ended_) return "the recording is cut short: it has no end";
        return "";
    }

  private:
    std::string Magic(const std::string& line) {
        const auto words = Words(line);
        if (words.size() != 2 || words[0] != MAGIC) return "!this is no recording of a match";
        const auto version = ReadInt<int>(words[1]);
        // A version that is not a number has no value, which is also unequal to the expected one,
        // so both cases are refused here.
        if (version != MatchRecording::FORMAT_VERSION) {
            return "!the recording is of version " + words[1] + "; this game reads version " +
                   std::to_string(MatchRecording::FORMAT_VERSION);
        }
        return "";
    }

    std::string Header(const std::vector<std::string>& words, const std::string& line) {
        const std::string& what = words[0];
        // Taken before the check for repeated lines, because there is one such line for each
        // stored value; ParsePref catches repeated keys itself.
        if (what == "pref") return ParsePref(words, out_.opening.store);
        if (!seen_.insert(what).second) return "a second " + what + " line";
        MatchOpening& o = out_.opening;
        if (what == "game") {
            if (words.size() != 2) return "the game line is: game VERSION";
            out_.gameVersion = words[1];
            // A recording from another game version is refused outright, as the same inputs need
            // not lead to the same match there.
            if (words[1] != Constants::VERSION_NUMBER) {
                return "!the recording was made by version " + words[1] +
                       " of the game; this is version " + Constants::VERSION_NUMBER;
            }
        } else if (what == "seed") {
            const auto seed = words.size() == 2 ? ReadInt<std::uint64_t>(words[1]) : std::nullopt;
            if (!seed) return "the seed line is: seed N";
            o.seed = *seed;
        } else if (what == "match") {
            return ParseMatch(words, o.settings);
        } else if (what == "clock") {
            return ParseClock(words, o.clock);
        } else if (what == "levels") {
            if (words.size() != 2) return "the levels line is: levels y|n...";
            o.levelsCompleted = words[1] == "-" ? "" : words[1];
        } else if (what == "tips") {
            return Tips(words);
        } else if (what == "shakes") {
            const auto shakes = words.size() == 2 ? ReadInt<std::uint64_t>(words[1]) : std::nullopt;
            if (!shakes) return "the shakes line is: shakes N";
            o.shakes = *shakes;
        } else if (what == "feed") {
            // No words: nothing held, and the pointer where a new feed has it.
            if (words.size() > 1 && !engine::InputLog::ReadEvents(line.substr(4), o.feed)) {
                return "the feed line cannot be read";
            }
        } else if (what == "inputs") {
            // The opening's lines may come in any order, but all eight must have been seen before
            // the first input. Stored values are not among them, since a store may be empty.
            for (const char* needed :
                 {"game", "seed", "match", "clock", "levels", "tips", "shakes", "feed"}) {
                if (!seen_.contains(needed))
                    return "the recording has no " + std::string(needed) + " line";
            }
            inInputs_ = true;
        } else {
            return "\"" + what + "\" is no line of a recording";
        }
        return "";
    }

    std::string Tips(const std::vector<std::string>& words) {
        if (words.size() != 2) return "the tips line is: tips new | tips N,N...";
        if (words[1] == "new") return "";
        // Made before the "-" is looked at, so "-" gives an empty list and "new" gives none.
        // MatchOpening::Apply sets the tables up for the first and forgets them for the second.
        out_.opening.tips.emplace();
        if (words[1] == "-") return "";
        std::istringstream list(words[1]);
        for (std::string n; std::getline(list, n, ',');) {
            const auto tip = ReadInt<int>(n);
            if (!tip) return "the tips line cannot be read";
            out_.opening.tips->push_back(*tip);
        }
        return "";
    }

    std::string Line(const std::string& line) {
        const auto words = Words(line);
        if (words.empty()) return "";
        // Tested before everything else that has words, so nothing can change the recording once
        // its end is read.
        if (ended_) return "a line after the end";
        if (!inInputs_) return Header(words, line);
        if (words[0] == "result") {
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "won") {
                    out_.won = true;
                } else if (words[i] == "best") {
                    out_.bestFloor = true;
                } else {
                    return "\"" + words[i] + "\" is no result";
                }
            }
            return "";
        }
        if (words[0] == "error") {
            const auto text = words.size() == 2 ? Unescaped(words[1]) : std::nullopt;
            if (!text) return "the error line cannot be read";
            out_.error = *text;
            return "";
        }
        if (words[0] == "end") return End(words);
        // Whatever is not a keyword must be a frame line, so "result", "error" and "end" have to
        // be handled above.
        const auto frame = ReadInt<std::int64_t>(words[0]);
        if (!frame || *frame < 1) return "a line of the inputs starts with its frame, 1 or more";
        // Equal frames are allowed, because a frame may have both its inputs and a turn. Going
        // back is not: 5, 5, 9 is accepted, 5, 9, 8 is refused.
        if (*frame < lastFrame_) {
            return "frame " + words[0] + " comes after frame " + std::to_string(lastFrame_);
        }
        lastFrame_ = *frame;
        if (words.size() >= 2 && words[1] == "turn") return Turn(*frame, words);
        std::vector<engine::InputEvent> events;
        // The events are read from the line's own text after the frame number, not from the split
        // words.
        const size_t at = line.find(words[0]) + words[0].size();
        if (!engine::InputLog::ReadEvents(std::string_view(line).substr(at), events)) {
            return "the inputs of frame " + words[0] + " cannot be read";
        }
        for (auto& e : events)
            out_.log.Add(*frame, std::move(e));
        return "";
    }

    std::string Turn(std::int64_t frame, const std::vector<std::string>& words) {
        const auto turn = words.size() == 4 ? ReadInt<std::size_t>(words[2]) : std::nullopt;
        const auto hash = words.size() == 4 ? ReadHash(words[3]) : std::nullopt;
        if (!turn || !hash) return "a turn line is: FRAME turn N HASH";
        // Turns count from 1 without gaps: with two marks in the log only turn 3 is accepted, so a
        // lost or doubled turn line is noticed.
        if (*turn != out_.turns() + 1) {
            return "turn " + words[2] + " comes after turn " + std::to_string(out_.turns());
        }
        // Built anew from the numbers rather than copied, so a hash typed in capitals is held in
        // the same form TurnMark gives.
        out_.log.AddMark(frame, MatchRecording::TurnMark(*turn, *hash));
        return "";
    }

    std::string End(const std::vector<std::string>& words) {
        MatchRecording::Ending& end = out_.end;
        size_t at = 1;
        // The index moves past each part as it is read. For "end 120 quit board H store H" it is 2
        // after the frame and 3 after "quit", so seven words are needed, with the hashes at 4 and
        // 6.
        const auto frame = at < words.size() ? ReadInt<std::int64_t>(words[at++]) : std::nullopt;
        if (!frame || *frame < lastFrame_) return "the end line cannot be read";
        end.frame = *frame;
        if (at < words.size() && words[at] == "quit") {
            end.quit = true;
            ++at;
        }
        if (words.size() != at + 4 || words[at] != "board" || words[at + 2] != "store") {
            return "the end line is: end FRAME [quit] board HASH|none store HASH";
        }
        // "none" leaves the board without a value, which is not the same as a hash of zero:
        // FinishPlayback then expects no board at all.
        if (words[at + 1] != "none") {
            end.board = ReadHash(words[at + 1]);
            if (!end.board) return "the end line cannot be read";
        }
        const auto store = ReadHash(words[at + 3]);
        if (!store) return "the end line cannot be read";
        end.store = *store;
        ended_ = true;
        // The settings are judged once the whole recording is read. The '!' keeps the end line's
        // number out of the message, as the cause lies in the match line.
        if (const std::string problem = SettingsProblem(out_.opening.settings); !problem.empty()) {
            return "!the match settings do not fit: " + problem;
        }
        return "";
    }

    MatchRecording& out_;
    std::set<std::string> seen_;
    bool inInputs_ = false;
    bool ended_ = false;
    // The highest frame read so far, from inputs and turns alike; the end may not come before it.
    std::int64_t lastFrame_ = 0;
};

}  // namespace

std::string MatchRecording::TurnMark(std::size_t turn, std::uint64_t hash) {
    return "turn " + std::to_string(turn) + " " + MatchHash::Text(hash);
}

std::string MatchRecording::Text() const {
    const MatchOpening& o = opening;
    std::string text = std::string(MAGIC) + " " + std::to_string(FORMAT_VERSION) + "\n";
    text += "game " + gameVersion + "\n";
    text += "seed " + std::to_string(o.seed) + "\n";
    text += MatchLine(o.settings) + "\n";
    text += ClockLine(o.clock) + "\n";
    text += "levels " + (o.levelsCompleted.empty() ? "-" : o.levelsCompleted) + "\n";
    text += TipsLine(o.tips) + "\n";
    text += "shakes " + std::to_string(o.shakes) + "\n";
    // Each event brings its own leading space, so with nothing held the line is the bare word,
    // which the reader accepts.
    text += "feed";
    for (const auto& e : o.feed)
        text += " " + e.Text();
    text += "\n";
    // These have to come before "inputs": after that line the reader would take "pref" for a frame
    // number and refuse it.
    for (const auto& [key, value] : o.store)
        text += PrefLine(key, value) + "\n";
    text += std::string(LEGEND) + "\ninputs\n";
    for (const std::string& line : log.Lines())
        text += line + "\n";
    if (won || bestFloor) {
        text += std::string("result") + (won ? " won" : "") + (bestFloor ? " best" : "") + "\n";
    }
    if (!error.empty()) text += "error " + Escaped(error) + "\n";
    // Must stay the last line written, since the reader refuses anything but blanks and comments
    // after it.
    text += "end " + std::to_string(end.frame) + (end.quit ? " quit" : "") + " board " +
            (end.board ? MatchHash::Text(*end.board) : "none") + " store " +
            MatchHash::Text(end.store) + "\n";
    return text;
}

std::string MatchRecording::Parse(const std::string& text, MatchRecording& out) {
    // Starts from an empty recording, or stored values and turns left from an earlier use would be
    // reported as repeated or out of order.
    out = MatchRecording();
    return Reader(out).Read(text);
}
