/*
 * Turns what was counted of a log into the cells of tables: each list joins a fixed set of columns
 * to a struct of rows, and a column's function makes one cell from the rows and a row's number.
 * Rows of contacts hold only indexes, so their cells go through the tally to its log. The indexes
 * must therefore come from that same tally, and its contacts must still be there, which they are
 * not after LogTally::HandOverLog. Each column also has a mask of the kinds of list it belongs to,
 * from which the lists' ShowKind methods choose.
 */
#include "map/MapLists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "log/LogFormats.h"
#include "map/GridGeometry.h"
#include "text/Counts.h"
#include "text/TextEncoding.h"

namespace quorlan {
namespace {

// Both bits, so that a column with this mask belongs to a plain list of locators as well as to a
// log.
constexpr unsigned kAlways = kOfList | kOfLog;

// How rows are said to be ordered, by what their column holds.
constexpr std::string_view kFewest = "fewest first";
constexpr std::string_view kMost = "most first";

// A column of words, and one of counts.
constexpr ListColumn Words(std::string_view heading, std::string_view csv, std::string_view widest,
                           bool fitsRows)
{
    // The third value tells words from numbers: false here, true in Counts and in the columns of
    // kilometres and degrees. The last two say how the rows are ordered, upwards and then
    // downwards.
    return {heading, csv, false, widest, fitsRows, "A to Z", "Z to A"};
}
constexpr ListColumn Counts(std::string_view heading, std::string_view csv, std::string_view widest,
                            bool fitsRows)
{
    return {heading, csv, true, widest, fitsRows, kFewest, kMost};
}

// The worked squares.

const SquareRow& SquareAt(const SquareRows& rows, std::size_t row)
{
    // `row` is a place in the data, not on the screen, and is not checked; RowKey below shows how
    // DataRow leads from the one to the other.
    return rows.rows[row];
}

Cell SquareCell(const SquareRows& rows, std::size_t row)
{
    return Cell::Words(SquareLocator(SquareAt(rows, row).square));
}

// Serves two columns, Locators for a list and Contacts for a log: the number is the same field,
// and only the heading differs.
Cell CountCell(const SquareRows& rows, std::size_t row)
{
    return Cell::Count(SquareAt(rows, row).count);
}

// The columns stand in this order. Distance and bearing are worked out from `rows.home` for each
// cell and have a mask of their own, so that they can be left out where there is no home. Like the
// other column tables here, this one is filled as the program starts, so no static object in
// another source file should build a list in its initialiser.
const std::vector<ColumnOf<SquareRows>> kWorkedSquareColumns = {
    {Words("Square", "square", "MM88", false), kAlways, SquareCell},
    {Counts("Locators", "locators", "0", true), kOfList, CountCell},
    {Counts("Contacts", "contacts", "0", true), kOfLog, CountCell},
    {Counts("Confirmed", "confirmed", "0", true), kOfLog,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).confirmed);
     }},
    {Counts("Subsquares", "subsquares", "0", true), kAlways,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).subsquares);
     }},
    {{"Bands", "bands", false, "2m", true, "lowest first", "highest first"},
     kOfLog,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Bands(SquareAt(rows, row).bands);
     }},
    {{"km from home", "km", true, "20,000", false, "nearest first", "farthest first"},
     kFromHome,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(
             static_cast<std::uint64_t>(SquareKm(rows.home, SquareAt(rows, row).square)));
     }},
    {{"Bearing from home", "bearing", true, "360\xC2\xB0", false, "0\xC2\xB0 first",
      "359\xC2\xB0 first"},
     kFromHome,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Degrees(
             static_cast<std::uint64_t>(SquareBearing(rows.home, SquareAt(rows, row).square)));
     }},
};

// The worked fields.

const std::vector<ColumnOf<FieldRows>> kFieldColumns = {
    {Words("Field", "field", "MM", false), kAlways,
     [](const FieldRows& rows, std::size_t row) { return Cell::Words(rows.rows[row].field); }},
    {Counts("Squares", "squares", "100", false), kAlways,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].squares); }},
    {Counts("Locators", "locators", "0", true), kOfList,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].count); }},
    {Counts("Contacts", "contacts", "0", true), kOfLog,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].count); }},
};

