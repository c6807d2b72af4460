// The lists of the map window, each a table of its columns (map/Lists.h):
// the worked squares, the worked fields, the contacts of the square chosen,
// the award progress, the contacts that give no locator or earn no credit,
// what an award still needs, and the award list for a card checker.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "map/Lists.h"
#include "map/LogTally.h"
#include "map/SquareList.h"

namespace quorlan {

// What the lists are shown with, as bits of ColumnOf::shownWith.
enum ListKind : unsigned
{
    // The Result area's list, or a log's contacts.
    kOfList = 1,
    kOfLog = 2,
    // With a home the distances are from.
    kFromHome = 4,
    // Of logs with copies of contacts that name other squares.
    kWithOtherCopies = 8
};

// The worked squares, in name order.
struct SquareRows
{
    std::vector<SquareRow> rows;
    // The home the distances are from; empty for none.
    std::string home;

    std::size_t Count() const { return rows.size(); }
};

struct FieldRows
{
    std::vector<FieldRow> rows;

    std::size_t Count() const { return rows.size(); }
};

// Contacts of a log, by their places in it.
struct ContactRows
{
    const LogTally* tally = nullptr;
    std::vector<std::uint32_t> contacts;
    // The square they were chosen in, whose locator each names: -1 for
    // none.
    std::int64_t square = -1;

    std::size_t Count() const { return tally ? contacts.size() : 0; }
};

struct ProgressRows
{
    std::vector<AwardProgress> rows;

    std::size_t Count() const { return rows.size(); }
};

// Contacts that earn no credit towards an award, each with why.
struct NotCountedRows
{
    const LogTally* tally = nullptr;
    std::vector<std::pair<std::uint32_t, NoCredit>> contacts;
    const Award* award = nullptr;

    std::size_t Count() const { return tally ? contacts.size() : 0; }
};

struct NeededRows
{
    const LogTally* tally = nullptr;
    std::vector<NeededRow> rows;

    std::size_t Count() const { return tally ? rows.size() : 0; }
};

// Each square an award credits as confirmed, with the contact that
// confirms it.
struct ConfirmedRows
{
    const LogTally* tally = nullptr;
    const Award* award = nullptr;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> squares;

    std::size_t Count() const { return tally && award ? squares.size() : 0; }
};

// The worked squares: square, locators or contacts, confirmed, subsquares,
// bands, and the km and bearing from home.
class SquaresList : public TableList<SquareRows>
{
public:
    explicit SquaresList(const SquareRows& rows);
    // Which columns show: a log's or a list's, with distances or not.
    void ShowKind(bool ofLog, bool fromHome);
    // The square a row shows.
    std::uint32_t SquareOfRow(std::size_t row) const { return Rows().rows[DataRow(row)].square; }
    // From the row's numbers and the home, not its texts: a log's
    // thousands of squares are told apart at every change of band without
    // writing every cell of every row.
    std::size_t RowKey(std::size_t row) const override;
};

// The worked fields: field, squares, locators or contacts.
class FieldsList : public TableList<FieldRows>
{
public:
    explicit FieldsList(const FieldRows& rows);
    void ShowKind(bool ofLog);
    const std::string& FieldOfRow(std::size_t row) const { return Rows().rows[DataRow(row)].field; }
};

// The contacts of the square chosen: call, date, band, mode, the locator
// each was made from and the one it worked there, the km between them, the
// sources that confirm it, and the log it is in where several are shown.
class SquareContactsList : public TableList<ContactRows>
{
public:
    explicit SquareContactsList(const ContactRows& rows);

    // Shows what the copies of contacts that name other squares say, where
    // the logs have such.
    void ShowOtherCopies(bool shown);
};

// The progress towards each award: the award, its confirmed squares, how
// many its next step asks and how many are still to go, the squares worked,
// and of those it names, the ones never worked.
class ProgressList : public TableList<ProgressRows>
{
public:
    explicit ProgressList(const ProgressRows& rows);
    const Award* AwardOfRow(std::size_t row) const { return Rows().rows[DataRow(row)].award; }
};

// Contacts with everything that finds them in their log: call, date, time,
// band, mode, the log and its line. Saved as CSV, a band made through a
// satellite is "SAT".
class ContactsList : public TableList<ContactRows>
{
public:
    explicit ContactsList(const ContactRows& rows);
};

// The contacts that earn no credit: call, date, band, mode, why, the log
// and its line.
class NotCountedList : public TableList<NotCountedRows>
{
public:
    explicit NotCountedList(const NotCountedRows& rows);
};

// What is still needed: the square, what it is (worked, not confirmed; or
// never worked), and the calls and dates of the contacts that worked it.
class NeededList : public TableList<NeededRows>
{
public:
    explicit NeededList(const NeededRows& rows);
};

// The award list a card checker reads: each confirmed square, by field and
// then square, with the call, date, band and mode of the contact that
// confirms it (the earliest) and its sources.
class AwardList : public TableList<ConfirmedRows>
{
public:
    explicit AwardList(const ConfirmedRows& rows);
};

// The logs shown, each as it was read: its name, format, contacts and
// station.
struct LogRow
{
    std::string name;
    LogFormat format = LogFormat::Unknown;
    std::uint64_t contacts = 0;
    std::string station;
};
struct LogRows
{
    std::vector<LogRow> rows;

    std::size_t Count() const { return rows.size(); }
};
LogRows LogsOf(const ContactLog& log);

class LogsList : public TableList<LogRows>
{
public:
    explicit LogsList(const LogRows& rows);
};

// The sources of `confirmedBy` (ConfirmedBy bits), as the lists name them:
// "LoTW card".
std::string SourcesText(std::uint8_t confirmedBy);

} // namespace quorlan
