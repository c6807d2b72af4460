// A log's contacts counted for the map, for a choice of band (or all, or
// the satellite contacts) and of worked or confirmed contacts: the squares
// worked, shaded by how many contacts name them, and for each square its
// contacts, confirmed contacts, subsquares and bands; the contacts without
// a locator; the farthest contact, each measured from where it was made;
// the areas it was worked from; and the progress towards the grid awards by
// their rules (map/Awards.h). The operator's own locator is no worked
// square. Choosing again costs one pass over the locators of the category
// chosen (all of them for all bands), however many there are.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/ContactLog.h"
#include "map/Awards.h"
#include "map/SquareList.h"

namespace quorlan {

// What the map shows of a log.
struct LogChoice
{
    // A band, kSatellite for the contacts made through a satellite, or
    // kNoBand for all of them.
    Band category = kNoBand;
    // Only the contacts confirmed by one of these sources (ConfirmedBy
    // bits); 0 for all those worked.
    std::uint8_t confirmedBy = 0;

    bool operator==(const LogChoice& other) const
    {
        return category == other.category && confirmedBy == other.confirmedBy;
    }
};

// The farthest contact of a choice: the locator it was made from and the
// one it worked.
struct FarthestContact
{
    bool found = false;
    std::uint32_t contact = 0;
    Grid from;
    Grid to;
    double km = 0;
};

// Places a log was worked from, no two of which are more than 200 km apart.
struct WorkArea
{
    // Its place with the most contacts.
    Grid around;
    // The contacts with a locator made from it.
    std::uint32_t contacts = 0;
};

// The progress towards an award (map/Awards.h), of the contacts that earn
// credit towards it: the distinct squares worked and confirmed by a source
// it accepts (of its own squares, where it names them), and of those it
// names the ones never worked; the contacts of its category that earn no
// credit, by cause, and those whose confirmations it accepts none of.
struct AwardProgress
{
    const Award* award = nullptr;
    std::uint32_t worked = 0;
    std::uint32_t confirmed = 0;
    std::uint32_t neverWorked = 0;
    std::array<std::uint32_t, static_cast<std::size_t>(NoCredit::Causes)> notCounted{};
    std::uint32_t unaccepted = 0;

    std::uint32_t NotCounted() const;
};

// What a square is to an award, for the map's shading.
enum class SquareNeed : std::uint8_t
{
    // Nothing: no contact, and no square the award asks for.
    None,
    // Confirmed by a contact that earns credit.
    Confirmed,
    // Worked with such a contact, not yet confirmed.
    Worked,
    // Worked, but by no contact that earns credit.
    NoCredit,
    // One of the award's own squares, never worked.
    Needed
};

// A square still needed for an award or a band, by what it is to it, with
// the contacts that worked it there (none for a square never worked).
struct NeededRow
{
    std::uint32_t square = 0;
    SquareNeed need = SquareNeed::None;
    std::vector<std::uint32_t> contacts;
};

class LogTallyBuilder;

class LogTally
{
public:
    // Counts the log at once (LogTallyBuilder counts it a part at a time),
    // and chooses all its contacts, worked.
    explicit LogTally(ContactLog log);

    const ContactLog& Log() const { return m_log; }
    // The log handed over to be joined with one added to it, so that its
    // contacts are never held twice: what the tally has counted stays
    // (its content, its counts, its awards' progress, the log's names and
    // what it left out), but it holds no contact any more and counts
    // nothing more; its log keeps all but the contacts and their locators
    // and calls. Whoever shows it shows what was counted until the logs
    // joined replace it.
    ContactLog HandOverLog();
    bool HandedOver() const { return m_handedOver; }
    // The categories the log's contacts were made on: the bands in
    // frequency order, then Satellite, where there are any.
    const std::vector<Band>& Categories() const { return m_categories; }
    // Counts the contacts of `choice` (nothing to do where it is counted
    // already).
    void Choose(LogChoice choice);
    LogChoice Chosen() const { return m_choice; }

    // What the map shows of the choice: `tally.locators` counts the contacts
    // with a locator. Kept by whoever shows it, after the next choice too.
    const std::shared_ptr<const MapContent>& Content() const { return m_content; }
    // The contacts chosen, and of those the ones without a locator, all of
    // them in log order.
    std::uint64_t Contacts() const { return m_contacts; }
    std::uint64_t WithoutLocator() const { return m_withoutLocator; }
    std::vector<std::uint32_t> ChosenWithoutLocator() const;
    // The chosen contacts that name `square` (its number), in log order.
    std::vector<std::uint32_t> ContactsIn(std::uint32_t square) const;

