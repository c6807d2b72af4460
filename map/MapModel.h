// What the map window shows, as a plain model that its tests read without a
// display: the Result area's list or logs of contacts, the band or category
// chosen, worked or confirmed and by which sources, the award chosen and
// the area it is counted from, how the map is shaded, the square chosen,
// the home the distances are from, the rows of each list and the words of
// the summary. The window draws it, and hands it what the user does; each
// such call says which parts of what is shown it changed, so that the
// window shows those anew and leaves the rest alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/LogTally.h"
#include "map/MapLists.h"
#include "map/SquareList.h"

namespace quorlan {

// The parts of what is shown, as bits.
enum ShownPart : unsigned
{
    // The line above the map.
    kSummaryPart = 1U << 0,
    // The worked squares and fields, and the map's shading.
    kSquaresPart = 1U << 1,
    // The contacts of the square chosen, and its outline on the map.
    kContactsPart = 1U << 2,
    // The award progress, the award chosen and the areas.
    kProgressPart = 1U << 3,
    // The home, its mark on the map and the distances.
    kHomePart = 1U << 4,
    // The home field: it shows Home() anew (not after the user typed it).
    kHomeFieldPart = 1U << 5,
    // Whether a log or the Result area's list is shown, with the title,
    // the entries of the choices and the controls that go with each.
    kModePart = 1U << 6,
    kAllParts = (1U << 7) - 1
};

// How the map shades the squares.
enum class Shading
{
    // By what they are to the award or band chosen: confirmed, worked,
    // needed (for a log; a list's are shaded by their counts).
    ByNeed,
    // By how many locators or contacts each holds.
    ByCount
};

class GridMapModel
{
public:
    // What typing a home did.
    enum class HomeTyped
    {
        // It is the home now, to be kept for the next start.
        Taken,
        // It is no locator (yet): the home stays as it was.
        NoLocator
    };

    // `rememberedHome`: the home the user typed last, kept from the last
    // run (empty for none).
    explicit GridMapModel(const std::string& rememberedHome);
    GridMapModel(const GridMapModel&) = delete;
    GridMapModel& operator=(const GridMapModel&) = delete;

    // What the work and the user do; each returns the parts it changed.

    // The Result area's list counted anew: shown where no log is.
    unsigned ShowListCount(std::shared_ptr<const MapContent> content);
    // Logs read and counted, measured from `home`: shown in place of what
    // was (`joined`: the logs shown with one more, the choices kept).
    unsigned ShowLogs(std::shared_ptr<LogTally> logs, bool joined, const std::string& home);
    // The logs shown handed over to be joined with one added
    // (LogTally::HandOverLog), so that their contacts are never held
    // twice: what was counted stays shown, the summary as it was, and
    // nothing is counted again, nor any contact listed, until the logs
    // joined are shown (the choices made meanwhile are kept for them).
    ContactLog HandOverLogs();
    bool Joining() const { return m_logs && m_logs->HandedOver(); }
    // The Result area's list again, as it was last counted.
    unsigned ShowResultArea();
    // Entry `entry` of CategoryEntries(), of ContactsEntries(), of
    // AwardEntries() (which chooses the award's band too), of AreaEntries().
    unsigned ChooseCategory(std::size_t entry);
    unsigned ChooseContacts(std::size_t entry);
    unsigned ChooseAward(std::size_t entry);
    unsigned ChooseArea(std::size_t entry);
    unsigned ChooseShading(Shading shading);
    // The square `square` (its number) chosen: its contacts listed.
    unsigned ChooseSquare(std::uint32_t square);
    // The worked squares ordered by entry `entry` of OrderEntries(), or by
    // a column (a click on its heading: its usual way, the other way round
    // where it orders them already).
    unsigned ChooseOrder(std::size_t entry);
    unsigned OrderByColumn(std::size_t column);
    // The home field's text as typed.
    HomeTyped TypeHome(std::string_view typed, unsigned& changed);
    unsigned MeasureEveryContactFromHome(bool homeOnly);

    // What is shown.

    bool ShowsLogs() const { return m_logs != nullptr; }
    const std::shared_ptr<const MapContent>& Content() const { return m_content; }
    const LogTally* Logs() const { return m_logs.get(); }
    std::shared_ptr<const LogTally> SharedLogs() const { return m_logs; }
    std::string Summary() const;
    // "Grid Map", and the logs shown.
    std::string Title() const;
    // What a picture of the map says it shows: the logs, the choices, and
    // the summary, a line each.
    std::string Caption() const;
    // What the legend says a square's count counts.
    std::string CountsWhat() const;
    // What each square is to the award or band chosen, where the map is
    // shaded so; none where it is shaded by counts.
    const std::shared_ptr<const std::vector<SquareNeed>>& Needs() const { return m_needs; }
    Shading ShadingChosen() const { return m_shading; }

