// The words the map window says of what it shows: the line above the map,
// for the Result area's list or for logs of contacts, and the list of the
// Result area's lines that are no locators. In UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "map/GridTally.h"
#include "map/LogTally.h"

namespace quorlan {

// "2,822 locators, 407 distinct squares in 109 fields", and how many lines
// are skipped.
std::string ListSummary(const GridTally& tally);

// What the status line says of the square under the pointer: its name, how
// many contacts (of a log) or locators (of a list) it holds, if any, and
// the subsquare where the map is near enough to show them: "JO62: 1,204
// contacts (JO62QM)".
std::string PointerText(std::uint32_t square, std::uint64_t count, bool contacts,
                        std::string_view subsquare);

// "1,015 contacts, 399 distinct squares in 103 fields", what the logs'
// contacts lack or count once, the farthest contact of the choice (from
// where it was made, where that is not `home`), the areas they were worked
// from, and the progress towards `award` where one is chosen, with the
// contacts that earn it no credit.
std::string LogSummary(const LogTally& logs, std::string_view home, const Award* award);

// Where an award stands: "VUCC 2m: 118 confirmed, next 125: 7 to go (131
// worked)", "FFMA: 212 of 488 confirmed, 301 worked, 187 never worked".
std::string ProgressText(const AwardProgress& progress);

// The skipped lines, for the user to find and mend: the first few with
// their line numbers, then how many more there are.
std::string SkippedLinesText(const GridTally& tally);

// What the window's title names: the log shown, or how many.
std::string LogNames(const LogTally& logs);

} // namespace quorlan
