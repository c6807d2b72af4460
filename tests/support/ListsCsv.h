// The worked squares as Save List writes them, for the tests of what a list
// or a log's choice counts.
#pragma once

#include <string>
#include <vector>

#include "map/MapLists.h"

namespace testing_support {

inline std::string WorkedSquaresCsv(const std::vector<quorlan::SquareRow>& rows, bool ofLog,
                                    const std::string& home = std::string())
{
    quorlan::SquareRows shown{rows, home};
    quorlan::SquaresList list(shown);
    list.ShowKind(ofLog, !home.empty());
    return quorlan::CsvOf(list);
}

} // namespace testing_support
