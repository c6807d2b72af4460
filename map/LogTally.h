// A log's contacts counted for the map, for a choice of band (or all) and
// of worked or confirmed contacts: the squares worked, shaded by how many
// contacts name them, and for each square its contacts, confirmed contacts,
// subsquares and bands. The operator's own locator is no worked square.
// Choosing again costs one pass over the contacts, however many there are.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "log/ContactLog.h"
#include "map/SquareList.h"

namespace quorlan {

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

    // What the map shows of the choice: `tally.locators` counts the contacts
    // with a locator. Kept by whoever shows it, after the next choice too.
    const std::shared_ptr<const MapContent>& Content() const { return m_content; }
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
    // An empty content for a choice.
    std::shared_ptr<MapContent> FreshContent();

    ContactLog m_log;
    std::vector<Band> m_bands;
    std::vector<Kind> m_kinds;
    std::vector<Named> m_named;
    LogChoice m_choice;
    std::shared_ptr<const MapContent> m_content;
    std::uint64_t m_contacts = 0;
    std::uint64_t m_withoutLocator = 0;
    std::vector<std::uint32_t> m_firstWithout;
};

} // namespace quorlan
