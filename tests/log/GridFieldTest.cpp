// A log's grid field as a locator: whole locators of four to ten characters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/ContactLog.h"

namespace {

TEST(GridFieldTest, OnlyWholeLocatorsOfFourToTenCharacters)
{
    // Eight or ten characters must be valid throughout, then are cut to six: "IO83WJ16" gives
    // "IO83WJ", but "JO62QMAA" fails, as digits belong there. Letters end at R in the first pair,
    // at X in the third.
    const std::pair<const char*, const char*> cases[] = {
        {"JO62", "JO62"},   {"jo62qm", "JO62QM"},   {"EN34px", "EN34PX"}, {"IO83WJ16", "IO83WJ"},
        {" FN42 ", "FN42"}, {"AR09AX09", "AR09AX"}, {"IO", ""},           {"JO62Q", ""},
        {"JS62", ""},       {"JO62QY", ""},         {"J062", ""},         {"", ""},
        {"JO62QM1", ""},    {"JO62QMAA", ""},       {"JO62QM12YY", ""},
    };
    for (const auto& [field, locator] : cases) {
        quorlan::Grid grid;
        const bool read = quorlan::ParseGrid(field, grid);
        // A refused field compares as empty, whatever the grid holds.
        EXPECT_EQ(read ? std::string(grid.View()) : std::string(), locator) << field;
    }
}

} // namespace
