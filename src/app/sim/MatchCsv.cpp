/*
 * Turns match rows into comma-separated lines and back. Row and Parse mirror each other over
 * sixteen fields in the header's order, so a column added, dropped or moved must change in the
 * header, in Row and in Parse's indices together. Read refuses a stream whose first line is not
 * the header, so a table of another layout is turned away before a row is parsed. Text fields are
 * written without quotes, so they must hold no comma.
 */
#include "app/sim/MatchCsv.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace {

std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator))
        fields.push_back(field);
    // getline gives no last field when the text ends in the separator. A match without kills has a
    // row ending in a comma, and without this its empty last field would be lost and Parse would
    // count 15.
    if (!line.empty() && line.back() == separator) fields.emplace_back();
    return fields;
}

template <class T>
bool Number(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12" passes, while "12x", " 12" and "" fail.
    return ec == std::errc() && ptr == end;
}

std::string Kinds(const std::map<std::string, int>& kinds) {
    std::string out;
    for (const auto& [kind, count] : kinds)
        out += fmt::format("{}{}:{}", out.empty() ? "" : " ", kind, count);
    return out;
}

// "a:2 b:1" gives two entries. On a bad pair the entries before it stay in `kinds`, which does no
// harm as Parse then drops the row.
bool ParseKinds(const std::string& text, std::map<std::string, int>& kinds) {
    for (const std::string& pair : Split(text, ' ')) {
        const auto colon = pair.find(':');
        int count = 0;
        if (colon == std::string::npos || !Number(pair.substr(colon + 1), count)) return false;
        kinds[pair.substr(0, colon)] = count;
    }
    return true;
}

}  // namespace

const std::string& MatchCsv::Header() {
    static const std::string header =
        "match,seed,world,mode,rank,bot,result,floors,turns,kills,lost,rank_before,value_before,"
        "rank_after,value_after,kills_by_kind";
    return header;
}

std::string MatchCsv::Row(const MatchRow& r) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}", r.match, r.seed, r.world,
                       r.mode, r.rank, r.bot, r.result, r.floors, r.turns, r.kills, r.lost,
                       r.rankBefore, r.valueBefore, r.rankAfter, r.valueAfter,
                       Kinds(r.killsByKind));
}

std::optional<MatchRow> MatchCsv::Parse(const std::string& line) {
    const auto f = Split(line, ',');
    if (f.size() != 16) return std::nullopt;
    MatchRow r;
    r.world = f[2];
    r.mode = f[3];
    r.bot = f[5];
    r.result = f[6];
    const bool ok = Number(f[0], r.match) && Number(f[1], r.seed) && Number(f[4], r.rank) &&
                    Number(f[7], r.floors) && Number(f[8], r.turns) && Number(f[9], r.kills) &&
                    Number(f[10], r.lost) && Number(f[11], r.rankBefore) &&
                    Number(f[12], r.valueBefore) && Number(f[13], r.rankAfter) &&
                    Number(f[14], r.valueAfter) &&
                    (f[15].empty() || ParseKinds(f[15], r.killsByKind));
    if (!ok) return std::nullopt;
    return r;
}

void MatchCsv::Write(std::ostream& out, const std::vector<MatchRow>& rows) {
    out << Header() << '\n';
    for (const MatchRow& row : rows)
        out << Row(row) << '\n';
}

std::vector<MatchRow> MatchCsv::Read(std::istream& in, const std::string& name) {
    std::string line;
    if (!std::getline(in, line) || line != Header()) {
        throw std::runtime_error(name + ": not a matches table (its header differs)");
    }
    std::vector<MatchRow> rows;
    for (int number = 2; std::getline(in, line); ++number) {
        const auto row = Parse(line);
        if (!row) throw std::runtime_error(fmt::format("{}:{}: not a match row", name, number));
        rows.push_back(*row);
    }
    return rows;
}