    // Where the distances are measured from: each contact's own locator,
    // or `home` (4 or 6 characters; empty for none) where it has none, or
    // for every contact where `homeOnly`. The choice is counted again,
    // where that changes anything.
    void MeasureFrom(std::string_view home, bool homeOnly);
    // The locator a contact is measured from; length 0 for none.
    Grid StartOf(const Contact& contact) const;
    // The farthest contact of the choice, and how many locators its
    // contacts were made from (as measured: home counts as one).
    const FarthestContact& Farthest() const { return m_farthest; }
    std::uint32_t StartsChosen() const { return m_startsChosen; }

    // The progress towards each award of the log's categories, the whole
    // log's, in the order of the awards' table.
    const std::vector<AwardProgress>& Progress() const { return m_progress; }

    // The areas the contacts were made from (each contact's own locator, or
    // home where it names none), the one with most contacts first, and the
    // one the awards with the 200 km rule count (the first, unless chosen).
    const std::vector<WorkArea>& Areas() const { return m_areas; }
    std::size_t CountedArea() const { return m_countedArea; }
    // Counts the awards from another area.
    void CountFromArea(std::size_t area);

    // What each square (by number) is to `award`, of all the log's
    // contacts.
    std::vector<SquareNeed> NeedsOf(const Award& award) const;
    // The contacts with a locator of the award's category that earn no
    // credit towards it, in log order, each with why.
    std::vector<std::pair<std::uint32_t, NoCredit>> NotCountedFor(const Award& award) const;
    // The squares still needed, by name: for `award` (where given), those
    // worked by contacts that earn credit but not confirmed by a source it
    // accepts, those worked by none that earns credit, and of its own
    // squares those never worked; else, of `category` (kNoBand for all),
    // those worked but confirmed by none of `sources`.
    std::vector<NeededRow> Needed(const Award* award, Band category, std::uint8_t sources) const;
    // For each square the award credits as confirmed, by name: the earliest
    // contact that confirms it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>>
    ConfirmingContacts(const Award& award) const;

private:
    friend class LogTallyBuilder;
    // The log, not yet counted: LogTallyBuilder counts it.
    struct Uncounted
    {};
    LogTally(ContactLog log, Uncounted);

    // One locator a contact names: its square, its subsquare (kNoSubsquare
    // for a four-character one), the contact and which of its locators it
    // is, what a choice asks of the contact, where it was made from, and
    // how far that is from the square's middle in whole kilometres
    // (kNoKm where that is nowhere), so that choosing reads these alone,
    // one after another: sixteen bytes, a few million of them.
    struct Named
    {
        std::uint32_t contact;
        std::uint32_t start;
        std::uint16_t square;
        std::uint16_t subsquare;
        std::uint16_t squareKm;
        Band category;
        // (A contact's locators are eight at most.)
        std::uint8_t confirmedBy : 3;
        std::uint8_t grid : 5;
    };
    static_assert(sizeof(Named) == 16);
    static constexpr std::uint16_t kNoSubsquare = 0xFFFF;
    static constexpr std::uint16_t kNoKm = 0xFFFF;
    // The start that is home.
    static constexpr std::uint32_t kHomeStart = 0;
    // How many contacts of a category, worked or confirmed, give a locator
    // and how many none: what a choice counts without going through them.
    struct KindCount
    {
        std::uint64_t located = 0;
        std::uint64_t unlocated = 0;
    };
    // The categories in one row: the bands, Satellite, and no band.
    static Band CategoryAt(std::size_t index);
    static std::size_t IndexOf(Band category);

