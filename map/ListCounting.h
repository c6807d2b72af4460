// The Result area's list read and counted for the map a piece at a time, so
// that a list of a million locators never holds the window for long: its
// text is read in pieces, then counted (TallyBuilder). Whoever drives it
// calls Step() between events until it says it is done; destroying it
// stops it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "map/GridTally.h"
#include "map/SquareList.h"

namespace quorlan {

class ListCounting
{
public:
    // Appends about the next `chars` characters of the list's text to
    // `bytes`, as one byte each; false once it is all read.
    using TextSource = std::function<bool(std::size_t chars, std::string& bytes)>;

    explicit ListCounting(TextSource text);
    ~ListCounting();
    ListCounting(const ListCounting&) = delete;
    ListCounting& operator=(const ListCounting&) = delete;

    // Reads and counts for about `budget`; true once all is counted.
    bool Step(std::chrono::milliseconds budget);
    // Once counted: what the map shows of the list.
    std::shared_ptr<const MapContent> TakeContent();

private:
    TextSource m_text;
    std::string m_bytes;
    bool m_read = false;
    bool m_counted = false;
    std::unique_ptr<TallyBuilder> m_builder;
    std::shared_ptr<const MapContent> m_content;
};

} // namespace quorlan
