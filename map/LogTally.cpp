#include "map/LogTally.h"

#include <algorithm>

namespace quorlan {
namespace {

std::uint16_t SquareOfGrid(const Grid& grid)
{
    return static_cast<std::uint16_t>(SquareNumber(grid.View().substr(0, 4)));
}

// Where a square (by its number) stands among the squares ordered by name:
// field letters first, then the square's digits.
std::uint32_t NameOrder(std::uint32_t square)
{
    const std::uint32_t column = square / kSquareRows;
    const std::uint32_t row = square % kSquareRows;
    return ((column / 10) * 18 + row / 10) * 100 + (column % 10) * 10 + row % 10;
}

} // namespace

LogTally::LogTally(ContactLog log) : m_log(std::move(log))
{
    std::vector<bool> banded(BandCount(), false);
    m_kinds.reserve(m_log.contacts.size());
    m_named.reserve(m_log.grids.size());
    for (std::uint32_t i = 0; i < m_log.contacts.size(); ++i) {
        const Contact& contact = m_log.contacts[i];
        if (contact.band != kNoBand)
            banded[contact.band] = true;
        m_kinds.push_back({contact.band, contact.confirmed, contact.grids > 0});
        for (std::uint8_t g = 0; g < contact.grids; ++g) {
            const Grid& grid = m_log.GridsOf(contact)[g];
            const std::uint16_t subsquare =
                grid.length == 6
                    ? static_cast<std::uint16_t>((grid.text[4] - 'A') * kSubsquaresPerSquare +
                                                 (grid.text[5] - 'A'))
                    : kNoSubsquare;
            m_named.push_back({SquareOfGrid(grid), subsquare, i, contact.band, contact.confirmed});
        }
    }
    for (std::size_t band = 0; band < banded.size(); ++band) {
        if (banded[band])
            m_bands.push_back(static_cast<Band>(band));
    }
    SortNamed();
    Choose(LogChoice());
}

// By the squares' names, then subsquare (four-character locators last),
// then contact, so that one pass gives the list of worked squares in order:
// two counting sorts, subsquare first, each keeping the order it is given,
// as the locators come in the contacts' order. Linear in the contacts,
// where comparing them would hold the window for long on a big log.
void LogTally::SortNamed()
{
    const auto sortBy = [this](std::size_t keys, auto keyOf) {
        std::vector<std::uint32_t> starts(keys + 1, 0);
        for (const Named& named : m_named)
            ++starts[keyOf(named) + 1];
        for (std::size_t key = 1; key <= keys; ++key)
            starts[key] += starts[key - 1];
        std::vector<Named> sorted(m_named.size());
        for (const Named& named : m_named)
            sorted[starts[keyOf(named)]++] = named;
        m_named.swap(sorted);
    };
    constexpr std::size_t kSubsquares = kSubsquaresPerSquare * kSubsquaresPerSquare;
    sortBy(kSubsquares + 1, [](const Named& named) -> std::size_t {
        return named.subsquare == kNoSubsquare ? kSubsquares : named.subsquare;
    });
    sortBy(std::size_t{kSquareColumns} * kSquareRows,
           [](const Named& named) -> std::size_t { return NameOrder(named.square); });
}

bool LogTally::IsChosen(Band band, bool confirmed) const
{
    return (m_choice.band == kNoBand || band == m_choice.band) &&
           (!m_choice.confirmedOnly || confirmed);
}

void LogTally::Choose(LogChoice choice)
{
    m_choice = choice;
    m_tally = GridTally();
    m_squares.clear();
    m_contacts = 0;
    m_withoutLocator = 0;
    m_firstWithout.clear();
    for (std::uint32_t i = 0; i < m_kinds.size(); ++i) {
        const Kind& kind = m_kinds[i];
        if (!IsChosen(kind.band, kind.confirmed))
            continue;
        ++m_contacts;
        if (kind.located)
            continue;
        ++m_withoutLocator;
        if (m_firstWithout.size() < kWithoutLocatorKept)
            m_firstWithout.push_back(i);
    }
    m_tally.locators = m_contacts - m_withoutLocator;

    // One pass over the named locators, square by square and subsquare by
    // subsquare in order.
    std::array<bool, 18 * 18> fieldSeen{};
    for (std::size_t at = 0; at < m_named.size();) {
        const std::uint16_t square = m_named[at].square;
        LogSquare row;
        std::vector<SubsquareCount>& subsquares = m_tally.subsquares[square];
        for (; at < m_named.size() && m_named[at].square == square; ++at) {
            const Named& named = m_named[at];
            if (!IsChosen(named.band, named.confirmed))
                continue;
            ++row.contacts;
            row.confirmed += named.confirmed ? 1 : 0;
            if (named.band != kNoBand)
                row.bands |= std::uint64_t{1} << named.band;
            if (named.subsquare == kNoSubsquare)
                continue;
            if (subsquares.empty() || subsquares.back().index != named.subsquare) {
                subsquares.push_back({named.subsquare, 0});
                ++m_tally.distinctSubsquares;
            }
            ++subsquares.back().count;
        }
        if (row.contacts == 0)
            continue;
        row.square = SquareLocator(square);
        row.subsquares = static_cast<std::uint32_t>(subsquares.size());
        m_tally.squares[square] = row.contacts;
        m_tally.mostInASquare = std::max(m_tally.mostInASquare, row.contacts);
        ++m_tally.distinctSquares;
        bool& field =
            fieldSeen[static_cast<std::size_t>((row.square[0] - 'A') * 18 + (row.square[1] - 'A'))];
        if (!field) {
            field = true;
            ++m_tally.fields;
        }
        m_squares.push_back(std::move(row));
    }
}

std::vector<std::uint32_t> LogTally::ContactsIn(std::uint32_t square) const
{
    std::vector<std::uint32_t> contacts;
    const auto first = std::lower_bound(
        m_named.begin(), m_named.end(), NameOrder(square),
        [](const Named& named, std::uint32_t order) { return NameOrder(named.square) < order; });
    for (auto it = first; it != m_named.end() && it->square == square; ++it) {
        if (IsChosen(it->band, it->confirmed))
            contacts.push_back(it->contact);
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

std::string BandsText(std::uint64_t bands)
{
    std::string text;
    for (std::size_t band = 0; band < BandCount(); ++band) {
        if (bands & (std::uint64_t{1} << band))
            text += (text.empty() ? "" : " ") + std::string(BandName(static_cast<Band>(band)));
    }
    return text;
}

std::string LogSquaresCsv(const std::vector<LogSquare>& squares)
{
    std::string csv = "square,contacts,confirmed,subsquares,bands\r\n";
    for (const LogSquare& row : squares) {
        csv += row.square + "," + std::to_string(row.contacts) + "," +
               std::to_string(row.confirmed) + "," + std::to_string(row.subsquares) + "," +
               BandsText(row.bands) + "\r\n";
    }
    return csv;
}

} // namespace quorlan