    bool IsChosen(Band category, std::uint8_t confirmedBy) const;
    // The named locators in their order: each put in its square's place
    // as it is named, and then each square's put in the order of their
    // subsquares.
    static std::size_t SubsquareKey(const Named& named);
    void SortBySubsquare(Named* first, Named* last, std::vector<Named>& room,
                         std::vector<std::uint32_t>& counts);
    // Where the named locators of each category are, for the choice of one.
    void IndexCategories();
    // The areas of the starts (LogTallyAwards.cpp), and the progress
    // towards each award from the area counted.
    void FindAreas();
    void CountProgress();
    AwardProgress ProgressOf(const Award& award) const;
    // Why the contact of `named` earns no credit towards `award`.
    NoCredit CreditOf(const Award& award, const Named& named) const;
    // The named locators of a category, in order.
    const std::vector<std::uint32_t>& NamedOf(Band category) const;
    // Whether contact `a` was made before contact `b` (the one first in the
    // log where they were at the same time).
    bool Earlier(std::uint32_t a, std::uint32_t b) const;
    // Each named locator's distance from where it is measured from, to its
    // square's middle: one reckoning for each square and start.
    void MeasureSquares();
    std::uint32_t StartIndex(const Named& named) const;
    // Sets where the distances are measured from; false where that is so
    // already.
    bool SetHome(std::string_view home, bool homeOnly);
    void Count(LogChoice choice);
    // How many contacts the choice has, and how many of them give no
    // locator: from the totals of each kind.
    void CountContactsChosen();
    // What a pass over the named locators of a choice finds on the way.
    struct Pass;
    // Counts the named locators of the choice, square by square: all of
    // them, or the category's own (`indexAt` gives the place of each in
    // m_named).
    template <typename IndexAt>
    void CountNamed(std::size_t count, IndexAt indexAt, MapContent& content, Pass& pass) const;
    void CountOneNamed(std::uint32_t at, SquareRow& row, GridTally& tally, Pass& pass) const;
    // How many places the contacts of the choice were made from, home and
    // an own locator that says the same counted once.
    std::uint32_t StartsUsed(const Pass& pass) const;
    FarthestContact FarthestOf(const Pass& pass) const;
    // An empty content for a choice.
    std::shared_ptr<MapContent> FreshContent();

    ContactLog m_log;
    std::vector<Band> m_categories;
    // By IndexOf(category), then by the sources that confirm them.
    std::vector<std::array<KindCount, kByAny + 1>> m_contactsOfKind;
    std::vector<Named> m_named;
    // By IndexOf(category): the places in m_named of its locators, in order.
    std::vector<std::vector<std::uint32_t>> m_namedOf;
    // The locators contacts are measured from: home first, then each own
    // locator of the log once.
    std::vector<Grid> m_starts;
    bool m_homeOnly = false;
    LogChoice m_choice;
    std::shared_ptr<const MapContent> m_content;
    // The choice's before, whose room the next choice takes where nobody
    // shows it any more.
    std::shared_ptr<const MapContent> m_spare;
    std::uint64_t m_contacts = 0;
    std::uint64_t m_withoutLocator = 0;
    FarthestContact m_farthest;
    std::uint32_t m_startsChosen = 0;
    std::vector<AwardProgress> m_progress;
    std::vector<WorkArea> m_areas;
    // The area of each start; kNoArea for home where it is no locator.
    std::vector<std::uint32_t> m_areaOfStart;
    std::size_t m_countedArea = 0;
    bool m_handedOver = false;
    static constexpr std::uint32_t kNoArea = 0xFFFFFFFF;
};

// Counts a log for the map a part at a time, so that a large log never
// holds the window for long: each Step() does one part of the work, some
// milliseconds of it for a hundred thousand contacts.
class LogTallyBuilder
{
public:
    // Measured from where LogTally::MeasureFrom(home, homeOnly) says.
    explicit LogTallyBuilder(ContactLog log, std::string_view home = {}, bool homeOnly = false);
    ~LogTallyBuilder();
    LogTallyBuilder(const LogTallyBuilder&) = delete;
    LogTallyBuilder& operator=(const LogTallyBuilder&) = delete;

    // Counts the next part; true once all is counted.
    bool Step();
    // The log counted, once Step() has said so, as LogTally(log) counts it.
    LogTally Finish();

private:
    // The part Step() does next.
    enum class Part
    {
        CountSquares,
        NameLocators,
        SortBySubsquare,
        IndexCategories,
        FindAreas,
        CountProgress,
        Measure,
        Choose,
        Done
    };
    void CountSquares();
    void NameLocators();
    void SortBySubsquare();
    // The start of a contact made from its own locator `own` (an index
    // into the log's grids): each own locator once, by its text, as it
    // first comes.
    std::uint32_t StartOf(std::uint32_t own);

    LogTally m_tally;
    Part m_part = Part::CountSquares;
    std::size_t m_contact = 0;
    // For each square by its name's order, how many locators name it, and
    // then where the next of them goes in the named (the end of its place,
    // once all are named); the square whose subsquares are sorted next.
    std::vector<std::uint32_t> m_squareAt;
    std::size_t m_sortedSquares = 0;
    std::vector<bool> m_banded;
    bool m_satellite = false;
    std::unordered_map<std::uint64_t, std::uint32_t> m_startOfText;
    std::uint64_t m_lastOwn = ~std::uint64_t{0};
    std::uint32_t m_lastStart = 0;
};

} // namespace quorlan
