// The awards' side of a log's count: the areas its contacts were made from,
// and each award's progress by its rules (map/Awards.h).
#include <algorithm>
#include <numeric>

#include "map/GridGeometry.h"
#include "map/LogTally.h"
#include "map/PlaceGroups.h"

namespace quorlan {
namespace {

// How far apart two places may be for both to count towards an award with
// the 200 km rule.
constexpr double kAreaKm = 200;

} // namespace

std::uint32_t AwardProgress::NotCounted() const
{
    // CreditOf gives one cause for a contact, so no contact is in two of these counts.
    return std::accumulate(notCounted.begin(), notCounted.end(), std::uint32_t{0});
}

const std::vector<std::uint32_t>& LogTally::NamedOf(Band category) const
{
    return m_namedOf[IndexOf(category)];
}

// The places are put in areas, those with most contacts first: each goes to
// the first area all of whose places lie within 200 km of it, or starts one
// of its own. A locator stands for its middle.
void LogTally::FindAreas()
{
    // Counted by start, home included; a home that is no locator has length 0 and is left out of
    // the places below.
    std::vector<std::uint32_t> contacts(m_starts.size(), 0);
    for (const Named& named : m_named) {
        // A contact that names several squares has a Named for each; only its first locator
        // counts, so that it adds one to its place and not two or four.
        if (named.grid == 0)
            ++contacts[named.start];
    }
    std::vector<std::uint32_t> places;
    for (std::uint32_t start = 0; start < m_starts.size(); ++start) {
        if (contacts[start] > 0 && m_starts[start].length > 0)
            places.push_back(start);
    }
    // With the largest place first, the first member of each group is the one with the most
    // contacts, which `around` takes below. Places with as many contacts keep the order of
    // m_starts.
    std::stable_sort(places.begin(), places.end(), [&contacts](std::uint32_t a, std::uint32_t b) {
        return contacts[a] > contacts[b];
    });
    m_areaOfStart.assign(m_starts.size(), kNoArea);
    std::vector<Place> where;
    where.reserve(places.size());
    for (const std::uint32_t place : places) {
        const GeoRect area = LocatorArea(m_starts[place].View());
        where.push_back({area.CentreLongitude(), area.CentreLatitude()});
    }
    // Places on a line at 0, 150 and 300 km with 50, 40 and 30 contacts make two areas: the second
    // joins the first, the third is 300 km from the first and starts its own.
    const std::vector<std::uint32_t> groups = GroupPlaces(where, kAreaKm);
    std::vector<std::vector<std::uint32_t>> members;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (groups[i] >= members.size())
            members.resize(groups[i] + 1);
        members[groups[i]].push_back(places[i]);
        m_areaOfStart[places[i]] = groups[i];
    }
    m_areas.assign(members.size(), WorkArea());
    for (std::size_t area = 0; area < members.size(); ++area) {
        m_areas[area].around = m_starts[members[area].front()];
        for (const std::uint32_t place : members[area])
            m_areas[area].contacts += contacts[place];
    }
    // Most contacts first, as they came where two are as many.
    std::vector<std::uint32_t> order(m_areas.size());
    std::iota(order.begin(), order.end(), 0);
    // The area of the largest place need not be the largest: a place of 50 contacts comes before
    // two of 40 and 30, which have 70 together.
    std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        return m_areas[a].contacts > m_areas[b].contacts;
    });
    // The inverse of `order`, from an area's old number to its new one: an order of {2, 0, 1}
    // gives the ranks {1, 2, 0}.
    std::vector<std::uint32_t> rank(order.size());
    std::vector<WorkArea> sorted;
    for (std::size_t i = 0; i < order.size(); ++i) {
        rank[order[i]] = static_cast<std::uint32_t>(i);
        sorted.push_back(m_areas[order[i]]);
    }
    m_areas = std::move(sorted);
    for (std::uint32_t& area : m_areaOfStart) {
        if (area != kNoArea)
            area = rank[area];
    }
    // An area chosen before is dropped, as its number may now stand for another one. The progress
    // has to be counted after this, since CreditOf reads the areas and the one counted.
    m_countedArea = 0;
}

void LogTally::CountFromArea(std::size_t area)
{
    // Once the log is handed over there are no contacts to count, and counting would wipe the
    // progress that is still shown.
    if (m_handedOver || area >= m_areas.size() || area == m_countedArea)
        return;
    m_countedArea = area;
    CountProgress();
}

