#include "map/MapLists.h"

#include <cmath>

#include "map/GridGeometry.h"
#include "text/Counts.h"
#include "text/TextEncoding.h"

namespace quorlan {
namespace {

constexpr unsigned kAlways = kOfList | kOfLog;

std::string GridText(const Grid& grid)
{
    return std::string(grid.View());
}

// The worked squares.

const SquareRow& SquareAt(const SquareRows& rows, std::size_t row)
{
    return rows.rows[row];
}

const std::vector<ColumnOf<SquareRows>> kWorkedSquareColumns = {
    {{"Square", "square", false, "MM88", false},
     kAlways,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Words(SquareLocator(SquareAt(rows, row).square));
     }},
    {{"Locators", "locators", true, "0", true},
     kOfList,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).count);
     }},
    {{"Contacts", "contacts", true, "0", true},
     kOfLog,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).count);
     }},
    {{"Confirmed", "confirmed", true, "0", true},
     kOfLog,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).confirmed);
     }},
    {{"Subsquares", "subsquares", true, "0", true},
     kAlways,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(SquareAt(rows, row).subsquares);
     }},
    {{"Bands", "bands", false, "2m", true},
     kOfLog,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Bands(SquareAt(rows, row).bands);
     }},
    {{"km from home", "km", true, "20,000", false},
     kFromHome,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Count(
             static_cast<std::uint64_t>(SquareKm(rows.home, SquareAt(rows, row).square)));
     }},
    {{"Bearing from home", "bearing", true, "360\xC2\xB0", false},
     kFromHome,
     [](const SquareRows& rows, std::size_t row) {
         return Cell::Degrees(
             static_cast<std::uint64_t>(SquareBearing(rows.home, SquareAt(rows, row).square)));
     }},
};

// The worked fields.

const std::vector<ColumnOf<FieldRows>> kFieldColumns = {
    {{"Field", "field", false, "MM", false},
     kAlways,
     [](const FieldRows& rows, std::size_t row) { return Cell::Words(rows.rows[row].field); }},
    {{"Squares", "squares", true, "100", false},
     kAlways,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].squares); }},
    {{"Locators", "locators", true, "0", true},
     kOfList,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].count); }},
    {{"Contacts", "contacts", true, "0", true},
     kOfLog,
     [](const FieldRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].count); }},
};

// Contacts.

const ContactLog& LogOf(const ContactRows& rows)
{
    return rows.tally->Log();
}

const Contact& ContactAt(const ContactRows& rows, std::size_t row)
{
    return LogOf(rows).contacts[rows.contacts[row]];
}

Cell CallCell(const ContactRows& rows, std::size_t row)
{
    return Cell::Words(BytesAsUtf8(LogOf(rows).CallOf(ContactAt(rows, row))));
}

Cell DateCell(const ContactRows& rows, std::size_t row)
{
    return Cell::Words(DateText(ContactAt(rows, row).date));
}

Cell CategoryCell(const ContactRows& rows, std::size_t row)
{
    const Band category = LogTally::CategoryOf(ContactAt(rows, row));
    return category == kNoBand ? Cell() : Cell::Category(category);
}

Cell ModeCell(const ContactRows& rows, std::size_t row)
{
    return Cell::Words(BytesAsUtf8(LogOf(rows).modes[ContactAt(rows, row).mode]));
}

// The name of the log a contact is in, where the list names it.
Cell LogCell(const ContactRows& rows, std::size_t row)
{
    const std::vector<std::string>& files = LogOf(rows).files;
    const std::uint16_t file = ContactAt(rows, row).file;
    return Cell::Words(file < files.size() ? files[file] : std::string());
}

// The locator a contact worked in the square chosen (a contact on a line of
// the grid names more than one square), or none.
const Grid* WorkedIn(const ContactRows& rows, std::size_t row)
{
    const ContactLog& log = LogOf(rows);
    const Contact& contact = ContactAt(rows, row);
    const Grid* const first = log.GridsOf(contact);
    for (const Grid* grid = first; grid < first + contact.grids; ++grid) {
        if (SquareNumber(grid->View()) == rows.square)
            return grid;
    }
    return contact.grids > 0 ? first : nullptr;
}

