// The lists of the map window as their columns describe them: which
// columns show with what, what a cell shows and what a CSV file holds of
// it, the widest texts the columns are made for.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "map/GridTally.h"
#include "map/MapLists.h"

namespace {

using quorlan::Cell;

std::vector<std::string> Headings(const quorlan::ListOfRows& list)
{
    std::vector<std::string> headings;
    for (const quorlan::ListColumn& column : list.Columns())
        headings.emplace_back(column.heading);
    return headings;
}

// A cell shows a count with its thousands separated and a bearing with
// its degree sign, and a CSV file holds the plain figure; the satellites
// are "Satellite" on screen and "SAT" in a file, as ADIF names them.
TEST(MapListsTest, ACellShowsOneTextAndSavesAnother)
{
    const struct
    {
        Cell cell;
        const char* shown;
        const char* saved;
    } cases[] = {
        {Cell::Words("W1AW"), "W1AW", "W1AW"},
        {Cell::Count(1234567), "1,234,567", "1234567"},
        {Cell::Count(0), "0", "0"},
        {Cell::Degrees(58), "58\xC2\xB0", "58"},
        {Cell::Category(quorlan::kSatellite), "Satellite", "SAT"},
        {Cell::Category(quorlan::BandNamed("70cm")), "70cm", "70cm"},
        {Cell::Bands((std::uint64_t{1} << quorlan::BandNamed("6m")) |
                     (std::uint64_t{1} << quorlan::BandCount())),
         "6m SAT", "6m SAT"},
        {Cell(), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(c.cell.Shown(), c.shown);
        EXPECT_EQ(c.cell.Saved(), c.saved);
        // Characters, not bytes: the degree sign is one.
        const std::string shown = c.cell.Shown();
        std::size_t characters = 0;
        for (const char byte : shown)
            characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
        EXPECT_EQ(c.cell.ShownLength(), characters);
    }
}

// The worked squares of a list count locators, of a log contacts with
// their confirmations and bands; a home adds its distances. The CSV holds
// what is shown, with the same columns.
TEST(MapListsTest, TheWorkedSquaresShowTheColumnsOfWhatIsShown)
{
    quorlan::SquareRows rows;
    rows.rows = {{quorlan::SquareNumber("JO63"), 1234, 1000, 0, 12},
                 {quorlan::SquareNumber("JO52"), 1, 0, 0, 0}};
    quorlan::SquaresList squares(rows);
    squares.ShowKind(false, false);
    EXPECT_EQ(Headings(squares), (std::vector<std::string>{"Square", "Locators", "Subsquares"}));
    EXPECT_EQ(quorlan::CsvOf(squares),
              "square,locators,subsquares\r\nJO63,1234,12\r\nJO52,1,0\r\n");
    EXPECT_EQ(quorlan::WidestTexts(squares), (std::vector<std::string>{"MM88", "1,234", "12"}));

    rows.home = "JO62";
    rows.rows[0].bands = std::uint64_t{1} << quorlan::BandNamed("2m");
    squares.ShowKind(true, true);
    EXPECT_EQ(Headings(squares),
              (std::vector<std::string>{"Square", "Contacts", "Confirmed", "Subsquares", "Bands",
                                        "km from home", "Bearing from home"}));
    EXPECT_EQ(squares.CellAt(0, 5).Shown(), "111");
    EXPECT_EQ(squares.CellAt(1, 6).Shown(), "271\xC2\xB0");
    EXPECT_EQ(quorlan::CsvOf(squares), "square,contacts,confirmed,subsquares,bands,km,bearing\r\n"
                                       "JO63,1234,1000,12,2m,111,0\r\nJO52,1,0,0,,135,271\r\n");
    // A row or column the list has not (a table asks for what it showed).
    EXPECT_EQ(squares.CellAt(2, 0).Shown(), "");
    EXPECT_EQ(squares.CellAt(0, 7).Shown(), "");
}

// Contacts with everything that finds them in their log; a CSV cell that
// holds a comma or a quote is quoted, its quotes doubled.
// A row of the worked squares tells a table it changed whenever any of its
// texts does: whatever changes of a row's numbers, of the home and of the
// order, its key changes where the texts it shows do, and stays where they
// stay.
TEST(MapListsTest, AWorkedSquaresKeyChangesWhereItsTextsDo)
{
    std::mt19937 random(20270103);
    quorlan::SquareRows rows;
    rows.home = "FN31pr";
    for (std::uint32_t n = 0; n < 40; ++n)
        rows.rows.push_back(
            {quorlan::SquareNumber("FN42") + n * 7, 1 + n % 5, n % 3, 1U << (n % 4), n % 2});
    quorlan::SquaresList list(rows);
    list.ShowKind(true, true);
    const auto texts = [&list](std::size_t row) { return list.ListOfRows::RowKey(row); };
    std::vector<std::size_t> keys(rows.rows.size()), textKeys(rows.rows.size());
    const auto take = [&] {
        for (std::size_t row = 0; row < rows.rows.size(); ++row) {
            keys[row] = list.RowKey(row);
            textKeys[row] = texts(row);
        }
    };
    take();
    int changedTexts = 0;
    for (int change = 0; change < 400; ++change) {
        quorlan::SquareRow& row = rows.rows[random() % rows.rows.size()];
        switch (random() % 7) {
        case 0:
            row.count += static_cast<std::uint32_t>(1 + random() % 3);
            break;
        case 1:
            row.confirmed = static_cast<std::uint32_t>(random() % 4);
            break;
        case 2:
            row.bands ^= std::uint64_t{1} << (random() % 12);
            break;
        case 3:
            row.subsquares = static_cast<std::uint32_t>(random() % 3);
            break;
        case 4:
            rows.home = random() % 2 ? "FN31pr" : "JO62QM";
            break;
        case 5:
            list.Order({random() % 3, random() % 2 == 0});
            break;
        default:
            break; // nothing
        }
        for (std::size_t r = 0; r < rows.rows.size(); ++r) {
            const bool textChanged = texts(r) != textKeys[r];
            changedTexts += textChanged ? 1 : 0;
            if (textChanged) {
                EXPECT_NE(list.RowKey(r), keys[r]) << "change " << change << ", row " << r;
            }
        }
        take();
    }
    EXPECT_GT(changedTexts, 100);
}

TEST(MapListsTest, ContactsAsCsvWithTheLogAndLineOfEach)
{
    quorlan::ContactLog log = quorlan::MergedLogs(
        {quorlan::ReadContactLog("<EOH><CALL:6>DL1\"AB<QSO_DATE:8>20240601<TIME_ON:6>140512"
                                 "<BAND:4>13cm<SAT_NAME:6>QO-100<MODE:3>SSB<EOR>\n"
                                 "<CALL:4>W1AW<MODE:3>FT8<EOR>\n")},
        {"my, log.adi"});
    const quorlan::LogTally tally(std::move(log));
    const quorlan::ContactRows rows{&tally, {0, 1}, -1};
    const quorlan::ContactsList contacts(rows);
    EXPECT_EQ(quorlan::CsvOf(contacts),
              "call,date,time,band,mode,log,line\r\n"
              "\"DL1\"\"AB\",2024-06-01,14:05,SAT,SSB,\"my, log.adi\",1\r\n"
              "W1AW,,,,FT8,\"my, log.adi\",2\r\n");
    EXPECT_EQ(contacts.CellAt(0, 3).Shown(), "Satellite");
    // The widest call is the longest of those listed, at least W1AW's.
    EXPECT_EQ(quorlan::WidestTexts(contacts)[0], "DL1\"AB");
}

// Of the contacts in a square, each is measured from where it was made to
// the locator it worked in that square: a contact on a line of the grid
// names another locator in each of its squares.
TEST(MapListsTest, AContactInTheSquareChosenShowsTheLocatorItWorkedThere)
{
    const quorlan::LogTally tally(quorlan::ReadContactLog(
        "<EOH><CALL:4>W1DD<BAND:2>2m<MODE:2>FM<VUCC_GRIDS:9>FN42,FN43"
        "<MY_GRIDSQUARE:6>FN31pr<EOR>\n"
        "<CALL:4>W1AA<BAND:2>2m<MODE:2>FM<GRIDSQUARE:6>FN43aa<MY_GRIDSQUARE:4>FN20<EOR>\n"));
    for (const auto& [square, to, km] :
         {std::tuple<const char*, const char*, const char*>{"FN42", "FN42", "165"},
          {"FN43", "FN43", "241"}}) {
        SCOPED_TRACE(square);
        const quorlan::ContactRows rows{&tally, {0}, quorlan::SquareNumber(square)};
        const quorlan::SquareContactsList contacts(rows);
        EXPECT_EQ(contacts.CellAt(0, 4).Shown(), "FN31PR");
        EXPECT_EQ(contacts.CellAt(0, 5).Shown(), to);
        EXPECT_EQ(contacts.CellAt(0, 6).Shown(), km);
    }
    // A rover's contact is measured from the grid it was in then.
    const quorlan::ContactRows rover{&tally, {1}, quorlan::SquareNumber("FN43")};
    const quorlan::SquareContactsList contacts(rover);
    EXPECT_EQ(contacts.CellAt(0, 4).Shown(), "FN20");
    EXPECT_EQ(contacts.CellAt(0, 5).Shown(), "FN43AA");
    // From FN20's middle (75° W, 40.5° N) to FN43AA's (71.958° W,
    // 43.021° N): 377 km; from the log's own FN31PR it would be 156.
    EXPECT_EQ(contacts.CellAt(0, 6).Shown(), "377");
}

} // namespace
