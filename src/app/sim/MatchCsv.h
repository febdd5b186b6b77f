#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/MatchRow.h"

// matches.csv: a header, then one row a match in match order.
class MatchCsv {
  public:
    MatchCsv() = delete;

    static const std::string& Header();
    static std::string Row(const MatchRow& row);
    // None for a line that is no row of this table.
    static std::optional<MatchRow> Parse(const std::string& line);

    static void Write(std::ostream& out, const std::vector<MatchRow>& rows);
    // Throws std::runtime_error naming the first line that is not a row.
    static std::vector<MatchRow> Read(std::istream& in, const std::string& name);
};