// A contact's cells, whichever list it is in.

Cell CallOf(const ContactLog& log, const Contact& contact)
{
    // Calls and modes are the log's own bytes, in whatever encoding it had, so they go through
    // BytesAsUtf8 before they become text for a cell.
    return Cell::Words(BytesAsUtf8(log.CallOf(contact)));
}

Cell DateOf(const Contact& contact)
{
    return Cell::Words(DateText(contact.date));
}

Cell CategoryOf(const Contact& contact)
{
    const Band category = contact.Category();
    // A contact without a band gets an empty cell. One made through a satellite has that as its
    // category, so the column says so in place of the band.
    return category == kNoBand ? Cell() : Cell::Category(category);
}

Cell ModeOf(const ContactLog& log, const Contact& contact)
{
    // `contact.mode` must be an index into the log's modes; it is used unchecked.
    return Cell::Words(BytesAsUtf8(log.modes[contact.mode]));
}

Cell FileOf(const ContactLog& log, const Contact& contact)
{
    // A log can have no file names at all, and then a contact's file number, 0 too, has nothing to
    // point at: the cell is left empty.
    return Cell::Words(contact.file < log.files.size() ? log.files[contact.file] : std::string());
}

Cell LineOf(const Contact& contact)
{
    return Cell::Count(contact.line);
}

// Of a list of contacts, each cell by its contact.
template <Cell (*Of)(const Contact&)> Cell OfContact(const ContactRows& rows, std::size_t row)
{
    // The function is a template argument, so each use is a plain function of rows and row as a
    // column needs it. One function on a contact, such as DateOf, thus serves the lists of
    // contacts, of those not counted and of those that confirm.
    return Of(rows.tally->Log().contacts[rows.contacts[row]]);
}
template <Cell (*Of)(const ContactLog&, const Contact&)>
Cell OfLogContact(const ContactRows& rows, std::size_t row)
{
    const ContactLog& log = rows.tally->Log();
    return Of(log, log.contacts[rows.contacts[row]]);
}

// The locator a contact worked in the square chosen (a contact on a line of
// the grid names more than one square), or none.
const Grid* WorkedIn(const ContactRows& rows, std::size_t row)
{
    // For a contact that names JO62 and JO63, shown in the list for JO63, the loop passes the
    // first and gives the second. Where none of its locators is in the square chosen it gives the
    // first, and null only where it has none. The pointer is into the log's own locators and lasts
    // no longer than they do.
    const ContactLog& log = rows.tally->Log();
    const Contact& contact = log.contacts[rows.contacts[row]];
    const Grid* const first = log.GridsOf(contact);
    for (const Grid* grid = first; grid < first + contact.grids; ++grid) {
        if (SquareNumber(grid->View()) == rows.square)
            return grid;
    }
    return contact.grids > 0 ? first : nullptr;
}

Cell FromCell(const ContactRows& rows, std::size_t row)
{
    // The tally decides where the contact was made, so this follows MeasureFrom: with `homeOnly`
    // it is home for each contact, even one that has its own locator.
    const Contact& contact = rows.tally->Log().contacts[rows.contacts[row]];
    return Cell::Words(std::string(rows.tally->StartOf(contact).View()));
}

Cell ToCell(const ContactRows& rows, std::size_t row)
{
    const Grid* to = WorkedIn(rows, row);
    return to ? Cell::Words(std::string(to->View())) : Cell();
}

Cell KmCell(const ContactRows& rows, std::size_t row)
{
    const Contact& contact = rows.tally->Log().contacts[rows.contacts[row]];
    const Grid from = rows.tally->StartOf(contact);
    const Grid* to = WorkedIn(rows, row);
    // Left empty and not 0, which would read as a contact within the same place.
    if (from.length == 0 || !to)
        return Cell();
    // Measured to the locator as the contact gave it, of six characters where it has them, while
    // the tally's own distances go to the middle of the square; the two can differ by some
    // kilometres. Rounded to the nearest, so 1234.6 becomes 1235.
    return Cell::Count(
        static_cast<std::uint64_t>(std::lround(DistanceKm(from.View(), to->View()))));
}