Cell KmCell(const ContactRows& rows, std::size_t row)
{
    const Grid from = rows.tally->StartOf(ContactAt(rows, row));
    const Grid* to = WorkedIn(rows, row);
    if (from.length == 0 || !to)
        return Cell();
    return Cell::Count(
        static_cast<std::uint64_t>(std::lround(DistanceKm(from.View(), to->View()))));
}

const std::vector<ColumnOf<ContactRows>> kSquareContactColumns = {
    {{"Call", "call", false, "W1AW", true}, kAlways, CallCell},
    {{"Date", "date", false, "2024-06-01", false}, kAlways, DateCell},
    {{"Band", "band", false, "Satellite", false}, kAlways, CategoryCell},
    {{"Mode", "mode", false, "SSB", true}, kAlways, ModeCell},
    {{"From", "from", false, "JO62QM", false},
     kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return Cell::Words(GridText(rows.tally->StartOf(ContactAt(rows, row))));
     }},
    {{"To", "to", false, "JO62QM", false},
     kAlways,
     [](const ContactRows& rows, std::size_t row) {
         const Grid* to = WorkedIn(rows, row);
         return to ? Cell::Words(GridText(*to)) : Cell();
     }},
    {{"km", "km", true, "20,000", false}, kAlways, KmCell},
    // Named only where several logs are shown.
    {{"Log", "log", false, "", true},
     kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return LogOf(rows).files.size() > 1 ? LogCell(rows, row) : Cell();
     }},
};

const std::vector<ColumnOf<ContactRows>> kContactColumns = {
    {{"Call", "call", false, "W1AW", true}, kAlways, CallCell},
    {{"Date", "date", false, "2024-06-01", false}, kAlways, DateCell},
    {{"Time", "time", false, "00:00", false},
     kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return Cell::Words(TimeText(ContactAt(rows, row).time));
     }},
    {{"Band", "band", false, "Satellite", false}, kAlways, CategoryCell},
    {{"Mode", "mode", false, "MFSK16", true}, kAlways, ModeCell},
    {{"Log", "log", false, "", true}, kAlways, LogCell},
    {{"Line", "line", true, "9,999,999", false},
     kAlways,
     [](const ContactRows& rows, std::size_t row) {
         return Cell::Count(ContactAt(rows, row).line);
     }},
};

// The award progress.

const std::vector<ColumnOf<ProgressRows>> kProgressColumns = {
    {{"Award", "award", false, "Satellite", false},
     kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         return Cell::Category(rows.rows[row].award->Category());
     }},
    {{"Confirmed", "confirmed", true, "100 of 100", false},
     kAlways,
     [](const ProgressRows& rows, std::size_t row) {
         const AwardProgress& progress = rows.rows[row];
         return Cell::Words(GroupedCount(progress.confirmed) + " of " +
                            GroupedCount(progress.award->threshold));
     }},
    {{"Worked", "worked", true, "100", false},
     kAlways,
     [](const ProgressRows& rows, std::size_t row) { return Cell::Count(rows.rows[row].worked); }},
};

} // namespace

SquaresList::SquaresList(const SquareRows& rows) : TableList(kWorkedSquareColumns, rows) {}

void SquaresList::ShowKind(bool ofLog, bool fromHome)
{
    const unsigned kind = ofLog ? kOfLog : kOfList;
    TableList::ShowKind(fromHome ? kind | kFromHome : kind);
}

FieldsList::FieldsList(const FieldRows& rows) : TableList(kFieldColumns, rows) {}

void FieldsList::ShowKind(bool ofLog)
{
    TableList::ShowKind(ofLog ? unsigned{kOfLog} : unsigned{kOfList});
}

SquareContactsList::SquareContactsList(const ContactRows& rows)
    : TableList(kSquareContactColumns, rows)
{}

ProgressList::ProgressList(const ProgressRows& rows) : TableList(kProgressColumns, rows) {}

ContactsList::ContactsList(const ContactRows& rows) : TableList(kContactColumns, rows) {}

} // namespace quorlan