NoCredit LogTally::CreditOf(const Award& award, const Named& named) const
{
    const Contact& contact = m_log.contacts[named.contact];
    // The award's own rules come first, so a contact that fails one of them and is from another
    // area too is told of under the rule, not under OtherArea.
    const NoCredit cause = award.NoCreditOf(contact, m_log.CallOf(contact));
    if (cause != NoCredit::None || !award.within200Km || m_areas.size() < 2)
        return cause;
    // A place not known (no own locator, and no home) is counted.
    const std::uint32_t area = m_areaOfStart[named.start];
    return area != kNoArea && area != m_countedArea ? NoCredit::OtherArea : NoCredit::None;
}

// Awards of a category the log has no contacts on get no entry, so a place in m_progress is not a
// place in the awards' table; each entry's `award` says which it is.
void LogTally::CountProgress()
{
    m_progress.clear();
    for (const Award& award : Awards()) {
        const Band category = award.Category();
        if (std::find(m_categories.begin(), m_categories.end(), category) != m_categories.end())
            m_progress.push_back(ProgressOf(award));
    }
}

// Square by square, of the award's category: whether a contact that earns
// credit worked it, and whether one confirmed it by a source the award
// accepts; each contact told of once, by its first locator.
AwardProgress LogTally::ProgressOf(const Award& award) const
{
    AwardProgress progress;
    progress.award = &award;
    const std::vector<bool>& named = AwardSquares();
    std::vector<bool> worked(award.namesSquares ? kSquareCount : 0, false);
    const std::vector<std::uint32_t>& ofCategory = NamedOf(award.Category());
    // The inner loop moves `i` past the square's locators. This needs them to stand together in
    // the list: a square met in two runs would be counted twice.
    for (std::size_t i = 0; i < ofCategory.size();) {
        const std::uint16_t square = m_named[ofCategory[i]].square;
        bool workedIn = false;
        bool confirmedIn = false;
        for (; i < ofCategory.size() && m_named[ofCategory[i]].square == square; ++i) {
            const Named& locator = m_named[ofCategory[i]];
            const NoCredit cause = CreditOf(award, locator);
            if (locator.grid == 0 && cause != NoCredit::None)
                ++progress.notCounted[static_cast<std::size_t>(cause)];
            if (cause != NoCredit::None)
                continue;
            workedIn = true;
            const bool accepted = (locator.confirmedBy & award.accepts) != 0;
            confirmedIn = confirmedIn || accepted;
            // A contact confirmed by eQSL alone, for an award that accepts only LoTW and cards,
            // makes its square worked but not confirmed, and is counted here.
            if (locator.grid == 0 && !accepted && locator.confirmedBy != 0)
                ++progress.unaccepted;
        }
        // Skipped only after the inner loop, so that contacts in squares the award does not name
        // are still among those not counted or unaccepted.
        if (award.namesSquares && !named[square])
            continue;
        if (award.namesSquares)
            worked[square] = workedIn;
        progress.worked += workedIn ? 1 : 0;
        progress.confirmed += confirmedIn ? 1 : 0;
    }
    if (award.namesSquares)
        progress.neverWorked = static_cast<std::uint32_t>(AwardSquareCount()) - progress.worked;
    return progress;
}

std::vector<SquareNeed> LogTally::NeedsOf(const Award& award) const
{
    std::vector<SquareNeed> needs(kSquareCount, SquareNeed::None);
    if (award.namesSquares) {
        const std::vector<bool>& named = AwardSquares();
        for (std::size_t square = 0; square < kSquareCount; ++square)
            needs[square] = named[square] ? SquareNeed::Needed : SquareNeed::None;
    }
    for (const std::uint32_t at : NamedOf(award.Category())) {
        const Named& locator = m_named[at];
        SquareNeed& need = needs[locator.square];
        // Without this a later contact that is not confirmed would set the square back to Worked.
        if (need == SquareNeed::Confirmed)
            continue;
        if (CreditOf(award, locator) != NoCredit::None) {
            // A contact without credit never lowers Worked, while one with credit raises NoCredit
            // to Worked below, so the order of the locators does not matter.
            if (need == SquareNeed::None || need == SquareNeed::Needed)
                need = SquareNeed::NoCredit;
            continue;
        }
        need =
            (locator.confirmedBy & award.accepts) != 0 ? SquareNeed::Confirmed : SquareNeed::Worked;
    }
    return needs;
}

std::vector<std::pair<std::uint32_t, NoCredit>> LogTally::NotCountedFor(const Award& award) const
{
    std::vector<std::pair<std::uint32_t, NoCredit>> contacts;
    for (const std::uint32_t at : NamedOf(award.Category())) {
        const Named& locator = m_named[at];
        const NoCredit cause = locator.grid == 0 ? CreditOf(award, locator) : NoCredit::None;
        if (cause != NoCredit::None)
            contacts.emplace_back(locator.contact, cause);
    }
    // The category's list goes by square; sorting the pairs by contact brings back the log's
    // order.
    std::sort(contacts.begin(), contacts.end());
    return contacts;
}