Cell OtherCopiesOf(const ContactLog& log, const Contact& contact)
{
    std::string text;
    const auto [from, to] = log.OtherCopiesOf(contact);
    for (const ContactLog::OtherCopy* other = from; other != to; ++other) {
        text += text.empty() ? "" : "; ";
        text += std::string(other->grid.View()) + " in " +
                (other->copyFile < log.files.size() ? log.files[other->copyFile] : std::string()) +
                ", line " + GroupedCount(other->copyLine);
    }
    return Cell::Words(text);
}

Cell SourcesOf(const Contact& contact)
{
    return Cell::Words(SourcesText(contact.confirmedBy));
}

// The Log column stays in the table when there is one log and only its cells are empty. Other
// copies has a bit that kAlways lacks, so it shows only when ShowOtherCopies asks for it.
const std::vector<ColumnOf<ContactRows>> kSquareContactColumns = {
    {Words("Call", "call", "W1AW", true), kAlways, OfLogContact<CallOf>},
    {Words("Date", "date", "2024-06-01", false), kAlways, OfContact<DateOf>},
    {Words("Band", "band", "Satellite", false), kAlways, OfContact<CategoryOf>},
    {Words("Mode", "mode", "SSB", true), kAlways, OfLogContact<ModeOf>},
    {Words("From", "from", "JO62QM", false), kAlways, FromCell},
    {Words("To", "to", "JO62QM", false), kAlways, ToCell},
    {{"km", "km", true, "20,000", false, "nearest first", "farthest first"}, kAlways, KmCell},
    {Words("Confirmed by", "confirmed by", "LoTW card", true), kAlways, OfContact<SourcesOf>},
    // Named only where several logs are shown.
    {Words("Log", "log", "", true), kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return rows.tally->Log().files.size() > 1 ? OfLogContact<FileOf>(rows, row) : Cell();
     }},
    // What the copies of the contact that name other squares give.
    {Words("Other copies", "other copies", "", true), kWithOtherCopies,
     OfLogContact<OtherCopiesOf>},
};

// Has no locators or distances, so it can list contacts that have none; the log and line say where
// to find each contact in its file.
const std::vector<ColumnOf<ContactRows>> kContactColumns = {
    {Words("Call", "call", "W1AW", true), kAlways, OfLogContact<CallOf>},
    {Words("Date", "date", "2024-06-01", false), kAlways, OfContact<DateOf>},
    {Words("Time", "time", "00:00", false), kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return Cell::Words(TimeText(rows.tally->Log().contacts[rows.contacts[row]].time));
     }},
    {Words("Band", "band", "Satellite", false), kAlways, OfContact<CategoryOf>},
    {Words("Mode", "mode", "MFSK16", true), kAlways, OfLogContact<ModeOf>},
    {Words("Log", "log", "", true), kAlways, OfLogContact<FileOf>},
    {Counts("Line", "line", "9,999,999", false), kAlways, OfContact<LineOf>},
};

// The contacts that earn no credit.

const Contact& NotCountedAt(const NotCountedRows& rows, std::size_t row)
{
    // The first of the pair is the contact's index in the log, the second the cause, as
    // LogTally::NotCountedFor gives them.
    return rows.tally->Log().contacts[rows.contacts[row].first];
}
template <Cell (*Of)(const Contact&)> Cell OfNotCounted(const NotCountedRows& rows, std::size_t row)
{
    return Of(NotCountedAt(rows, row));
}
template <Cell (*Of)(const ContactLog&, const Contact&)>
Cell OfLogNotCounted(const NotCountedRows& rows, std::size_t row)
{
    return Of(rows.tally->Log(), NotCountedAt(rows, row));
}

