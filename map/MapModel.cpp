#include "map/MapModel.h"

#include <algorithm>

#include "extract/Locator.h"
#include "map/MapSummary.h"
#include "text/Ascii.h"

namespace quorlan {

GridMapModel::GridMapModel(const std::string& rememberedHome)
    : m_rememberedHome(LocatorIn(rememberedHome)), m_listContent(ContentOfList(GridTally())),
      m_content(m_listContent), m_entries{"All bands"}, m_home(m_rememberedHome)
{
    ShowContent(m_listContent);
}

unsigned GridMapModel::ShowListCount(std::shared_ptr<const MapContent> content)
{
    m_listContent = std::move(content);
    return m_logs ? 0U : ShowContent(m_listContent);
}

unsigned GridMapModel::ShowLogs(std::shared_ptr<LogTally> logs, bool joined,
                                const std::string& home)
{
    // Logs joined keep the band chosen, if they have it, and the home.
    const Band chosen = joined && m_logs && m_entry > 0 ? m_logs->Chosen().category : kNoBand;
    unsigned parts = kModePart | kHomePart;
    if (!joined || !m_logs) {
        m_chosenSquare = -1;
        m_confirmedOnly = false;
        SetHome(home);
        parts |= kHomeFieldPart;
    }
    m_logs = std::move(logs);
    m_logs->MeasureFrom(m_home, m_homeOnly);
    m_entries = {"All bands"};
    for (const Band category : m_logs->Categories())
        m_entries.emplace_back(CategoryName(category));
    const std::vector<Band>& categories = m_logs->Categories();
    const auto kept = std::find(categories.begin(), categories.end(), chosen);
    m_entry =
        kept == categories.end() ? 0 : static_cast<std::size_t>(kept - categories.begin()) + 1;
    return ShowLogChoice() | parts;
}

unsigned GridMapModel::ShowResultArea()
{
    m_logs.reset();
    m_chosenSquare = -1;
    m_entries = {"All bands"};
    m_entry = 0;
    SetHome(m_rememberedHome);
    return ShowContent(m_listContent) | kModePart | kHomePart | kHomeFieldPart;
}

unsigned GridMapModel::ChooseCategory(std::size_t entry)
{
    m_entry = std::min(entry, m_entries.size() - 1);
    return m_logs ? ShowLogChoice() : 0U;
}

unsigned GridMapModel::ChooseConfirmed(bool confirmedOnly)
{
    m_confirmedOnly = confirmedOnly;
    return m_logs ? ShowLogChoice() : 0U;
}

unsigned GridMapModel::ShowLogChoice()
{
    const Band category = m_entry > 0 ? m_logs->Categories()[m_entry - 1] : kNoBand;
    m_logs->Choose({category, m_confirmedOnly});
    return ShowContent(m_logs->Content());
}

unsigned GridMapModel::ShowContent(std::shared_ptr<const MapContent> content)
{
    m_content = std::move(content);
    ShowColumns();
    ShowSquareRows();
    m_fieldRows.rows = WorkedFields(m_content->tally);
    ShowSquareContacts();
    ShowProgress();
    return kSummaryPart | kSquaresPart | kContactsPart | kProgressPart;
}

void GridMapModel::ShowColumns()
{
    m_squareRows.home = m_home;
    m_squares.ShowKind(m_content->ofLog, !m_home.empty());
    m_fields.ShowKind(m_content->ofLog);
}

void GridMapModel::ShowSquareRows()
{
    // The content's rows are by name already.
    m_squareRows.rows = m_content->squares;
    if (m_order != SquareOrder::ByName)
        SortSquares(m_squareRows.rows, m_order);
}

unsigned GridMapModel::ChooseOrder(SquareOrder order)
{
    m_order = order;
    ShowSquareRows();
    return kSquaresPart;
}

unsigned GridMapModel::ChooseSquare(std::uint32_t square)
{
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
    return row == rows.end() ? -1 : static_cast<long>(row - rows.begin());
}

void GridMapModel::ShowSquareContacts()
{
    m_squareContactRows.tally = m_logs.get();
    m_squareContactRows.square = m_chosenSquare;
    m_squareContactRows.contacts.clear();
    if (m_logs && m_chosenSquare >= 0)
        m_squareContactRows.contacts =
            m_logs->ContactsIn(static_cast<std::uint32_t>(m_chosenSquare));
}

void GridMapModel::ShowProgress()
{
    m_progressRows.rows.clear();
    if (!m_logs)
        return;
    const Band chosen = m_logs->Chosen().category;
    for (const AwardProgress& progress : m_logs->Progress()) {
        if (chosen == kNoBand || progress.award->Category() == chosen)
            m_progressRows.rows.push_back(progress);
    }
}

GridMapModel::HomeTyped GridMapModel::TypeHome(std::string_view typed, unsigned& changed)
{
    changed = 0;
    const std::string home = LocatorIn(typed);
    // Half a locator is what anyone typing one has for a moment: the home
    // in use stays until a whole one is there.
    if (home.empty() && !Trimmed(typed).empty())
        return HomeTyped::NoLocator;
    // Only a whole locator is kept, and an empty field.
    m_rememberedHome = home;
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
    if (m_logs) {
        // The distances anew, and with them the farthest contact.
        m_logs->MeasureFrom(m_home, m_homeOnly);
        return ShowContent(m_logs->Content()) | kHomePart;
    }
    // The same rows, with their distances anew.
    ShowColumns();
    return kSummaryPart | kSquaresPart | kHomePart;
}

std::string GridMapModel::Summary() const
{
    return m_logs ? LogSummary(*m_logs, m_home) : ListSummary(m_content->tally);
}

std::string GridMapModel::Title() const
{
    return m_logs ? "Grid Map \xE2\x80\x94 " + LogNames(*m_logs) : "Grid Map";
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
    return m_logs ? m_logs->ChosenWithoutLocator() : std::vector<std::uint32_t>();
}

} // namespace quorlan
