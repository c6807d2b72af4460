/*
 * Takes a field as a locator only if each character fits its place, and writes the grid only after
 * that check, so a refused field leaves the caller's grid as it was.
 */
#include "log/GridField.h"

#include "text/Ascii.h"

namespace quorlan {
namespace {

// Whether the character at `i` (0-based) of a grid is of its kind.
bool FitsAt(char c, std::size_t i)
{
    switch (i / 2) {
    case 0:
        return c >= 'A' && c <= 'R';
    case 1:
    case 3:
        return c >= '0' && c <= '9';
    default:
        return c >= 'A' && c <= 'X';
    }
}

} // namespace

bool ParseGrid(std::string_view field, Grid& grid)
{
    field = Trimmed(field);
    if (field.size() != 4 && field.size() != 6 && field.size() != 8 && field.size() != 10)
        return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (!FitsAt(AsciiUpper(field[i]), i))
            return false;
    }
    // "io91wm37" passes whole and is kept as "IO91WM"; "IO91" keeps its four.
    grid.length = static_cast<std::uint8_t>(field.size() < 6 ? field.size() : 6);
    for (std::size_t i = 0; i < grid.length; ++i)
        grid.text[i] = AsciiUpper(field[i]);
    return true;
}

} // namespace quorlan