// The reason is worded with the award's start date, so `rows.award` must be the award the contacts
// were listed for.
const std::vector<ColumnOf<NotCountedRows>> kNotCountedColumns = {
    {Words("Call", "call", "W1AW", true), kAlways, OfLogNotCounted<CallOf>},
    {Words("Date", "date", "2024-06-01", false), kAlways, OfNotCounted<DateOf>},
    {Words("Band", "band", "Satellite", false), kAlways, OfNotCounted<CategoryOf>},
    {Words("Mode", "mode", "MFSK16", true), kAlways, OfLogNotCounted<ModeOf>},
    {Words("Why not", "why not", "from another area", true), kAlways,
     [](const NotCountedRows& rows, std::size_t row) {
         return Cell::Words(NoCreditText(rows.contacts[row].second, rows.award->fromDate));
     }},
    {Words("Log", "log", "", true), kAlways, OfLogNotCounted<FileOf>},
    {Counts("Line", "line", "9,999,999", false), kAlways, OfNotCounted<LineOf>},
};

// The award progress.

const AwardProgress& ProgressAt(const ProgressRows& rows, std::size_t row)
{
    return rows.rows[row];
}

Cell NextCell(const ProgressRows& rows, std::size_t row)
{
    const AwardProgress& progress = ProgressAt(rows, row);
    // NextStep gives 0 when no step is left, which is shown as an empty cell and not as a target
    // of 0.
    const std::uint32_t next = progress.award->NextStep(progress.confirmed);
    return next == 0 ? Cell() : Cell::Count(next);
}

// To go tests for 0 before it subtracts, as the numbers are unsigned: 130 confirmed with no next
// step would give 4,294,967,166. With 87 confirmed and a next step of 100 it shows 13. Never
// worked is empty for awards that name no squares, since a 0 there would say that all had been
// worked.
const std::vector<ColumnOf<ProgressRows>> kProgressColumns = {
    {Words("Award", "award", "VUCC Satellite", true), kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         return Cell::Words(ProgressAt(rows, row).award->Title());
     }},
    {Counts("Confirmed", "confirmed", "100", true), kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         return Cell::Count(ProgressAt(rows, row).confirmed);
     }},
    {Counts("Next", "next", "100", true), kAlways, NextCell},
    {Counts("To go", "to go", "100", true), kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         const AwardProgress& progress = ProgressAt(rows, row);
         const std::uint32_t next = progress.award->NextStep(progress.confirmed);
         return next == 0 ? Cell() : Cell::Count(next - progress.confirmed);
     }},
    {Counts("Worked", "worked", "100", true), kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         return Cell::Count(ProgressAt(rows, row).worked);
     }},
    {Counts("Never worked", "never worked", "", true), kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         const AwardProgress& progress = ProgressAt(rows, row);
         return progress.award->namesSquares ? Cell::Count(progress.neverWorked) : Cell();
     }},
};

// What is needed.

std::string NeedText(SquareNeed need)
{
    // There is no default case, so a compiler that checks switches over enums can point out a need
    // added later. LogTally::Needed makes no row that is Confirmed or None.
    switch (need) {
    case SquareNeed::Worked:
        return "worked, not confirmed";
    case SquareNeed::Needed:
        return "never worked";
    case SquareNeed::NoCredit:
        return "worked, no contact counts";
    case SquareNeed::Confirmed:
        return "confirmed";
    case SquareNeed::None:
        break;
    }
    return std::string();
}

// The calls and dates of a square's contacts: "W1AW 2024-06-01, K1ABC".
Cell WorkedWith(const NeededRows& rows, std::size_t row)
{
    const ContactLog& log = rows.tally->Log();
    std::string text;
    // The contacts come sorted by index from LogTally::Needed, so they are told in the order of
    // the log; a square never worked has none and gets an empty cell.
    for (const std::uint32_t index : rows.rows[row].contacts) {
        const Contact& contact = log.contacts[index];
        text += (text.empty() ? "" : ", ") + BytesAsUtf8(log.CallOf(contact));
        // Without a date the space before it is left out too, so the comma follows the call
        // directly.
        if (contact.date != 0)
            text += " " + DateText(contact.date);
    }
    return Cell::Words(std::move(text));
}

