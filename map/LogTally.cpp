#include "map/LogTally.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>

#include "map/GridGeometry.h"

namespace quorlan {

namespace {

std::uint16_t SquareOfGrid(const Grid& grid)
{
    return static_cast<std::uint16_t>(SquareNumber(grid.View().substr(0, 4)));
}

// A square's middle reaches at most this far from any point of it: half the
// diagonal of 2° by 1° at the equator, and a little more.
constexpr double kSquareReachKm = 130;

LogTally CountedAtOnce(ContactLog log)
{
    LogTallyBuilder builder(std::move(log));
    while (!builder.Step()) {
    }
    return builder.Finish();
}

// How many contacts one part of the counting names the locators of.
constexpr std::size_t kContactsAPart = std::size_t{1} << 17;

constexpr std::size_t kSubsquareKeys = std::size_t{kSubsquaresPerSquare} * kSubsquaresPerSquare;

} // namespace

LogTally::LogTally(ContactLog log) : LogTally(CountedAtOnce(std::move(log))) {}

LogTally::LogTally(ContactLog log, Uncounted)
    : m_log(std::move(log)), m_contactsOfKind(BandCount() + 2)
{}

LogTallyBuilder::LogTallyBuilder(ContactLog log, std::string_view home, bool homeOnly)
    : m_tally(std::move(log), LogTally::Uncounted()), m_banded(BandCount(), false)
{
    // Home first, then each own locator once.
    m_tally.m_starts.emplace_back();
    m_tally.SetHome(home, homeOnly);
}

LogTallyBuilder::~LogTallyBuilder() = default;

std::uint32_t LogTallyBuilder::StartOf(std::uint32_t own)
{
    if (own == kNoGrid)
        return LogTally::kHomeStart;
    // Most contacts are made from where the one before was.
    const Grid& grid = m_tally.m_log.grids[own];
    const std::uint64_t key = grid.Key();
    if (key == m_lastOwn)
        return m_lastStart;
    const auto [known, added] =
        m_startOfText.try_emplace(key, static_cast<std::uint32_t>(m_tally.m_starts.size()));
    if (added)
        m_tally.m_starts.push_back(grid);
    m_lastOwn = key;
    m_lastStart = known->second;
    return m_lastStart;
}

void LogTallyBuilder::CountSquares()
{
    // Counted first, so that each named locator goes straight to its place
    // among those of its square: the locators are never sorted by square
    // afterwards, which takes a second list of them all.
    const ContactLog& log = m_tally.m_log;
    if (m_squareAt.empty())
        m_squareAt.assign(std::size_t{kSquareCount} + 1, 0);
    const std::size_t last = std::min(log.contacts.size(), m_contact + kContactsAPart);
    for (; m_contact < last; ++m_contact) {
        const Contact& contact = log.contacts[m_contact];
        for (std::uint8_t g = 0; g < contact.grids; ++g)
            ++m_squareAt[SquareNameOrder(SquareOfGrid(log.GridsOf(contact)[g])) + 1];
    }
    if (m_contact < log.contacts.size())
        return;
    for (std::size_t key = 1; key < m_squareAt.size(); ++key)
        m_squareAt[key] += m_squareAt[key - 1];
    m_tally.m_named.resize(m_squareAt.back());
    m_contact = 0;
    m_part = Part::NameLocators;
}

void LogTallyBuilder::NameLocators()
{
    const ContactLog& log = m_tally.m_log;
    const std::size_t last = std::min(log.contacts.size(), m_contact + kContactsAPart);
    for (; m_contact < last; ++m_contact) {
        const auto i = static_cast<std::uint32_t>(m_contact);
        const Contact& contact = log.contacts[i];
        const Band category = contact.Category();
        if (category == kSatellite)
            m_satellite = true;
        else if (category != kNoBand)
            m_banded[category] = true;
        LogTally::KindCount& kind =
            m_tally.m_contactsOfKind[LogTally::IndexOf(category)][contact.confirmedBy & kByAny];
        ++(contact.grids > 0 ? kind.located : kind.unlocated);
        const std::uint32_t start =
            contact.grids > 0 ? StartOf(contact.ownGrid) : LogTally::kHomeStart;
        for (std::uint8_t g = 0; g < contact.grids; ++g) {
            const Grid& grid = log.GridsOf(contact)[g];
            const std::uint16_t subsquare = grid.length == 6
                                                ? SubsquareIndex(grid.text[4], grid.text[5])
                                                : LogTally::kNoSubsquare;
            const std::uint16_t square = SquareOfGrid(grid);
            LogTally::Named& named = m_tally.m_named[m_squareAt[SquareNameOrder(square)]++];
            named.contact = i;
            named.start = start;
            named.square = square;
            named.subsquare = subsquare;
            named.squareKm = LogTally::kNoKm;
            named.category = category;
            named.confirmedBy = contact.confirmedBy & kByAny & 0x7u;
            named.grid = g & 0x1Fu;
        }
    }
    if (m_contact < log.contacts.size())
        return;
    for (std::size_t band = 0; band < m_banded.size(); ++band) {
        if (m_banded[band])
            m_tally.m_categories.push_back(static_cast<Band>(band));
    }
    if (m_satellite)
        m_tally.m_categories.push_back(kSatellite);
    m_part = Part::SortBySubsquare;
}

bool LogTallyBuilder::Step()
{
    switch (m_part) {
    case Part::NameLocators:
        NameLocators();
        break;
    case Part::CountSquares:
        CountSquares();
        break;
    case Part::SortBySubsquare:
        SortBySubsquare();
        break;
    case Part::IndexCategories:
        m_tally.IndexCategories();
        m_part = Part::FindAreas;
        break;
    case Part::FindAreas:
        m_tally.FindAreas();
        m_part = Part::CountProgress;
        break;
    case Part::CountProgress:
        m_tally.CountProgress();
        m_part = Part::Measure;
        break;
    case Part::Measure:
        m_tally.MeasureSquares();
        m_part = Part::Choose;
        break;
    case Part::Choose:
        m_tally.Count(LogChoice());
        m_part = Part::Done;
        break;
    case Part::Done:
        break;
    }
    return m_part == Part::Done;
}

LogTally LogTallyBuilder::Finish()
{
    return std::move(m_tally);
}

// By the squares' names, then subsquare (four-character locators last),
// then contact, so that one pass gives the list of worked squares in order.
// Each locator is put in its square's place as it is named, in the
// contacts' order; then each square's are put in the order of their
// subsquares by counting, which keeps that order: linear in the contacts,
// where comparing them would hold the window for long, and with room for
// no more than the locators of one square besides.
std::size_t LogTally::SubsquareKey(const Named& named)
{
    return named.subsquare == kNoSubsquare ? kSubsquareKeys : named.subsquare;
}

void LogTally::SortBySubsquare(Named* first, Named* last, std::vector<Named>& room,
                               std::vector<std::uint32_t>& counts)
{
    const auto bySubsquare = [](const Named& a, const Named& b) {
        return SubsquareKey(a) < SubsquareKey(b);
    };
    if (std::is_sorted(first, last, bySubsquare))
        return;
    const auto size = static_cast<std::size_t>(last - first);
    if (size < 64) {
        std::stable_sort(first, last, bySubsquare);
        return;
    }
    counts.assign(kSubsquareKeys + 2, 0);
    for (const Named* named = first; named != last; ++named)
        ++counts[SubsquareKey(*named) + 1];
    for (std::size_t key = 1; key < counts.size(); ++key)
        counts[key] += counts[key - 1];
    room.resize(size);
    for (const Named* named = first; named != last; ++named)
        room[counts[SubsquareKey(*named)]++] = *named;
    std::copy(room.begin(), room.end(), first);
}

void LogTallyBuilder::SortBySubsquare()
{
    // A part at a time, some squares' worth; after naming, each square's
    // place ends where its count says.
    std::vector<LogTally::Named>& named = m_tally.m_named;
    std::vector<LogTally::Named> room;
    std::vector<std::uint32_t> counts;
    std::size_t sorted = 0;
    for (; m_sortedSquares < kSquareCount && sorted < kContactsAPart; ++m_sortedSquares) {
        const std::uint32_t begin = m_sortedSquares == 0 ? 0 : m_squareAt[m_sortedSquares - 1];
        const std::uint32_t end = m_squareAt[m_sortedSquares];
        if (end - begin > 1)
            m_tally.SortBySubsquare(named.data() + begin, named.data() + end, room, counts);
        sorted += end - begin + 1;
    }
    if (m_sortedSquares < kSquareCount)
        return;
    m_squareAt = std::vector<std::uint32_t>();
    m_part = Part::IndexCategories;
}

void LogTally::IndexCategories()
{
    m_namedOf.assign(m_contactsOfKind.size(), {});
    for (std::size_t at = 0; at < m_named.size(); ++at)
        m_namedOf[IndexOf(m_named[at].category)].push_back(static_cast<std::uint32_t>(at));
}

std::uint32_t LogTally::StartIndex(const Named& named) const
{
    return m_homeOnly ? kHomeStart : named.start;
}

Grid LogTally::StartOf(const Contact& contact) const
{
    if (m_homeOnly || contact.ownGrid == kNoGrid)
        return m_starts[kHomeStart];
    return m_log.grids[contact.ownGrid];
}

void LogTally::MeasureSquares()
{
    // The named locators of a square come together: each start's distance
    // to its middle is reckoned once for them all.
    for (std::size_t at = 0; at < m_named.size();) {
        const std::uint16_t square = m_named[at].square;
        const std::string middle = SquareLocator(square);
        std::uint32_t lastStart = kNoGrid;
        std::uint16_t lastKm = kNoKm;
        for (; at < m_named.size() && m_named[at].square == square; ++at) {
            Named& named = m_named[at];
            const std::uint32_t start = StartIndex(named);
            if (start != lastStart) {
                const Grid& from = m_starts[start];
                lastStart = start;
                lastKm =
                    from.length == 0
                        ? kNoKm
                        : static_cast<std::uint16_t>(std::lround(DistanceKm(from.View(), middle)));
            }
            named.squareKm = lastKm;
        }
    }
}

bool LogTally::SetHome(std::string_view home, bool homeOnly)
{
    Grid grid;
    if (!ParseGrid(home, grid))
        grid = Grid();
    if (grid == m_starts[kHomeStart] && homeOnly == m_homeOnly)
        return false;
    m_starts[kHomeStart] = grid;
    m_homeOnly = homeOnly;
    return true;
}

void LogTally::MeasureFrom(std::string_view home, bool homeOnly)
{
    if (m_handedOver)
        return;
    const Grid before = m_starts[kHomeStart];
    if (!SetHome(home, homeOnly))
        return;
    MeasureSquares();
    // Home is one of the places contacts were made from: the areas may be
    // others now.
    if (!(before == m_starts[kHomeStart])) {
        FindAreas();
        CountProgress();
    }
    Count(m_choice);
}

bool LogTally::IsChosen(Band category, std::uint8_t confirmedBy) const
{
    return (m_choice.category == kNoBand || category == m_choice.category) &&
           (m_choice.confirmedBy == 0 || (confirmedBy & m_choice.confirmedBy) != 0);
}

ContactLog LogTally::HandOverLog()
{
    // The contacts, their locators and calls go; the rest of the log is
    // small, and what was counted is told from it.
    ContactArray contacts = std::exchange(m_log.contacts, {});
    std::vector<Grid> grids = std::exchange(m_log.grids, {});
    std::string calls = std::exchange(m_log.calls, {});
    ContactArray copies = std::exchange(m_log.copies, {});
    ContactArray duplicates = std::exchange(m_log.markedDuplicates, {});
    ContactLog log = m_log;
    log.contacts = std::move(contacts);
    log.grids = std::move(grids);
    log.calls = std::move(calls);
    log.copies = std::move(copies);
    log.markedDuplicates = std::move(duplicates);
    // (Each list given up, not emptied: emptied, it would keep its room.)
    m_named = std::vector<Named>();
    m_namedOf = std::vector<std::vector<std::uint32_t>>();
    m_spare.reset();
    m_handedOver = true;
    return log;
}

void LogTally::Choose(LogChoice choice)
{
    if (m_handedOver || (m_content && choice == m_choice))
        return;
    Count(choice);
}

// A square's middle is at most kSquareReachKm from any of its points: a
// locator nearly as far as the farthest square's middle may be the
// farthest contact, and is reckoned exactly.
struct LogTally::Pass
{
    explicit Pass(std::size_t starts) : startUsed(starts, false) {}

