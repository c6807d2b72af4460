#include "map/LogTally.h"

#include <algorithm>

namespace quorlan {
namespace {

std::uint16_t SquareOfGrid(const Grid& grid)
{
    return static_cast<std::uint16_t>(SquareNumber(grid.View().substr(0, 4)));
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
                grid.length == 6 ? SubsquareIndex(grid.text[4], grid.text[5]) : kNoSubsquare;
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
// then contact, so that one pass gives the list of worked squares in order.
// A big log is sorted by two counting sorts, subsquare first, each keeping
// the order it is given, as the locators come in the contacts' order:
// linear in the contacts, where comparing them would hold the window for
// long. A small one is sorted by comparing, which costs less than counting
// into a slot for every square of the globe.
void LogTally::SortNamed()
{
    constexpr std::size_t kSubsquares = std::size_t{kSubsquaresPerSquare} * kSubsquaresPerSquare;
    const auto subsquareKey = [](const Named& named) -> std::size_t {
        return named.subsquare == kNoSubsquare ? kSubsquares : named.subsquare;
    };
    const auto squareKey = [](const Named& named) -> std::size_t {
        return SquareNameOrder(named.square);
    };
    if (m_named.size() < kSquareCount / 8) {
        std::stable_sort(m_named.begin(), m_named.end(), [&](const Named& a, const Named& b) {
            const std::size_t squareA = squareKey(a);
            const std::size_t squareB = squareKey(b);
            return squareA != squareB ? squareA < squareB : subsquareKey(a) < subsquareKey(b);
        });
        return;
    }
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
    sortBy(kSubsquares + 1, subsquareKey);
    sortBy(kSquareCount, squareKey);
}

bool LogTally::IsChosen(Band band, bool confirmed) const
{
    return (m_choice.band == kNoBand || band == m_choice.band) &&
           (!m_choice.confirmedOnly || confirmed);
}

void LogTally::Choose(LogChoice choice)
{
    m_choice = choice;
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

    // One pass over the named locators, square by square and subsquare by
    // subsquare in order, into a content of its own: the one shown so far
    // stays as it is for those who show it.
    std::shared_ptr<MapContent> content = FreshContent();
    GridTally& tally = content->tally;
    tally.locators = m_contacts - m_withoutLocator;
    for (std::size_t at = 0; at < m_named.size();) {
        const std::uint16_t square = m_named[at].square;
        SquareRow row;
        row.square = square;
        const std::size_t subsquaresBefore = tally.subsquares.size();
        for (; at < m_named.size() && m_named[at].square == square; ++at) {
            const Named& named = m_named[at];
            if (!IsChosen(named.band, named.confirmed))
                continue;
            ++row.count;
            row.confirmed += named.confirmed ? 1 : 0;
            if (named.band != kNoBand)
                row.bands |= std::uint64_t{1} << named.band;
            if (named.subsquare != kNoSubsquare)
                tally.AddToSubsquare(square, named.subsquare);
        }
        if (row.count == 0)
            continue;
        row.subsquares = static_cast<std::uint32_t>(tally.subsquares.size() - subsquaresBefore);
        tally.AddToSquare(square, row.count);
        content->squares.push_back(row);
    }
    m_content = std::move(content);
}

std::shared_ptr<MapContent> LogTally::FreshContent()
{
    // The last choice's content again, where nobody else shows it any more:
    // only the squares it counted are cleared, not every square of the
    // globe.
    if (!m_content || m_content.use_count() > 1) {
        auto content = std::make_shared<MapContent>();
        content->ofLog = true;
        return content;
    }
    auto content = std::const_pointer_cast<MapContent>(std::move(m_content));
    GridTally& tally = content->tally;
    for (const SquareRow& row : content->squares)
        tally.squares[row.square] = 0;
    tally.squaresInField.fill(0);
    tally.subsquares.clear();
    tally.distinctSquares = 0;
    tally.fields = 0;
    tally.mostInASquare = 0;
    content->squares.clear();
    return content;
}

std::vector<std::uint32_t> LogTally::ContactsIn(std::uint32_t square) const
{
    std::vector<std::uint32_t> contacts;
    const auto first = std::lower_bound(m_named.begin(), m_named.end(), SquareNameOrder(square),
                                        [](const Named& named, std::uint32_t order) {
                                            return SquareNameOrder(named.square) < order;
                                        });
    for (auto it = first; it != m_named.end() && it->square == square; ++it) {
        if (IsChosen(it->band, it->confirmed))
            contacts.push_back(it->contact);
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

} // namespace quorlan