const std::vector<ColumnOf<NeededRows>> kNeededColumns = {
    {Words("Square", "square", "MM88", false), kAlways,
     [](const NeededRows& rows, std::size_t row) {
         return Cell::Words(SquareLocator(rows.rows[row].square));
     }},
    {Words("Status", "status", "worked, not confirmed", true), kAlways,
     [](const NeededRows& rows, std::size_t row) {
         return Cell::Words(NeedText(rows.rows[row].need));
     }},
    {Words("Worked with", "worked with", "W1AW 2024-06-01", true), kAlways, WorkedWith},
};

// The award list.

const Contact& ConfirmingAt(const ConfirmedRows& rows, std::size_t row)
{
    // Here the first of the pair is the square and the second the contact, unlike the rows of
    // contacts not counted.
    return rows.tally->Log().contacts[rows.squares[row].second];
}
template <Cell (*Of)(const Contact&)> Cell OfConfirming(const ConfirmedRows& rows, std::size_t row)
{
    return Of(ConfirmingAt(rows, row));
}
template <Cell (*Of)(const ContactLog&, const Contact&)>
Cell OfLogConfirming(const ConfirmedRows& rows, std::size_t row)
{
    return Of(rows.tally->Log(), ConfirmingAt(rows, row));
}

const std::vector<ColumnOf<ConfirmedRows>> kAwardListColumns = {
    {Words("Square", "square", "MM88", false), kAlways,
     [](const ConfirmedRows& rows, std::size_t row) {
         return Cell::Words(SquareLocator(rows.squares[row].first));
     }},
    {Words("Call", "call", "W1AW", true), kAlways, OfLogConfirming<CallOf>},
    {Words("Date", "date", "2024-06-01", false), kAlways, OfConfirming<DateOf>},
    {Words("Band", "band", "Satellite", false), kAlways, OfConfirming<CategoryOf>},
    {Words("Mode", "mode", "SSB", true), kAlways, OfLogConfirming<ModeOf>},
    // Only the sources the award accepts.
    {Words("Confirmed by", "confirmed by", "LoTW card", true), kAlways,
     [](const ConfirmedRows& rows, std::size_t row) {
         // For an award that accepts LoTW and cards, a contact confirmed by LoTW and eQSL shows
         // "LoTW" alone. ConfirmingContacts lists only contacts that share a source with the
         // award, so something is always left to show.
         return Cell::Words(SourcesText(ConfirmingAt(rows, row).confirmedBy & rows.award->accepts));
     }},
};

} // namespace

std::string SourcesText(std::uint8_t confirmedBy)
{
    std::string text;
    // The order of this list is the order of the words, whatever the bits: LoTW and card together
    // give "LoTW card", and no bits an empty text. Only the first pair has to spell out its type;
    // the others take it from there.
    for (const auto& [source, name] : {std::pair<std::uint8_t, const char*>{kByLotw, "LoTW"},
                                       {kByCard, "card"},
                                       {kByEqsl, "eQSL"}}) {
        if ((confirmedBy & source) != 0)
            text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

const std::vector<ColumnOf<LogRows>> kLogColumns = {
    {Words("Log", "log", "wsjtx_log.adi", true), kAlways,
     [](const LogRows& rows, std::size_t row) { return Cell::Words(rows.rows[row].name); }},
    {Words("Format", "format", "Cabrillo", true), kAlways,
     [](const LogRows& rows, std::size_t row) {
         return Cell::Words(std::string(FormatInfo(rows.rows[row].format).name));
     }},
    {Counts("Contacts", "contacts", "9,999,999", true), kAlways,
     [](const LogRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].contacts); }},
    {Words("Station", "station", "W1AW/R", true), kAlways,
     [](const LogRows& rows, std::size_t row) { return Cell::Words(rows.rows[row].station); }},
};

SquaresList::SquaresList(const SquareRows& rows) : TableList(kWorkedSquareColumns, rows) {}