    // The entries of the choices, and the one chosen.
    // "All bands", then each band and category of the logs.
    const std::vector<std::string>& CategoryEntries() const { return m_entries; }
    std::size_t CategoryEntry() const { return m_entry; }
    // "Worked", "Confirmed" (by LoTW or a card, as the awards of ARRL and
    // AMSAT accept), "Confirmed or eQSL".
    static std::vector<std::string> ContactsEntries();
    std::size_t ContactsEntry() const { return m_contactsEntry; }
    // "No award", then each award of the logs' categories.
    std::vector<std::string> AwardEntries() const;
    std::size_t AwardEntry() const;
    const Award* AwardChosen() const { return m_award; }
    // Each area the logs were worked from ("around FN31, 812 contacts"),
    // where they were worked from more than one: the kAreasListed with most
    // contacts.
    static constexpr std::size_t kAreasListed = 50;
    std::vector<std::string> AreaEntries() const;
    std::size_t AreaEntry() const { return m_logs ? m_logs->CountedArea() : 0; }
    // The orders of the worked squares: by each column, each way.
    std::vector<std::string> OrderEntries() const;
    std::size_t OrderEntry() const;

    // The home in use (a locator; empty for none), and whether every
    // contact is measured from it.
    const std::string& Home() const { return m_home; }
    bool HomeOnly() const { return m_homeOnly; }
    // The square chosen (-1 for none), and its row among the worked squares
    // (-1 where it has none now).
    std::int64_t ChosenSquare() const { return m_chosenSquare; }
    long ChosenRow() const;
    // The label over the contacts of the square chosen, its access key
    // marked with "&".
    std::string ContactsLabel() const;
    // Whether there is anything to list of what is left off the map: the
    // Result area's lines that are no locators, or a log's contacts
    // without one; and those contacts.
    bool HasLeftOut() const;
    std::vector<std::uint32_t> ContactsLeftOut() const;

    const SquaresList& Squares() const { return m_squares; }
    const FieldsList& Fields() const { return m_fields; }
    const SquareContactsList& SquareContacts() const { return m_squareContacts; }
    const ProgressList& Progress() const { return m_progress; }
    // For the award chosen, or else the band: the squares still needed; of
    // the award, the contacts that earn no credit and the squares it
    // credits as confirmed.
    NeededRows Needed() const;
    NotCountedRows NotCounted() const;
    ConfirmedRows AwardConfirmations() const;

private:
    // Shows `content` in the lists: the parts that follow.
    unsigned ShowContent(std::shared_ptr<const MapContent> content);
    unsigned ShowLogChoice();
    void ShowSquareRows();
    void ShowSquareContacts();
    void ShowProgress();
    void ShowColumns();
    void ShowNeeds();
    void SetHome(const std::string& home);
    unsigned ShowHomeChanged();
    // The sources of the contacts chosen (0 for all worked).
    std::uint8_t SourcesChosen() const;
    Band CategoryChosen() const;
    // The orders of OrderEntries(), in their order.
    std::vector<RowOrder> Orders() const;

    std::string m_rememberedHome;
    std::shared_ptr<const MapContent> m_listContent;
    std::shared_ptr<LogTally> m_logs;
    // The summary of the logs handed over, as it was.
    std::string m_summaryJoining;
    std::shared_ptr<const MapContent> m_content;
    std::vector<std::string> m_entries;
    std::size_t m_entry = 0;
    std::size_t m_contactsEntry = 0;
    const Award* m_award = nullptr;
    Shading m_shading = Shading::ByNeed;
    std::shared_ptr<const std::vector<SquareNeed>> m_needs;
    // The order of the worked squares, by its column's heading: the column
    // may come and go as the home does.
    std::string_view m_orderHeading = "Square";
    bool m_orderDownwards = false;
    std::int64_t m_chosenSquare = -1;
    std::string m_home;
    bool m_homeOnly = false;

    SquareRows m_squareRows;
    FieldRows m_fieldRows;
    ContactRows m_squareContactRows;
    ProgressRows m_progressRows;
    SquaresList m_squares{m_squareRows};
    FieldsList m_fields{m_fieldRows};
    SquareContactsList m_squareContacts{m_squareContactRows};
    ProgressList m_progress{m_progressRows};
};

} // namespace quorlan