std::vector<std::pair<std::uint32_t, std::uint32_t>>
LogTally::ConfirmingContacts(const Award& award) const
{
    const std::vector<bool>& named = AwardSquares();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> confirming;
    const std::vector<std::uint32_t>& ofCategory = NamedOf(award.Category());
    for (std::size_t i = 0; i < ofCategory.size();) {
        const std::uint16_t square = m_named[ofCategory[i]].square;
        std::uint32_t earliest = kNoGrid;
        for (; i < ofCategory.size() && m_named[ofCategory[i]].square == square; ++i) {
            const Named& locator = m_named[ofCategory[i]];
            if ((locator.confirmedBy & award.accepts) == 0 ||
                CreditOf(award, locator) != NoCredit::None)
                continue;
            // kNoGrid stands for no contact found yet, and is tested first because Earlier would
            // use it as an index.
            if (earliest == kNoGrid || Earlier(locator.contact, earliest))
                earliest = locator.contact;
        }
        if (earliest != kNoGrid && (!award.namesSquares || named[square]))
            confirming.emplace_back(square, earliest);
    }
    return confirming;
}

std::vector<NeededRow> LogTally::Needed(const Award* award, Band category,
                                        std::uint8_t sources) const
{
    if (award) {
        category = award->Category();
        sources = award->accepts;
    }
    std::vector<std::uint32_t> all;
    // The places are made here for all bands; `all` must outlive `named`, which may refer to it.
    if (category == kNoBand) {
        all.resize(m_named.size());
        std::iota(all.begin(), all.end(), 0);
    }
    const std::vector<std::uint32_t>& named = category == kNoBand ? all : NamedOf(category);
    std::vector<NeededRow> rows;
    std::vector<bool> worked(kSquareCount, false);
    for (std::size_t i = 0; i < named.size();) {
        const std::uint16_t square = m_named[named[i]].square;
        // The contacts that earn credit, and those that do not.
        std::vector<std::uint32_t> counting;
        std::vector<std::uint32_t> others;
        bool confirmed = false;
        for (; i < named.size() && m_named[named[i]].square == square; ++i) {
            const Named& locator = m_named[named[i]];
            const bool counts = !award || CreditOf(*award, locator) == NoCredit::None;
            (counts ? counting : others).push_back(locator.contact);
            confirmed = confirmed || (counts && (locator.confirmedBy & sources) != 0);
        }
        // Set for confirmed squares too, which get no row, or the last loop would list them as
        // never worked.
        worked[square] = true;
        if (confirmed)
            continue;
        // The values in braces are worked out from left to right, so `counting` is tested for the
        // need before it is moved from.
        NeededRow row{square, counting.empty() ? SquareNeed::NoCredit : SquareNeed::Worked,
                      counting.empty() ? std::move(others) : std::move(counting)};
        // A contact can name two locators in the same square, and is listed once.
        std::sort(row.contacts.begin(), row.contacts.end());
        row.contacts.erase(std::unique(row.contacts.begin(), row.contacts.end()),
                           row.contacts.end());
        rows.push_back(std::move(row));
    }
    if (award && award->namesSquares) {
        const std::vector<bool>& asked = AwardSquares();
        for (std::size_t square = 0; square < kSquareCount; ++square) {
            if (asked[square] && !worked[square])
                rows.push_back({static_cast<std::uint32_t>(square), SquareNeed::Needed, {}});
        }
    }
    // The squares never worked were added at the end, so they are sorted in among the others here.
    std::stable_sort(rows.begin(), rows.end(), [](const NeededRow& a, const NeededRow& b) {
        return SquareNameOrder(a.square) < SquareNameOrder(b.square);
    });
    return rows;
}

bool LogTally::Earlier(std::uint32_t a, std::uint32_t b) const
{
    const Contact& first = m_log.contacts[a];
    const Contact& second = m_log.contacts[b];
    // A contact that gives no date or time comes after those that do.
    const auto when = [](const Contact& contact) {
        // The largest values stand for what is missing: on the same date a contact without a time
        // comes after one with a time, and one without a date comes after all dated ones, whatever
        // its time.
        return std::make_pair(contact.date == 0 ? ~std::uint32_t{0} : contact.date,
                              contact.time == Contact::kNoTime ? 0xFFFFU : contact.time);
    };
    return when(first) != when(second) ? when(first) < when(second) : a < b;
}

} // namespace quorlan
