// A log's contacts counted for the map, for a choice of band (or all) and
// of worked or confirmed contacts: the squares worked, shaded by how many
// contacts name them, and for each square its contacts, confirmed contacts,
// subsquares and bands. The operator's own locator is no worked square.
// Choosing again costs one pass over the contacts, however many there are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "log/ContactLog.h"
#include "map/GridTally.h"

namespace quorlan {

// One row of a log's worked squares.
struct LogSquare
{
    std::string square;
    std::uint32_t contacts = 0;
    std::uint32_t confirmed = 0;
    std::uint32_t subsquares = 0;
    // The bands worked in it, a bit a band (Band is the bit's place).
    std::uint64_t bands = 0;
};

// What the map shows of a log.
struct LogChoice
{
    // kNoBand for all bands.
    Band band = kNoBand;
    bool confirmedOnly = false;
};

class LogTally
{
public:
    explicit LogTally(ContactLog log);

    const ContactLog& Log() const { return m_log; }
    // The bands the log's contacts were made on, in frequency order.
    const std::vector<Band>& Bands() const { return m_bands; }

    // Counts the contacts of `choice`.
    void Choose(LogChoice choice);
    LogChoice Chosen() const { return m_choice; }

    // What the map draws: `locators` counts the contacts with a locator.
    const GridTally& Tally() const { return m_tally; }
    // The worked squares, by name.
    const std::vector<LogSquare>& Squares() const { return m_squares; }
    // The contacts chosen, and of those the ones without a locator.
    std::uint64_t Contacts() const { return m_contacts; }
    std::uint64_t WithoutLocator() const { return m_withoutLocator; }
    // The chosen contacts without a locator, the first few of them.
    const std::vector<std::uint32_t>& FirstWithoutLocator() const { return m_firstWithout; }
    // The chosen contacts that name `square` (its number), in log order.
    std::vector<std::uint32_t> ContactsIn(std::uint32_t square) const;

    // How many of the contacts without a locator are kept to show.
    static constexpr std::size_t kWithoutLocatorKept = 20;

private:
    // One locator a contact names: its square, its subsquare (kNoSubsquare
    // for a four-character one), the contact, and what a choice asks of the
    // contact, so that choosing reads these alone, one after another.
    struct Named
    {
        std::uint16_t square;
        std::uint16_t subsquare;
        std::uint32_t contact;
        Band band;
        bool confirmed;
    };
    static constexpr std::uint16_t kNoSubsquare = 0xFFFF;
    // What a choice asks of each contact, kept beside the contacts for the
    // same reason.
    struct Kind
    {
        Band band;
        bool confirmed;
        bool located;
    };

    bool IsChosen(Band band, bool confirmed) const;
    void SortNamed();

    ContactLog m_log;
    std::vector<Band> m_bands;
    std::vector<Kind> m_kinds;
    std::vector<Named> m_named;
    LogChoice m_choice;
    GridTally m_tally;
    std::vector<LogSquare> m_squares;
    std::uint64_t m_contacts = 0;
    std::uint64_t m_withoutLocator = 0;
    std::vector<std::uint32_t> m_firstWithout;
};

// The worked squares as CSV: a header line
// "square,contacts,confirmed,subsquares,bands", then a line a square (its
// bands as "6m 2m"), each ended by CR LF.
std::string LogSquaresCsv(const std::vector<LogSquare>& squares);

// The bands of a square's bit set as a text: "6m 2m".
std::string BandsText(std::uint64_t bands);

} // namespace quorlan
