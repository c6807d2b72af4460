/*
 * Keeps the choices of a grid map (band, sources, award, area, shading, order, home, square) and
 * fills the rows its lists show. It works in two modes: with m_logs set, the content comes from
 * the tally of the logs; without, from m_listContent. A new choice of band, sources or award goes
 * through ShowLogChoice(), which has the tally count again, and then ShowContent(), which refills
 * the rows from m_content. Methods that change something return bits naming the parts to draw
 * again, 0 for none. While Joining(), what needs the contacts themselves is left empty or as it
 * was.
 */
#include "map/MapModel.h"

#include <algorithm>

#include "extract/Locator.h"
#include "map/MapSummary.h"
#include "text/Ascii.h"
#include "text/Counts.h"

namespace quorlan {
namespace {

// The sources of the contacts of each entry of ContactsEntries().
constexpr std::uint8_t kContactsSources[] = {0, kByLotwOrCard, kByAny};

} // namespace

// A remembered text that holds no locator becomes an empty home, which means none. The content
// starts as that of an empty tally, so that m_content can be read before anything is counted.
GridMapModel::GridMapModel(const std::string& rememberedHome)
    : m_rememberedHome(LocatorIn(rememberedHome)), m_listContent(ContentOfList(GridTally())),
      m_content(m_listContent), m_entries{"All bands"}, m_home(m_rememberedHome)
{
    // Fills the rows and columns once; the parts it returns are dropped.
    ShowContent(m_listContent);
}

std::vector<std::string> GridMapModel::ContactsEntries()
{
    // In the order of kContactsSources: m_contactsEntry is an index into both, so an entry added
    // to one needs its place in the other.
    return {"Worked", "Confirmed", "Confirmed or eQSL"};
}

std::uint8_t GridMapModel::SourcesChosen() const
{
    return kContactsSources[m_contactsEntry];
}

Band GridMapModel::CategoryChosen() const
{
    // Entry 0 is "All bands", which has no category, so the entries are one ahead of Categories():
    // entry 3 is Categories()[2].
    return m_logs && m_entry > 0 ? m_logs->Categories()[m_entry - 1] : kNoBand;
}

unsigned GridMapModel::ShowListCount(std::shared_ptr<const MapContent> content)
{
    // Kept even while logs are shown, so that ShowResultArea() comes back to the newest list; only
    // the drawing is skipped then.
    m_listContent = std::move(content);
    return m_logs ? 0U : ShowContent(m_listContent);
}

unsigned GridMapModel::ShowLogs(std::shared_ptr<LogTally> logs, bool joined,
                                const std::string& home)
{
    // Logs joined keep the band and the award chosen, if they have them,
    // and the home.
    const Band chosen = joined ? CategoryChosen() : kNoBand;
    // The band and the award are taken before m_logs and m_entry change, as CategoryChosen() reads
    // both.
    const Award* award = joined ? m_award : nullptr;
    unsigned parts = kModePart | kHomePart;
    // Logs joined to none start afresh too, since there is no earlier choice to keep.
    if (!joined || !m_logs) {
        m_chosenSquare = -1;
        m_contactsEntry = 0;
        SetHome(home);
        parts |= kHomeFieldPart;
    }
    // m_squareContactRows.tally is a plain pointer to the tally replaced here, and is set anew
    // only by ShowLogChoice() below; the contact rows are not to be read in between.
    m_logs = std::move(logs);
    // Needs m_home settled, so it comes after SetHome(). For logs joined it also brings in a home
    // typed while Joining(), which ShowHomeChanged() did not measure from.
    m_logs->MeasureFrom(m_home, m_homeOnly);
    m_entries = {"All bands"};
    for (const Band category : m_logs->Categories())
        m_entries.emplace_back(CategoryName(category));
    const std::vector<Band>& categories = m_logs->Categories();
    const auto kept = std::find(categories.begin(), categories.end(), chosen);
    // The band is looked up again because a joined log can shift its place: found at index 1, it
    // is entry 2. A band no longer there falls back to entry 0.
    m_entry =
        kept == categories.end() ? 0 : static_cast<std::size_t>(kept - categories.begin()) + 1;
    // CategoryChosen() must see the new m_logs and m_entry here, so that an award stays only
    // beside its own band.
    m_award = award && award->Category() == CategoryChosen() ? award : nullptr;
    return ShowLogChoice() | parts;
}

ContactLog GridMapModel::HandOverLogs()
{
    // Handing over a second time gives an empty log and leaves the state alone.
    if (!m_logs || m_logs->HandedOver())
        return {};
    // Taken before the log goes: Summary() returns this text for as long as Joining() holds.
    m_summaryJoining = Summary();
    ContactLog log = m_logs->HandOverLog();
    // Empties the contact rows, whose places refer to the log just handed over.
    ShowSquareContacts();
    return log;
}

unsigned GridMapModel::ShowResultArea()
{
    // Comes first, as the steps below tell the two modes apart by m_logs; ShowContent() then also
    // clears the pointer the contact rows hold to the tally.
    m_logs.reset();
    m_chosenSquare = -1;
    m_entries = {"All bands"};
    m_entry = 0;
    m_award = nullptr;
    // A home that came with the logs is dropped for the one last typed or remembered.
    SetHome(m_rememberedHome);
    return ShowContent(m_listContent) | kModePart | kHomePart | kHomeFieldPart;
}

unsigned GridMapModel::ChooseCategory(std::size_t entry)
{
    // m_entries holds at least "All bands", so the size less one cannot wrap below zero.
    m_entry = std::min(entry, m_entries.size() - 1);
    if (m_award && m_award->Category() != CategoryChosen())
        m_award = nullptr;
    return m_logs ? ShowLogChoice() : 0U;
}

unsigned GridMapModel::ChooseContacts(std::size_t entry)
{
    m_contactsEntry = std::min(entry, std::size(kContactsSources) - 1);
    return m_logs ? ShowLogChoice() : 0U;
}

std::vector<std::string> GridMapModel::AwardEntries() const
{
    // "No award" first, then the order of Progress(), by which AwardEntry() and ChooseAward()
    // count: entry 2 is progress[1].
    std::vector<std::string> entries{"No award"};
    if (m_logs) {
        for (const AwardProgress& progress : m_logs->Progress())
            entries.push_back(progress.award->Title());
    }
    return entries;
}

std::size_t GridMapModel::AwardEntry() const
{
    if (!m_logs || !m_award)
        return 0;
    const std::vector<AwardProgress>& progress = m_logs->Progress();
    // Found by the award's address, not its title. An award missing from the progress shows as
    // entry 0.
    const auto row = std::find_if(progress.begin(), progress.end(),
                                  [this](const AwardProgress& p) { return p.award == m_award; });
    return row == progress.end() ? 0 : static_cast<std::size_t>(row - progress.begin()) + 1;
}

unsigned GridMapModel::ChooseAward(std::size_t entry)
{
    if (!m_logs)
        return 0;
    const std::vector<AwardProgress>& progress = m_logs->Progress();
    // Entry 0 and entries past the end both choose no award, and then the band stays as it was.
    m_award = entry > 0 && entry <= progress.size() ? progress[entry - 1].award : nullptr;
    if (m_award) {
        const std::vector<Band>& categories = m_logs->Categories();
        const auto at = std::find(categories.begin(), categories.end(), m_award->Category());
        // The band follows the award, one past its place for "All bands": a category at index 2
        // gives entry 3. The order matters, as ShowLogChoice() reads the band from m_entry.
        m_entry = static_cast<std::size_t>(at - categories.begin()) + 1;
    }
    // kModePart is added because the band entry may have moved with the award.
    return ShowLogChoice() | kModePart;
}

std::vector<std::string> GridMapModel::AreaEntries() const
{
    std::vector<std::string> entries;
    if (m_logs && m_logs->Areas().size() > 1) {
        // A choice of thousands (a rover's) is no choice: the areas with
        // most contacts come first, and those past these few are left out.
        const std::vector<WorkArea>& areas = m_logs->Areas();
        // The entries stay a leading run of Areas() in its order, since ChooseArea() passes an
        // entry on as the area's index.
        for (std::size_t area = 0; area < std::min(areas.size(), kAreasListed); ++area) {
            entries.push_back("around " + std::string(areas[area].around.View().substr(0, 4)) +
                              ", " + CountOf(areas[area].contacts, "contact", "contacts"));
        }
    }
    return entries;
}

unsigned GridMapModel::ChooseArea(std::size_t entry)
{
    if (!m_logs)
        return 0;
    m_logs->CountFromArea(entry);
    // Only the progress and the needs are worked out again; the square rows and the contacts
    // listed stay. kSquaresPart is still returned, for the shading by need.
    ShowProgress();
    ShowNeeds();
    return kSummaryPart | kProgressPart | kSquaresPart;
}

unsigned GridMapModel::ChooseShading(Shading shading)
{
    m_shading = shading;
    ShowNeeds();
    return kSquaresPart;
}

unsigned GridMapModel::ShowLogChoice()
{
    // Choose() has to come before Content(), which is then read for the new choice. Callers make
    // sure m_logs is set.
    m_logs->Choose({CategoryChosen(), SourcesChosen()});
    return ShowContent(m_logs->Content());
}

unsigned GridMapModel::ShowContent(std::shared_ptr<const MapContent> content)
{
    // The order counts: the steps below read m_content, and ShowColumns() must settle which
    // columns show before ShowSquareRows() looks for the order's heading among them.
    m_content = std::move(content);
    ShowColumns();
    ShowSquareRows();
    m_fieldRows.rows = WorkedFields(m_content->tally);
    ShowSquareContacts();
    ShowProgress();
    ShowNeeds();
    return kSummaryPart | kSquaresPart | kContactsPart | kProgressPart;
}

void GridMapModel::ShowColumns()
{
    m_squareRows.home = m_home;
    m_squares.ShowKind(m_content->ofLog, !m_home.empty());
    m_fields.ShowKind(m_content->ofLog);
}

void GridMapModel::ShowNeeds()
{
    // The needs last worked out stay in place until the joined logs are shown.
    if (Joining())
        return;
    if (!m_logs || m_shading != Shading::ByNeed) {
        m_needs.reset();
        return;
    }
    if (m_award) {
        // A new vector each time, never a change to the old one, so whoever still shares the old
        // one sees it whole.
        m_needs = std::make_shared<const std::vector<SquareNeed>>(m_logs->NeedsOf(*m_award));
        return;
    }
    // Indexed by square number, with None for squares that have no row. Without an award, a row
    // with confirmed at 2 gives Confirmed, and one at 0 gives Worked.
    std::vector<SquareNeed> needs(kSquareCount, SquareNeed::None);
    for (const SquareRow& row : m_content->squares)
        needs[row.square] = row.confirmed > 0 ? SquareNeed::Confirmed : SquareNeed::Worked;
    m_needs = std::make_shared<const std::vector<SquareNeed>>(std::move(needs));
}

void GridMapModel::ShowSquareRows()
{
    // The content's rows are by name already.
    m_squareRows.rows = m_content->squares;
    // The order is remembered by heading, not by column number, because the columns change with
    // the mode and the home and a number could come to mean another column.
    const std::vector<ListColumn> columns = m_squares.Columns();
    const auto column = std::find_if(columns.begin(), columns.end(), [this](const ListColumn& c) {
        return c.heading == m_orderHeading;
    });
    // The column ordered by is gone, as the km are once the home is cleared. Going back to
    // "Square" is remembered, so the old order does not return with its column.
    if (column == columns.end()) {
        m_orderHeading = "Square";
        m_orderDownwards = false;
    }
    m_squares.Order(
        {column == columns.end() ? 0 : static_cast<std::size_t>(column - columns.begin()),
         m_orderDownwards});
}

std::vector<RowOrder> GridMapModel::Orders() const
{
    // By square, and by the count with the most first, as they were always
    // offered; then every other way.
    const std::size_t columns = m_squares.Columns().size();
    // The loop skips these two when it reaches them, so no order comes twice. Three columns give 0
    // up, 1 down, 0 down, 1 up, 2 up, 2 down.
    std::vector<RowOrder> orders{{0, false}, {1, true}};
    for (std::size_t column = 0; column < columns; ++column) {
        for (const bool downwards : {false, true}) {
            if (std::find(orders.begin(), orders.end(), RowOrder{column, downwards}) ==
                orders.end())
                orders.push_back({column, downwards});
        }
    }
    return orders;
}

std::vector<std::string> GridMapModel::OrderEntries() const
{
    const std::vector<ListColumn> columns = m_squares.Columns();
    std::vector<std::string> entries;
    for (const RowOrder order : Orders()) {
        // Named as briefly as a CSV file names the columns: "km", "bearing".
        const ListColumn& column = columns[order.column];
        const std::string heading(column.csvName);
        // The plain order by square goes without a direction; the others name theirs in the
        // column's own words.
        if (order.column == 0 && !order.downwards)
            entries.push_back("By " + heading);
        else
            entries.push_back("By " + heading + ", " +
                              std::string(order.downwards ? column.downwards : column.upwards));
    }
    return entries;
}

std::size_t GridMapModel::OrderEntry() const
{
    const std::vector<RowOrder> orders = Orders();
    const auto at = std::find(orders.begin(), orders.end(), m_squares.Ordered());
    return at == orders.end() ? 0 : static_cast<std::size_t>(at - orders.begin());
}

unsigned GridMapModel::ChooseOrder(std::size_t entry)
{
    const std::vector<RowOrder> orders = Orders();
    const RowOrder order = orders[std::min(entry, orders.size() - 1)];
    // Stored as a heading for ShowSquareRows() to find again; an entry past the end has taken the
    // last order.
    m_orderHeading = m_squares.Columns()[order.column].heading;
    m_orderDownwards = order.downwards;
    ShowSquareRows();
    return kSquaresPart;
}

unsigned GridMapModel::OrderByColumn(std::size_t column)
{
    const std::vector<ListColumn> columns = m_squares.Columns();
    if (column >= columns.size())
        return 0;
    const RowOrder now = m_squares.Ordered();
    // Numbers the most first, words from A, the first time.
    m_orderDownwards = now.column == column ? !now.downwards : columns[column].numbers;
    m_orderHeading = columns[column].heading;
    ShowSquareRows();
    return kSquaresPart;
}

unsigned GridMapModel::ChooseSquare(std::uint32_t square)
{
    // Kept even when the square has no row under the present choice, so it can show again when the
    // band or the sources change.
    m_chosenSquare = square;
    ShowSquareContacts();
    return kContactsPart;
}

long GridMapModel::ChosenRow() const
{
    if (m_chosenSquare < 0)
        return -1;
    const std::vector<SquareRow>& rows = m_squareRows.rows;
    const auto row = std::find_if(rows.begin(), rows.end(), [this](const SquareRow& worked) {
        return worked.square == m_chosenSquare;
    });
    if (row == rows.end())
        return -1;
    // The place found is in the data, in name order; RowOfData() turns it into the row where the
    // present order shows it.
    return static_cast<long>(m_squares.RowOfData(static_cast<std::size_t>(row - rows.begin())));
}

void GridMapModel::ShowSquareContacts()
{
    m_squareContactRows.tally = m_logs.get();
    m_squareContactRows.square = m_chosenSquare;
    m_squareContactRows.contacts.clear();
    // Cleared above in any case, so with no logs, no square or a log handed over the list is empty
    // rather than stale.
    if (m_logs && !Joining() && m_chosenSquare >= 0)
        m_squareContactRows.contacts =
            m_logs->ContactsIn(static_cast<std::uint32_t>(m_chosenSquare));
    m_squareContacts.ShowOtherCopies(m_logs && m_logs->Log().Disagreeing() > 0);
}

void GridMapModel::ShowProgress()
{
    m_progressRows.rows.clear();
    if (!m_logs)
        return;
    // The band the tally was last counted for; kNoBand lets the awards of all bands through.
    const Band chosen = m_logs->Chosen().category;
    for (const AwardProgress& progress : m_logs->Progress()) {
        if (chosen == kNoBand || progress.award->Category() == chosen)
            m_progressRows.rows.push_back(progress);
    }
}

GridMapModel::HomeTyped GridMapModel::TypeHome(std::string_view typed, unsigned& changed)
{
    // Stays 0 for half a locator and for a home that is the same as before, so nothing is drawn
    // again.
    changed = 0;
    const std::string home = LocatorIn(typed);
    // Half a locator is what anyone typing one has for a moment: the home
    // in use stays until a whole one is there.
    if (home.empty() && !Trimmed(typed).empty())
        return HomeTyped::NoLocator;
    // Only a whole locator is kept, and an empty field.
    m_rememberedHome = home;
    // Compared as LocatorIn() gives them, not as typed. An emptied field gets here too and takes
    // the home away.
    if (home != m_home) {
        m_home = home;
        changed = ShowHomeChanged();
    }
    return HomeTyped::Taken;
}

unsigned GridMapModel::MeasureEveryContactFromHome(bool homeOnly)
{
    m_homeOnly = homeOnly;
    return ShowHomeChanged();
}

void GridMapModel::SetHome(const std::string& home)
{
    m_home = LocatorIn(home);
}

unsigned GridMapModel::ShowHomeChanged()
{
    // While Joining(), the tally is not measured again; only the columns and rows below take the
    // new home, and ShowLogs() measures from it when the joined logs arrive.
    if (m_logs && !Joining()) {
        // The distances anew, and with them the farthest contact and the
        // areas home is one of.
        m_logs->MeasureFrom(m_home, m_homeOnly);
        return ShowContent(m_logs->Content()) | kHomePart;
    }
    // The same rows, with their distances anew.
    ShowColumns();
    ShowSquareRows();
    return kSummaryPart | kSquaresPart | kHomePart;
}

std::string GridMapModel::Summary() const
{
    if (Joining())
        return m_summaryJoining;
    return m_logs ? LogSummary(*m_logs, m_home, m_award) : ListSummary(m_content->tally);
}

std::string GridMapModel::Title() const
{
    return m_logs ? "Grid Map \xE2\x80\x94 " + LogNames(*m_logs) : "Grid Map";
}

std::string GridMapModel::Caption() const
{
    if (!m_logs)
        return Summary();
    // The line between the log names and the summary, such as "All bands, Worked", with the award
    // added when one is chosen.
    std::string choice = m_entries[m_entry] + ", " + ContactsEntries()[m_contactsEntry];
    if (m_award)
        choice += ", towards " + m_award->Title();
    return LogNames(*m_logs) + "\n" + choice + "\n" + Summary();
}

std::string GridMapModel::CountsWhat() const
{
    return m_logs ? "Contacts in a square" : "Locators in a square";
}

std::string GridMapModel::ContactsLabel() const
{
    if (m_chosenSquare < 0)
        return "Con&tacts in the square chosen: choose one";
    const std::string name = SquareLocator(static_cast<std::uint32_t>(m_chosenSquare));
    // Asked before the test for no contacts: the rows are empty while joining as well, and "none
    // of those chosen" would be untrue then.
    if (Joining())
        return "Con&tacts in " + name + ": listed once the log added is joined";
    if (m_squareContactRows.contacts.empty())
        return "Con&tacts in " + name + ": none of those chosen";
    return "Con&tacts in " + name;
}

bool GridMapModel::HasLeftOut() const
{
    return m_logs ? m_logs->WithoutLocator() > 0 : m_content->tally.skipped > 0;
}

std::vector<std::uint32_t> GridMapModel::ContactsLeftOut() const
{
    // For a list this is empty even where HasLeftOut() is true, as what a list skipped is known
    // only as a count.
    return m_logs ? m_logs->ChosenWithoutLocator() : std::vector<std::uint32_t>();
}

NeededRows GridMapModel::Needed() const
{
    NeededRows needed;
    // A plain pointer into m_logs: the rows returned may be used only while that tally lives.
    needed.tally = m_logs.get();
    if (m_logs && !Joining()) {
        const std::uint8_t sources = SourcesChosen();
        // "Worked" has no sources (0), but what is still needed depends on some counting as
        // confirmation, so kByLotwOrCard stands in. "Confirmed or eQSL" passes kByAny unchanged.
        needed.rows = m_logs->Needed(m_award, CategoryChosen(),
                                     sources != 0 ? sources : std::uint8_t{kByLotwOrCard});
    }
    return needed;
}

NotCountedRows GridMapModel::NotCounted() const
{
    NotCountedRows rows;
    rows.tally = m_logs.get();
    rows.award = m_award;
    // Without an award there is nothing to earn credit towards, so the rows stay empty though the
    // tally is set.
    if (m_logs && !Joining() && m_award)
        rows.contacts = m_logs->NotCountedFor(*m_award);
    return rows;
}

ConfirmedRows GridMapModel::AwardConfirmations() const
{
    ConfirmedRows rows;
    rows.tally = m_logs.get();
    rows.award = m_award;
    // Left empty while Joining(), as the pairs name contacts by their places in a log that is
    // handed over.
    if (m_logs && !Joining() && m_award)
        rows.squares = m_logs->ConfirmingContacts(*m_award);
    return rows;
}

} // namespace quorlan