// A hash of all that a row's cells are worked out from. A column that reads another field needs
// that field added here, or a change in it would leave the key the same.
std::size_t SquaresList::RowKey(std::size_t row) const
{
    // A row past the end has the key 0, and is not looked up in the data.
    if (row >= RowCount())
        return 0;
    // What the cells are made of: the row, and the home its distance and
    // bearing are from.
    const SquareRow& shown = Rows().rows[DataRow(row)];
    std::size_t key = std::hash<std::string>()(Rows().home);
    // The parts must all have one type for the list, hence the conversions.
    for (const std::uint64_t part :
         {std::uint64_t{shown.square}, std::uint64_t{shown.count}, std::uint64_t{shown.confirmed},
          shown.bands, std::uint64_t{shown.subsquares}}) {
        // Mixing in the shifted key makes the order of the parts count, so that 5 contacts with 3
        // confirmed and 3 with 5 do not simply cancel out to the same key.
        key ^= std::hash<std::uint64_t>()(part) + 0x9E3779B97F4A7C15ULL + (key << 6) + (key >> 2);
    }
    return key;
}

void SquaresList::ShowKind(bool ofLog, bool fromHome)
{
    // One of the two bits is always set, never both, so Locators and Contacts do not show side by
    // side; distance and bearing are added to either kind.
    const unsigned kind = ofLog ? kOfLog : kOfList;
    TableList::ShowKind(fromHome ? kind | kFromHome : kind);
}

FieldsList::FieldsList(const FieldRows& rows) : TableList(kFieldColumns, rows) {}

void FieldsList::ShowKind(bool ofLog)
{
    // The base's name is needed: ShowKind alone would find this method, take the mask as a bool
    // and call itself without end.
    TableList::ShowKind(ofLog ? unsigned{kOfLog} : unsigned{kOfList});
}

SquareContactsList::SquareContactsList(const ContactRows& rows)
    : TableList(kSquareContactColumns, rows)
{
    // Starts without the column of other copies, until the list's owner asks for it.
    ShowOtherCopies(false);
}

void SquareContactsList::ShowOtherCopies(bool shown)
{
    ShowKind(shown ? kAlways | kWithOtherCopies : kAlways);
}

ProgressList::ProgressList(const ProgressRows& rows) : TableList(kProgressColumns, rows) {}

ContactsList::ContactsList(const ContactRows& rows) : TableList(kContactColumns, rows) {}

NotCountedList::NotCountedList(const NotCountedRows& rows) : TableList(kNotCountedColumns, rows) {}

NeededList::NeededList(const NeededRows& rows) : TableList(kNeededColumns, rows) {}

AwardList::AwardList(const ConfirmedRows& rows) : TableList(kAwardListColumns, rows) {}

LogsList::LogsList(const LogRows& rows) : TableList(kLogColumns, rows) {}

// One row for each file of the log, with the contacts that file itself gave. The rows can add up
// to more than the log's contacts, as one joined from two files counts in both.
LogRows LogsOf(const ContactLog& log)
{
    LogRows logs;
    // At least one row, so that a log without file names still shows its format, station and
    // contacts, with an empty name.
    for (std::size_t file = 0; file < std::max<std::size_t>(1, log.files.size()); ++file) {
        LogRow row;
        row.name = file < log.files.size() ? log.files[file] : std::string();
        // What is known of the file itself comes first; the log's own format and station stand in
        // where there are no facts for it.
        row.format = file < log.fileFacts.size() ? log.fileFacts[file].format : log.format;
        row.station = file < log.fileFacts.size() ? log.fileFacts[file].station : log.station;
        logs.rows.push_back(row);
    }
    // Each contact as its file gave it: a contact joined from copies is
    // counted in each of their files.
    for (const Contact& contact : log.contacts) {
        // Joined contacts are passed over here because their copies are counted next: one joined
        // from a.adi and b.adi adds one to each row, and would add a second to one of them if it
        // were counted here too.
        if (contact.file < logs.rows.size() && !log.IsJoined(contact))
            ++logs.rows[contact.file].contacts;
    }
    for (const Contact& copy : log.copies) {
        if (copy.file < logs.rows.size())
            ++logs.rows[copy.file].contacts;
    }
    return logs;
}

} // namespace quorlan