    static bool NearlyAsFar(std::uint16_t km, double farthest)
    {
        return km >= farthest - 2 * kSquareReachKm;
    }

    std::vector<bool> startUsed;
    double farthestSquare = -1;
    std::vector<std::uint32_t> far;
    // Whose confirmations a row counts: the sources chosen, or else those
    // the awards accept.
    std::uint8_t sources = kByLotwOrCard;
};

void LogTally::Count(LogChoice choice)
{
    m_choice = choice;
    CountContactsChosen();
    // One pass over the named locators, square by square and subsquare by
    // subsquare in order, into a content of its own: the one shown so far
    // stays as it is for those who show it.
    std::shared_ptr<MapContent> content = FreshContent();
    content->tally.locators = m_contacts - m_withoutLocator;
    Pass pass(m_starts.size());
    if (m_choice.confirmedBy != 0)
        pass.sources = m_choice.confirmedBy;
    if (m_choice.category == kNoBand) {
        CountNamed(
            m_named.size(), [](std::size_t i) { return static_cast<std::uint32_t>(i); }, *content,
            pass);
    } else {
        const std::vector<std::uint32_t>& ofCategory = m_namedOf[IndexOf(m_choice.category)];
        CountNamed(
            ofCategory.size(), [&ofCategory](std::size_t i) { return ofCategory[i]; }, *content,
            pass);
    }
    if (m_content)
        m_spare = std::move(m_content);
    m_content = std::move(content);
    m_startsChosen = StartsUsed(pass);
    m_farthest = FarthestOf(pass);
}

void LogTally::CountContactsChosen()
{
    m_contacts = 0;
    m_withoutLocator = 0;
    for (std::size_t category = 0; category < m_contactsOfKind.size(); ++category) {
        for (std::uint8_t confirmedBy = 0; confirmedBy <= kByAny; ++confirmedBy) {
            if (!IsChosen(CategoryAt(category), confirmedBy))
                continue;
            const KindCount& count = m_contactsOfKind[category][confirmedBy];
            m_contacts += count.located + count.unlocated;
            m_withoutLocator += count.unlocated;
        }
    }
}

template <typename IndexAt>
void LogTally::CountNamed(std::size_t count, IndexAt indexAt, MapContent& content, Pass& pass) const
{
    GridTally& tally = content.tally;
    // (The choice in a local, which the loop's writes cannot change.)
    const std::uint8_t chosenBy = m_choice.confirmedBy;
    for (std::size_t i = 0; i < count;) {
        const std::uint16_t square = m_named[indexAt(i)].square;
        SquareRow row;
        row.square = square;
        const std::size_t subsquaresBefore = tally.subsquares.size();
        for (; i < count && m_named[indexAt(i)].square == square; ++i) {
            const std::uint32_t at = indexAt(i);
            if (chosenBy == 0 || (m_named[at].confirmedBy & chosenBy) != 0)
                CountOneNamed(at, row, tally, pass);
        }
        if (row.count == 0)
            continue;
        row.subsquares = static_cast<std::uint32_t>(tally.subsquares.size() - subsquaresBefore);
        tally.AddToSquare(square, row.count);
        content.squares.push_back(row);
    }
}

// Counts one named locator in its square's row; on the way, the starts
// used, the square farthest from its start, and the locators that may be
// nearly as far.
void LogTally::CountOneNamed(std::uint32_t at, SquareRow& row, GridTally& tally, Pass& pass) const
{
    const Named& named = m_named[at];
    ++row.count;
    row.confirmed += (named.confirmedBy & pass.sources) != 0 ? 1 : 0;
    if (named.category == kSatellite)
        row.bands |= std::uint64_t{1} << BandCount();
    else if (named.category != kNoBand)
        row.bands |= std::uint64_t{1} << named.category;
    if (named.subsquare != kNoSubsquare)
        tally.AddToSubsquare(named.square, named.subsquare);
    if (named.squareKm == kNoKm)
        return;
    pass.startUsed[StartIndex(named)] = true;
    if (Pass::NearlyAsFar(named.squareKm, pass.farthestSquare)) {
        pass.farthestSquare = std::max<double>(pass.farthestSquare, named.squareKm);
        pass.far.push_back(at);
    }
}

std::uint32_t LogTally::StartsUsed(const Pass& pass) const
{
    // A place named twice is one place: the same locator given for home
    // and for contacts, or a square given for some and a subsquare inside
    // it for others (EN11 and EN11WF).
    std::vector<std::string_view> places;
    for (std::size_t start = 0; start < m_starts.size(); ++start) {
        if (pass.startUsed[start] && m_starts[start].length > 0)
            places.push_back(m_starts[start].View());
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const bool inNext =
            i + 1 < places.size() && places[i + 1].substr(0, places[i].size()) == places[i];
        count += inNext ? 0 : 1;
    }
    return count;
}

// The farthest contact lies in a square nearly as far from its start as the
// farthest square's middle: those alone are reckoned exactly.
FarthestContact LogTally::FarthestOf(const Pass& pass) const
{
    FarthestContact farthest;
    for (const std::uint32_t at : pass.far) {
        const Named& named = m_named[at];
        if (!Pass::NearlyAsFar(named.squareKm, pass.farthestSquare))
            continue;
        const Contact& contact = m_log.contacts[named.contact];
        const Grid from = m_starts[StartIndex(named)];
        const Grid& to = m_log.GridsOf(contact)[named.grid];
        const double km = DistanceKm(from.View(), to.View());
        if (!farthest.found || km > farthest.km ||
            (km == farthest.km && named.contact < farthest.contact))
            farthest = {true, named.contact, from, to, km};
    }
    return farthest;
}

std::vector<std::uint32_t> LogTally::ChosenWithoutLocator() const
{
    std::vector<std::uint32_t> contacts;
    contacts.reserve(m_withoutLocator);
    for (std::uint32_t i = 0; i < m_log.contacts.size(); ++i) {
        const Contact& contact = m_log.contacts[i];
        if (contact.grids == 0 && IsChosen(contact.Category(), contact.confirmedBy))
            contacts.push_back(i);
    }
    return contacts;
}

Band LogTally::CategoryAt(std::size_t index)
{
    if (index < BandCount())
        return static_cast<Band>(index);
    return index == BandCount() ? kSatellite : kNoBand;
}

std::size_t LogTally::IndexOf(Band category)
{
    if (category == kSatellite)
        return BandCount();
    return category == kNoBand ? BandCount() + 1 : category;
}

std::shared_ptr<MapContent> LogTally::FreshContent()
{
    // The content of the last choice or of the one before, where nobody
    // else shows it any more: its room is used again, and only the squares
    // it counted are cleared, not every square of the globe. (Whoever shows
    // a choice lets the one before go once they show the next.)
    for (std::shared_ptr<const MapContent>* kept : {&m_content, &m_spare}) {
        if (!*kept || kept->use_count() > 1)
            continue;
        auto content = std::const_pointer_cast<MapContent>(*kept);
        kept->reset();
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
    auto content = std::make_shared<MapContent>();
    content->ofLog = true;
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
        if (IsChosen(it->category, it->confirmedBy))
            contacts.push_back(it->contact);
    }
    std::sort(contacts.begin(), contacts.end());
    contacts.erase(std::unique(contacts.begin(), contacts.end()), contacts.end());
    return contacts;
}

} // namespace quorlan
