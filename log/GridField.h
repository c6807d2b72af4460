// A log's grid field as a locator of the map: the square and subsquare of
// what the field holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan {

// A locator of four characters (field and square) or six (and subsquare).
struct Grid
{
    char text[6] = {};
    std::uint8_t length = 0;

    std::string_view View() const { return std::string_view(text, length); }
    bool operator==(const Grid& other) const { return View() == other.View(); }
    // Its text and length as one number, to find it by.
    std::uint64_t Key() const
    {
        std::uint64_t key = length;
        for (const char c : text)
            key = key << 8 | static_cast<unsigned char>(c);
        return key;
    }
};

// Reads a grid field: 4, 6, 8 or 10 characters in any case (spaces round
// them left out) that make a locator throughout (field A-R, square 0-9,
// subsquare A-X, extended square 0-9, and A-X again); the locator is its
// first six (or four). False for anything else: a field alone ("IO"), a
// length of 5, a letter out of its range, an empty field. Nothing is ever
// guessed from a field that is not a locator.
bool ParseGrid(std::string_view field, Grid& grid);

} // namespace quorlan
