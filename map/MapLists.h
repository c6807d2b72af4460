// The lists of the map window, each a table of its columns (map/Lists.h):
// the worked squares, the worked fields, the contacts of the square chosen,
// the award progress, and the contacts that give no locator.
#pragma once

#include <cstdint>
#include <string>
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
    kFromHome = 4
};

// The worked squares, in the order shown.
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

// The worked squares: square, locators or contacts, confirmed, subsquares,
// bands, and the km and bearing from home.
class SquaresList : public TableList<SquareRows>
{
public:
    explicit SquaresList(const SquareRows& rows);
    // Which columns show: a log's or a list's, with distances or not.
    void ShowKind(bool ofLog, bool fromHome);
};

// The worked fields: field, squares, locators or contacts.
class FieldsList : public TableList<FieldRows>
{
public:
    explicit FieldsList(const FieldRows& rows);
    void ShowKind(bool ofLog);
};

// The contacts of the square chosen: call, date, band, mode, the locator
// each was made from and the one it worked there, the km between them, and
// the log it is in where several are shown.
class SquareContactsList : public TableList<ContactRows>
{
public:
    explicit SquareContactsList(const ContactRows& rows);
};

// The progress towards each award: the award's band or category, the
// confirmed squares of those it asks, and the squares worked.
class ProgressList : public TableList<ProgressRows>
{
public:
    explicit ProgressList(const ProgressRows& rows);
};

// Contacts with everything that finds them in their log: call, date, time,
// band, mode, the log and its line. Saved as CSV, a band made through a
// satellite is "SAT".
class ContactsList : public TableList<ContactRows>
{
public:
    explicit ContactsList(const ContactRows& rows);
};

} // namespace quorlan
