// The grid map showing a log of contacts: opened with Open Log (or Ctrl+O),
// read by its fields; the summary; the band and worked or confirmed
// choices; the contacts behind a square; the home and distances; the list
// saved; a file that is no log; back to the Result area.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/LogsDialog.h"
#include "mapwindow/MapWindowTesting.h"
#include "support/LogFixtures.h"
#include "support/Platform.h"
#include "ui/Settings.h"
#include "ui/TextTable.h"
#include "windowtesting/KeyboardFocus.h"

using namespace testing_support;

namespace {

class GridMapLogTest : public MapWindowTest
{};

// An ADIF record of a contact with `call` on `band`, its locator `grid`
// (none if empty), `extra` fields after it.
std::string Record(const std::string& call, const std::string& band, const std::string& grid,
                   const std::string& extra = "")
{
    std::string record = "<CALL:" + std::to_string(call.size()) + ">" + call +
                         "<QSO_DATE:8>20240601<BAND:" + std::to_string(band.size()) + ">" + band +
                         "<MODE:3>FT8";
    if (!grid.empty())
        record += "<GRIDSQUARE:" + std::to_string(grid.size()) + ">" + grid;
    return record + extra + "<EOR>\n";
}

// The name of square `n` of field FN, counted from FN00.
std::string SquareOfFn(int n)
{
    return "FN" + std::to_string(n / 10) + std::to_string(n % 10);
}

TEST_F(GridMapLogTest, ALogIsShownByItsFieldsBandByBandWorkedOrConfirmed)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    frame->resultText->SetValue("AA00\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    ASSERT_NE(map->LogShown(), nullptr);
    EXPECT_EQ(map->GetTitle(), wxString::FromUTF8("Grid Map \xE2\x80\x94 log.adi"));
    EXPECT_EQ(map->m_home->GetValue(), "FN31PR") << "the log's own locator is home";
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith(
        "6 contacts, 3 distinct squares in 2 fields; 1 contact has no locator; farthest DL1FF "
        "JO62QM, "))
        << map->m_summary->GetLabel();
    // The own square counts nowhere; the Result area's list is not shown.
    EXPECT_EQ(map->Tally().CountIn(quorlan::SquareNumber("FN31")), 0u);
    EXPECT_EQ(map->Tally().CountIn(quorlan::SquareNumber("AA00")), 0u);
    EXPECT_EQ(map->m_canvas->Marks().home, "FN31PR");

    std::vector<wxString> bands;
    for (unsigned i = 0; i < map->m_band->GetCount(); ++i)
        bands.push_back(map->m_band->GetString(i));
    EXPECT_EQ(bands, (std::vector<wxString>{"All bands", "20m", "6m", "2m"}));
    // Every column shown, the distance and bearing from home included (from
    // FN31PR to each square's middle, worked out apart from the program).
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands,km,bearing\r\n"
                              "FN42,4,2,2,6m 2m,165,58\r\nFN43,1,0,0,2m,241,35\r\n"
                              "JO62,1,1,1,20m,6205,47\r\n");
    // Without a home, no distances.
    map->m_home->SetValue("");
    Settle();

    Choose(map->m_band, 3); // 2m
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("2 contacts, 2 distinct squares in 1 field"))
        << map->m_summary->GetLabel();
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "FN42,2,1,1,2m\r\nFN43,1,0,0,2m\r\n");
    Choose(map->m_which, 1); // confirmed
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\nFN42,1,1,1,2m\r\n");
    Choose(map->m_band, 0);
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "FN42,2,2,2,6m 2m\r\nJO62,1,1,1,20m\r\n");
    EXPECT_EQ(map->Tally().CountIn(quorlan::SquareNumber("FN43")), 0u);
}

TEST_F(GridMapLogTest, ChoosingASquareListsTheContactsBehindIt)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    TextTable* squares = map->m_squaresTable;
    // The list of contacts, shown for a log, takes its place below the
    // squares, not over the summary.
    const wxRect contactsAt = map->m_contactsTable->GetRect();
    EXPECT_GE(contactsAt.GetTop(), squares->GetRect().GetBottom()) << "at " << contactsAt.GetTop();
    EXPECT_FALSE(contactsAt.Intersects(map->m_summary->GetRect()));
    ASSERT_EQ(squares->RowCount(), 3u);
    EXPECT_EQ(squares->CellShown(0, 0), "FN42");
    // Chosen with the keyboard: the list takes it, then Down.
    AimAt(squares);
    wxUIActionSimulator user;
    user.Char(WXK_DOWN);
    Settle();
    user.Char(WXK_UP);
    Settle();
    ASSERT_EQ(squares->SelectedRow(), 0) << "the arrow keys chose no row";
    // Each with where it was made from and what it worked there, and how
    // far that is (worked out apart from the program).
    EXPECT_EQ(
        Rows(map->m_contactsTable),
        (std::vector<wxString>{"W1AA | 2024-06-01 | 6m | FT8 | FN31PR | FN42AB | 72 | LoTW | ",
                               "W1BB | 2024-06-02 | 6m | CW | FN31PR | FN42AB | 72 |  | ",
                               "W1CC | 2024-06-03 | 2m | SSB | FN31PR | FN42CD | 89 | card | ",
                               "W1DD | 2024-06-04 | 2m | FM | FN31PR | FN42 | 165 |  | "}));
    const quorlan::GeoRect fn42 = quorlan::LocatorArea("FN42");
    EXPECT_NEAR(map->View().CentreLongitude(), fn42.CentreLongitude(), 1e-9);
}

TEST_F(GridMapLogTest, TabbingIntoTheListMovesNothingOnlyAChoiceDoes)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    const double longitude = map->View().CentreLongitude();
    const double scale = map->View().PixelsPerDegree();
    // Tab from the order, which comes before the list.
    AimAt(map->m_order);
    wxUIActionSimulator user;
    user.Char(WXK_TAB);
    Settle();
    // The keyboard is in the table: Windows' table takes it in its inner
    // window.
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_TRUE(focus == map->m_squaresTable ||
                (focus && focus->GetParent() == map->m_squaresTable))
        << "Tab went elsewhere";
    EXPECT_EQ(map->m_squaresTable->SelectedRow(), -1) << "the keyboard arriving chose a row";
    EXPECT_EQ(map->View().CentreLongitude(), longitude) << "the keyboard arriving moved the map";
    EXPECT_EQ(map->View().PixelsPerDegree(), scale);
    // Its first row is chosen by a click as any other.
    ClickRow(map->m_squaresTable, 0);
    EXPECT_EQ(map->m_squaresTable->SelectedRow(), 0);
    EXPECT_EQ(map->m_contactsTable->RowCount(), 4u);
}

// The home, typed and kept: each square's distance and bearing from it,
// the farthest contact in the summary, reckoned as the km an EDI log gives.
TEST_F(GridMapLogTest, DistancesFromHomeAsAContestLogReckonsThem)
{
    WriteBytes(dir.File("contest.edi"),
               "[REG1TEST;1]\nTName=Test\nPCall=OK1ABC\nPWWLo=JO70FD\nPBand=144 MHz\n"
               "[QSORecords;3]\n"
               "240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;275;;N;;\n"
               "240601;1410;OE3XYZ;2;599;002;599;014;;JN88DG;247;;N;;\n"
               "240601;1420;SP6AB;2;599;003;599;020;;JO81LD;208;;N;;\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("contest.edi"));
    EXPECT_EQ(map->m_home->GetValue(), "JO70FD");
    const quorlan::ContactLog& log = map->LogShown()->Log();
    ASSERT_EQ(log.contacts.size(), 3u);
    for (const quorlan::Contact& contact : log.contacts) {
        SCOPED_TRACE(std::string(log.CallOf(contact)));
        const std::string locator(log.GridsOf(contact)[0].View());
        EXPECT_NEAR(quorlan::DistanceKm("JO70FD", locator), contact.km, 1.0)
            << "not the km the log gives";
    }
    EXPECT_TRUE(map->m_summary->GetLabel().EndsWith("farthest DL1ABC JO62QM, 275 km"))
        << map->m_summary->GetLabel();
    TextTable* squares = map->m_squaresTable;
    ASSERT_EQ(squares->ColumnsShown(), 7u);
    EXPECT_EQ(squares->CellShown(0, 0), "JN88");
    EXPECT_EQ(squares->CellShown(0, 5), "260");
    EXPECT_EQ(squares->CellShown(0, 6), wxString::FromUTF8("134\xC2\xB0"));

    // A home typed: the distances follow, in the table too (worked out
    // apart from the program: the great circle from JO62QM's middle to
    // JN88's is 515 km long and leaves at 149°).
    map->m_home->SetFocus();
    map->m_home->SelectAll();
    AimAt(map->m_home);
    wxUIActionSimulator user;
    for (const char c : std::string("jo62qm")) {
        user.Text(std::string(1, c).c_str());
        Settle();
        // Half a locator changes nothing yet: the columns stay.
        EXPECT_EQ(squares->ColumnsShown(), 7u) << "after " << c;
    }
    ASSERT_EQ(map->m_home->GetValue(), "jo62qm");
    // The table's distances are from home; each contact is still measured
    // from where it was made (the log's PWWLo), until the user asks for
    // every contact from home.
    EXPECT_TRUE(map->m_summary->GetLabel().EndsWith("farthest DL1ABC JO62QM, 275 km from JO70FD"))
        << map->m_summary->GetLabel();
    ClickAt(map->m_homeOnly, wxPoint(8, map->m_homeOnly->GetClientSize().y / 2));
    EXPECT_TRUE(map->m_summary->GetLabel().EndsWith("farthest OE3XYZ JN88DG, 516 km"))
        << map->m_summary->GetLabel();
    EXPECT_EQ(squares->CellShown(0, 0), "JN88");
    EXPECT_EQ(squares->CellShown(0, 5), "515");
    EXPECT_EQ(squares->CellShown(0, 6), wxString::FromUTF8("149\xC2\xB0"));
    // Something that is no locator: the field says so, the status line
    // why, and the distances stay those from the last home.
    const wxColour plain = map->m_home->GetBackgroundColour();
    map->m_home->SetValue("ZZ12");
    Settle();
    EXPECT_NE(map->m_home->GetBackgroundColour(), plain) << "the field is not marked";
    EXPECT_TRUE(map->GetStatusBar()->GetStatusText().Contains("\"ZZ12\" is no locator"))
        << map->GetStatusBar()->GetStatusText();
    EXPECT_EQ(squares->ColumnsShown(), 7u);
    EXPECT_EQ(squares->CellShown(0, 5), "515");
    EXPECT_TRUE(map->m_summary->GetLabel().EndsWith("farthest OE3XYZ JN88DG, 516 km"))
        << map->m_summary->GetLabel();
    // An empty field: no home, no distances.
    map->m_home->SetValue("");
    Settle();
    EXPECT_EQ(map->m_home->GetBackgroundColour(), plain);
    EXPECT_EQ(squares->ColumnsShown(), 5u) << "no distances without a home";
    EXPECT_FALSE(map->m_summary->GetLabel().Contains("farthest"));
    // Each from where it was made again: the farthest is back.
    ClickAt(map->m_homeOnly, wxPoint(8, map->m_homeOnly->GetClientSize().y / 2));
    EXPECT_TRUE(map->m_summary->GetLabel().EndsWith("farthest DL1ABC JO62QM, 275 km from JO70FD"))
        << map->m_summary->GetLabel();
}

TEST_F(GridMapLogTest, AFileThatIsNoLogIsSaidSoAndTheListStays)
{
    WriteBytes(dir.File("ALL.TXT"),
               "230601_120000    14.074 Rx FT8    -12  0.2 1234 CQ K1ABC FN42\n"
               "230601_120015    14.074 Rx FT8    -10  0.1 1500 K1ABC DL1XYZ RR73\n");
    frame->resultText->SetValue("JO62\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    LogCapture log;
    ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_openLog); }, dir.File("ALL.TXT")));
    // Read a piece at a time: said once the reading gets that far.
    WaitFor([&log] { return !log.Errors().empty(); });
    Settle();
    ASSERT_EQ(log.Errors().size(), 1u) << log.All();
    EXPECT_TRUE(log.Errors()[0].Contains("is not a log of contacts")) << log.Errors()[0];
    EXPECT_TRUE(log.Errors()[0].Contains("ADIF")) << log.Errors()[0];
    EXPECT_EQ(map->LogShown(), nullptr);
    EXPECT_EQ(map->Tally().locators, 2u);
    EXPECT_EQ(map->Tally().CountIn(quorlan::SquareNumber("RR73")), 0u);
}

TEST_F(GridMapLogTest, ALogThatCannotBeReadOrIsCutShortIsSaidSo)
{
    frame->resultText->SetValue("JO62\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Nothing read: said, and the map keeps what it showed.
    WriteBytes(dir.File("binary.adi"), std::string("\x7F"
                                                   "ELF\x02\x01\x01\0\0\0<\x01",
                                                   12));
    std::vector<std::string> paths = UnreadablePaths(dir);
    paths.push_back(dir.File("binary.adi"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_openLog); }, path));
        WaitFor([&log] { return !log.Errors().empty(); });
        Settle();
        EXPECT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_EQ(map->LogShown(), nullptr);
        EXPECT_EQ(map->Tally().locators, 2u);
    }

    // A log cut off inside a record: what was read is shown, and the rest
    // said to be missing.
    const std::string whole = kSmallLog;
    WriteBytes(dir.File("cut.adi"), whole.substr(0, whole.find("<CALL:5>DL1FF")) +
                                        "<CALL:5>DL1FF<COMMENT:400>the file ends here");
    LogCapture log;
    OpenLog(map, dir.File("cut.adi"));
    ASSERT_NE(map->LogShown(), nullptr);
    EXPECT_EQ(map->LogShown()->Contacts(), 6u);
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("6 contacts, 2 distinct squares"))
        << map->m_summary->GetLabel();
    ASSERT_EQ(log.Warnings().size(), 1u) << log.All();
    EXPECT_TRUE(log.Warnings()[0].Contains("could not be read whole")) << log.Warnings()[0];
    EXPECT_TRUE(log.Warnings()[0].Contains("COMMENT")) << log.Warnings()[0];
}

TEST_F(GridMapLogTest, ResultAreaGoesBackAndCtrlOOpensALog)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    frame->resultText->SetValue("JO62\nKN05\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->m_resultArea->IsEnabled());
    AimAt(map->m_canvas);
    ASSERT_TRUE(AnswerFileDialog(
        [] {
            wxUIActionSimulator user;
            user.Char('O', wxMOD_CONTROL);
            Settle();
        },
        dir.File("log.adi")));
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate() && map->LogShown(); }, 30));
    EXPECT_EQ(map->Tally().locators, 5u);
    EXPECT_TRUE(map->m_resultArea->IsEnabled());
    // An edit of the Result area changes nothing while the log shows: once
    // the area would have been counted again, the map, the summary and the
    // list are still the log's.
    const wxString summary = map->m_summary->GetLabel();
    frame->resultText->AppendText("AA00\n");
    WaitFor([] { return false; }, 0.6);
    EXPECT_TRUE(map->IsUpToDate());
    EXPECT_EQ(map->Tally().locators, 5u);
    EXPECT_EQ(map->m_summary->GetLabel(), summary);
    EXPECT_EQ(map->m_squaresTable->CellShown(0, 0), "FN42");

    Click(map->m_resultArea);
    // The map may be painted at once, before the Result area is counted.
    map->m_canvas->Refresh();
    map->m_canvas->Update();
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    Settle();
    EXPECT_EQ(map->LogShown(), nullptr);
    EXPECT_EQ(map->GetTitle(), "Grid Map");
    EXPECT_EQ(map->m_summary->GetLabel(), "4 locators, 3 distinct squares in 3 fields");
}

// A saved picture says what it shows: the log's name and the summary.
TEST_F(GridMapLogTest, ASavedPictureCarriesTheLogsNameAndTheSummary)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    ASSERT_TRUE(map->SavePicture(dir.File("map.svg")));
    const wxString svg = wxString::FromUTF8(ReadBytes(dir.File("map.svg")));
    EXPECT_TRUE(svg.Contains("log.adi")) << "the log's name is missing";
    EXPECT_TRUE(svg.Contains("6 contacts, 3 distinct squares in 2 fields")) << "no summary";
    EXPECT_TRUE(svg.Contains("All bands, Worked")) << "the picture says not what it shows";
    EXPECT_TRUE(svg.Contains("worked, not confirmed")) << "the legend says not what the shades are";
}

// Logs added to the one shown count as one: a contact that two of them
// hold counts once, the title and the summary say how many logs, each
// contact says which log it is in; Open Log starts again with one.
TEST_F(GridMapLogTest, AddLogJoinsLogsAndCountsAContactOnce)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    // W1AA again, and another contact; W1BB's mode differs, so it is
    // another contact. (Contacts a minute or two apart are one too: the
    // merge's own tests.)
    WriteBytes(dir.File("other.adi"),
               "<EOH>\n"
               "<CALL:4>W1AA<QSO_DATE:8>20240601<BAND:2>6m<MODE:3>FT8<GRIDSQUARE:6>FN42ab<EOR>\n"
               "<CALL:4>W1BB<QSO_DATE:8>20240602<BAND:2>6m<MODE:3>SSB<GRIDSQUARE:4>FN42<EOR>\n"
               "<CALL:4>K2AA<QSO_DATE:8>20240607<BAND:2>2m<MODE:2>CW<GRIDSQUARE:4>FN20"
               "<QSL_RCVD:1>Y<EOR>\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->m_addLog->IsEnabled()) << "nothing to add to";
    OpenLog(map, dir.File("log.adi"));
    ASSERT_TRUE(map->m_addLog->IsEnabled());
    Choose(map->m_band, "2m");
    AddLog(map, dir.File("other.adi"));
    EXPECT_EQ(map->GetTitle(), wxString::FromUTF8("Grid Map \xE2\x80\x94 2 logs"));
    // The band chosen stays chosen, with the new log's contacts on it.
    EXPECT_EQ(map->m_band->GetStringSelection(), "2m");
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("2 logs: 3 contacts, 3 distinct squares"))
        << map->m_summary->GetLabel();
    Choose(map->m_band, "All bands");
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("2 logs: 8 contacts, 4 distinct squares"))
        << map->m_summary->GetLabel();
    EXPECT_TRUE(map->m_summary->GetLabel().Contains("1 contact in more than one log counts once"))
        << map->m_summary->GetLabel();
    map->m_home->SetValue("");
    Settle();
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "FN20,1,1,0,2m\r\nFN42,5,2,2,6m 2m\r\nFN43,1,0,0,2m\r\n"
                              "JO62,1,1,1,20m\r\n");
    ClickRow(map->m_squaresTable, 0);
    ASSERT_EQ(map->m_squaresTable->CellShown(0, 0), "FN20");
    ClickRow(map->m_squaresTable, 1);
    ASSERT_EQ(map->m_squaresTable->CellShown(1, 0), "FN42");
    // Each contact once, and the log it is in.
    std::vector<wxString> listed;
    for (std::size_t row = 0; row < map->m_contactsTable->RowCount(); ++row) {
        listed.push_back(map->m_contactsTable->CellShown(row, 0) + " " +
                         map->m_contactsTable->CellShown(row, 3) + " " +
                         map->m_contactsTable->CellShown(row, 8));
    }
    EXPECT_EQ(listed,
              (std::vector<wxString>{"W1AA FT8 log.adi", "W1BB CW log.adi", "W1CC SSB log.adi",
                                     "W1DD FM log.adi", "W1BB SSB other.adi"}));
    // A log shown already, added again, stays as it was: its contacts are
    // in no second log.
    const wxString summary = map->m_summary->GetLabel();
    AddLog(map, dir.File("other.adi"));
    EXPECT_EQ(map->LogShown()->Log().files.size(), 2u);
    EXPECT_EQ(map->m_summary->GetLabel(), summary);
    EXPECT_EQ(map->GetStatusBar()->GetStatusText(),
              "\"" + dir.File("other.adi") + "\" is shown already");

    // Open Log: one log again.
    OpenLog(map, dir.File("other.adi"));
    EXPECT_EQ(map->GetTitle(), wxString::FromUTF8("Grid Map \xE2\x80\x94 other.adi"));
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("3 contacts, 2 distinct squares"))
        << map->m_summary->GetLabel();
}

// A log of `contacts` contacts of calls from `first` on, a few minutes
// apart, on 6m and 2m, in the squares of field FN.
std::string BigLog(int first, int contacts)
{
    std::string log = "<EOH>\n";
    for (int n = first; n < first + contacts; ++n) {
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d", n / 60 % 24, n % 60);
        log += Record("K" + std::to_string(n), n % 3 ? "6m" : "2m", SquareOfFn(n % 100) + "ab",
                      std::string("<TIME_ON:4>") + time);
    }
    return log;
}

// Add Log hands the logs shown over to be joined with the one added, so
// that their contacts are never held twice: meanwhile the map shows what
// it showed, and a band chosen then is the band the logs joined show.
TEST_F(GridMapLogTest, WhileALogAddedIsJoinedTheMapStaysAndWhatIsChosenIsOfThemAll)
{
    // Large enough to be joined in several parts, and overlapping.
    WriteBytes(dir.File("a.adi"), BigLog(0, 150000));
    WriteBytes(dir.File("b.adi"), BigLog(100000, 150000));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The other way round first, for what the logs joined show on 2m.
    OpenLog(map, dir.File("b.adi"));
    AddLog(map, dir.File("a.adi"));
    Choose(map->m_band, "2m");
    const wxString summary = map->m_summary->GetLabel();
    const std::string expected = SavedList(map);
    ASSERT_TRUE(summary.StartsWith("2 logs: 83,334 contacts")) << summary;

    OpenLog(map, dir.File("a.adi"));
    ClickAt(map->m_canvas, OnMap(map, "FN42"));
    ASSERT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42");
    const wxString before = map->m_summary->GetLabel();
    const std::shared_ptr<const quorlan::MapContent> shown = map->Model().Content();
    ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_addLog); }, dir.File("b.adi")));
    ASSERT_TRUE(WaitFor([map] { return map->Model().Joining() || map->IsUpToDate(); }, 30));
    ASSERT_TRUE(map->Model().Joining()) << "joined before it was seen";
    EXPECT_TRUE(map->LogShown()->Log().contacts.empty()) << "the logs shown are held twice";
    EXPECT_EQ(map->Model().Content(), shown);
    EXPECT_EQ(map->m_summary->GetLabel(), before);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(),
              "Contacts in FN42: listed once the log added is joined");
    EXPECT_EQ(map->m_contactsTable->RowCount(), 0u);
    Choose(map->m_band, "2m");
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }, 30));
    EXPECT_FALSE(map->Model().Joining());
    EXPECT_EQ(map->m_band->GetStringSelection(), "2m");
    EXPECT_EQ(map->m_summary->GetLabel(), summary);
    EXPECT_EQ(SavedList(map), expected);
    // The square chosen before lists its contacts of both logs on 2m.
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42");
    EXPECT_EQ(map->m_contactsTable->RowCount(), 834u);
}

// Satellite contacts count under Satellite, after the bands, and under no
// band of their own; All bands counts them.
TEST_F(GridMapLogTest, SatelliteContactsStandUnderSatelliteAndUnderNoBand)
{
    WriteBytes(dir.File("sat.adi"),
               "<EOH>\n" + Record("W1AA", "2m", "FN42") + Record("W1BB", "2m", "FN43") +
                   Record("W5CC", "2m", "EM10", "<PROP_MODE:3>SAT<SAT_NAME:5>AO-91") +
                   Record("W5DD", "70cm", "EM11", "<PROP_MODE:3>SAT") +
                   Record("XE1EE", "13cm", "EL29", "<SAT_NAME:6>QO-100"));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("sat.adi"));
    std::vector<wxString> choices;
    for (unsigned i = 0; i < map->m_band->GetCount(); ++i)
        choices.push_back(map->m_band->GetString(i));
    EXPECT_EQ(choices, (std::vector<wxString>{"All bands", "2m", "Satellite"}));
    map->m_home->SetValue("");
    Settle();
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "EL29,1,0,0,SAT\r\nEM10,1,0,0,SAT\r\nEM11,1,0,0,SAT\r\n"
                              "FN42,1,0,0,2m\r\nFN43,1,0,0,2m\r\n");
    Choose(map->m_band, "2m");
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "FN42,1,0,0,2m\r\nFN43,1,0,0,2m\r\n");
    Choose(map->m_band, "Satellite");
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "EL29,1,0,0,SAT\r\nEM10,1,0,0,SAT\r\nEM11,1,0,0,SAT\r\n");
    ClickRow(map->m_squaresTable, 1);
    ASSERT_EQ(map->m_contactsTable->RowCount(), 1u);
    EXPECT_EQ(map->m_contactsTable->CellShown(0, 2), "Satellite");
}

// The award's count: confirmed squares against what VUCC asks on each band
// and by satellite, beside the squares worked, for the band chosen.
TEST_F(GridMapLogTest, AwardProgressCountsConfirmedSquaresAgainstTheThreshold)
{
    // 2m: 23 squares worked, the first 15 confirmed, two of them twice;
    // 70cm: one worked; by satellite: three worked, one confirmed; 20m,
    // which no grid award counts: two confirmed.
    std::string log = "<EOH>\n";
    for (int n = 0; n < 23; ++n) {
        log += Record("W" + std::to_string(n) + "AA", "2m", SquareOfFn(n),
                      n < 15 ? "<LOTW_QSL_RCVD:1>Y" : "");
    }
    log += Record("K1XX", "2m", SquareOfFn(0), "<QSL_RCVD:1>Y");
    log += Record("K1YY", "2m", SquareOfFn(1), "<QSL_RCVD:1>Y");
    log += Record("K1ZZ", "70cm", SquareOfFn(40));
    log += Record("W5CC", "2m", "EM10", "<PROP_MODE:3>SAT<QSL_RCVD:1>Y");
    log += Record("W5DD", "70cm", "EM11", "<PROP_MODE:3>SAT");
    log += Record("W5EE", "2m", "EM12", "<PROP_MODE:3>SAT");
    log += Record("DL1AA", "20m", "JO62", "<QSL_RCVD:1>Y");
    log += Record("DL1BB", "20m", "JO63", "<QSL_RCVD:1>Y");
    WriteBytes(dir.File("award.adi"), log);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("award.adi"));
    ASSERT_TRUE(map->m_progressTable->IsShownOnScreen());
    EXPECT_EQ(Rows(map->m_progressTable),
              (std::vector<wxString>{
                  "VUCC 2m | 15 | 100 | 85 | 23 | ", "VUCC 70cm | 0 | 50 | 50 | 1 | ",
                  "VUCC Satellite | 1 | 100 | 99 | 3 | ", "GridMaster | 1 | 488 | 487 | 3 | 485"}));
    Choose(map->m_band, "20m");
    EXPECT_EQ(Rows(map->m_progressTable), std::vector<wxString>{}) << "no award on 20m";
    Choose(map->m_band, "2m");
    EXPECT_EQ(Rows(map->m_progressTable),
              (std::vector<wxString>{"VUCC 2m | 15 | 100 | 85 | 23 | "}));
    Choose(map->m_band, "Satellite");
    EXPECT_EQ(Rows(map->m_progressTable),
              (std::vector<wxString>{"VUCC Satellite | 1 | 100 | 99 | 3 | ",
                                     "GridMaster | 1 | 488 | 487 | 3 | 485"}));
    // The Result area's list has no award to count towards.
    Click(map->m_resultArea);
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    EXPECT_FALSE(map->m_progressTable->IsShown());
}

// Every contact without a locator, in a list of its own to read, copy and
// save; its contacts named by call, as the log gives them.
TEST_F(GridMapLogTest, TheWholeListOfContactsWithoutALocator)
{
    std::string log = "<EOH>\n" + Record("W1AA", "2m", "FN42");
    for (int n = 0; n < 25; ++n)
        log += Record("K" + std::to_string(n) + "NO", n < 20 ? "20m" : "6m", "");
    WriteBytes(dir.File("nogrid.adi"), log);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("nogrid.adi"));
    EXPECT_TRUE(map->m_summary->GetLabel().Contains("25 contacts have no locator"))
        << map->m_summary->GetLabel();
    ASSERT_EQ(map->m_skipped->GetLabelText(), wxString::FromUTF8("Without Locator\xE2\x80\xA6"));
    wxTheClipboard->Clear();
    std::vector<wxString> rows;
    wxString copied;
    const std::string csv = dir.File("without.csv");
    ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_skipped); }, csv, {},
                                 [&](wxDialog& dialog) {
                                     // Seen as the user sees it: the list, and its two buttons
                                     // pressed.
                                     dialog.Show();
                                     Settle();
                                     for (wxWindow* child : dialog.GetChildren()) {
                                         if (auto* table = dynamic_cast<TextTable*>(child))
                                             rows = Rows(table);
                                     }
                                     Click(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_COPY)));
                                     {
                                         const wxClipboardLocker locked;
                                         wxTextDataObject text;
                                         if (wxTheClipboard->GetData(text))
                                             copied = text.GetText();
                                     }
                                     Click(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_SAVE)));
                                     dialog.Hide();
                                     return wxID_CLOSE;
                                 }));
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_EQ(rows[0], "K0NO | 2024-06-01 |  | 20m | FT8 | nogrid.adi | 3");
    EXPECT_EQ(rows[24], "K24NO | 2024-06-01 |  | 6m | FT8 | nogrid.adi | 27");
    EXPECT_EQ(copied.Freq('\n'), 25u);
    EXPECT_TRUE(copied.StartsWith("K0NO\t2024-06-01\t\t20m\tFT8\tnogrid.adi\t3\n")) << copied;
    const std::string saved = ReadBytes(csv);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 26);
    EXPECT_EQ(saved.substr(0, saved.find('\n', saved.find('\n') + 1) + 1),
              "call,date,time,band,mode,log,line\r\nK0NO,2024-06-01,,20m,FT8,nogrid.adi,3\r\n");
}

// A log in UTF-16, as Windows' "Unicode" writes it, is read as the same log
// in one byte would be.
TEST_F(GridMapLogTest, AUtf16LogIsReadAsItsOneByteTwin)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    WriteBytes(dir.File("unicode.adi"), AsUtf16(kSmallLog));
    WriteBytes(dir.File("big-end.adi"), AsUtf16(kSmallLog, true));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    const std::string twin = SavedList(map);
    const wxString summary = map->m_summary->GetLabel();
    for (const char* name : {"unicode.adi", "big-end.adi"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        OpenLog(map, dir.File(name));
        EXPECT_TRUE(log.Errors().empty()) << log.All();
        ASSERT_NE(map->LogShown(), nullptr);
        EXPECT_EQ(map->m_summary->GetLabel(), summary);
        EXPECT_EQ(SavedList(map), twin);
    }
}

// Every column as wide as what it shows, band lists whole; the user widens
// the lists by dragging the sash between them and the map.
TEST_F(GridMapLogTest, ColumnsFitWhatTheyShowAndTheSashSizesThePanel)
{
    const char* const bands[] = {"160m", "80m", "40m", "30m", "20m", "17m",
                                 "15m",  "12m", "10m", "6m",  "2m"};
    std::string log = "<EOH>\n";
    for (const char* band : bands)
        log += Record("DL1AA", band, "JO62QM", "<MY_GRIDSQUARE:4>FN31");
    WriteBytes(dir.File("bands.adi"), log);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("bands.adi"));
    TextTable* squares = map->m_squaresTable;
    ASSERT_EQ(squares->ColumnsShown(), 7u);
    ASSERT_EQ(squares->CellShown(0, 4), "160m 80m 40m 30m 20m 17m 15m 12m 10m 6m 2m");
    // The toolkit gives the columns their widths when it draws them.
    ASSERT_TRUE(WaitFor([squares] { return squares->GetColumn(6)->GetWidth() > 0; }));
    for (unsigned column = 0; column < squares->ColumnsShown(); ++column) {
        SCOPED_TRACE(squares->GetColumn(column)->GetTitle());
        const int text = std::max(squares->GetTextExtent(squares->CellShown(0, column)).x,
                                  squares->GetTextExtent(squares->GetColumn(column)->GetTitle()).x);
        EXPECT_GT(squares->GetColumn(column)->GetWidth(), text);
    }
    // The sash dragged to the left with the real pointer: the panel widens.
    wxSplitterWindow* splitter = map->m_splitter;
    const int before = squares->GetSize().x;
    const int sash = splitter->GetSashPosition();
    const wxPoint grip = splitter->ClientToScreen(
        wxPoint(sash + splitter->GetSashSize() / 2, splitter->GetClientSize().y / 2));
    ASSERT_TRUE(DragWithPointer(grip, wxPoint(-20, 0), 10)) << "the sash was not let go";
    EXPECT_LT(splitter->GetSashPosition(), sash - 150);
    EXPECT_GT(squares->GetSize().x, before + 150);
    // A wider window widens the map; the lists keep the width given them.
    const int lists = squares->GetSize().x;
    const int dragged = splitter->GetSashPosition();
    map->SetSize(map->GetSize() + wxSize(100, 0));
    EXPECT_TRUE(WaitFor([&] { return splitter->GetSashPosition() == dragged + 100; }))
        << splitter->GetSashPosition() << " after " << dragged;
    EXPECT_EQ(squares->GetSize().x, lists);
}

// Made as small as it goes, with a log shown or the Result area's list,
// every control of the map window is whole and none overlaps another: the
// legend stays off the map, Save Picture in the window.
TEST_F(GridMapLogTest, AtItsSmallestEveryControlIsWhole)
{
    WriteBytes(dir.File("june.adi"), "<EOH>\n" + Record("DL1AA", "2m", "JO62QM", ""));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log ? "a log" : "the Result area's list");
        if (log)
            OpenLog(map, dir.File("june.adi"));
        map->SetSize(wxSize(100, 60));
        map->Layout();
        Settle();
        EXPECT_EQ(map->GetSize(), map->GetMinSize());
        EXPECT_EQ(CutOrOverlapping(map), std::vector<wxString>{});
        map->SetSize(map->GetMinSize() + wxSize(200, 100));
        Settle();
    }
}

// The placeholders for a place unknown are told of among the contacts
// without a locator where those are the whole log's: a band or the
// confirmed ones alone have contacts of their own without one.
TEST_F(GridMapLogTest, ThePlaceholdersAreToldOfWithTheWholeLogsContactsWithoutALocator)
{
    WriteBytes(dir.File("log.adi"),
               "<EOH>\n" + Record("W1AA", "2m", "FN42", "<QSL_RCVD:1>Y") +
                   Record("OT70", "6m", "JJ00aa", "<LAT:11>S000 00.000<LON:11>W000 00.000") +
                   Record("W1BB", "6m", ""));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith(
        "3 contacts, 1 distinct square in 1 field; 2 contacts have no locator (1 of them QRZ's "
        "JJ00aa for a place unknown)"))
        << map->m_summary->GetLabel();
    Choose(map->m_band, "2m");
    EXPECT_FALSE(map->m_summary->GetLabel().Contains("JJ00aa")) << map->m_summary->GetLabel();
    Choose(map->m_band, "All bands");
    Choose(map->m_which, 1); // confirmed
    EXPECT_FALSE(map->m_summary->GetLabel().Contains("JJ00aa")) << map->m_summary->GetLabel();
}

// Where each control of the window stands, and whether it shows: those of
// its panels, which a layout places.
void CollectPlaces(wxWindow* parent, std::vector<wxString>& places)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsTopLevel())
            continue;
        const wxRect at = child->GetRect();
        places.push_back(wxString::Format(
            "%s \"%s\" %s at %d,%d %dx%d", child->GetClassInfo()->GetClassName(), child->GetLabel(),
            child->IsShown() ? "shown" : "hidden", at.x, at.y, at.width, at.height));
        if (dynamic_cast<wxPanel*>(child) || dynamic_cast<wxSplitterWindow*>(child))
            CollectPlaces(child, places);
    }
}

// After each change of what the window shows, every control stands where
// laying them all out anew puts it: one shown or hidden with a log or the
// Result area's list, words that grow or shrink, as well as a change of
// band that moves nothing, and is not laid out.
TEST_F(GridMapLogTest, AfterEachChangeEveryControlStandsWhereALayoutPutsIt)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const auto expectLaidOut = [map](const char* after) {
        SCOPED_TRACE(after);
        Settle();
        std::vector<wxString> shown;
        CollectPlaces(map, shown);
        map->Layout();
        map->m_summary->GetParent()->Layout();
        map->m_squaresTable->GetParent()->Layout();
        Settle();
        std::vector<wxString> laidOut;
        CollectPlaces(map, laidOut);
        EXPECT_EQ(shown, laidOut);
    };
    expectLaidOut("the Result area's list");
    OpenLog(map, dir.File("log.adi"));
    expectLaidOut("a log opened");
    ASSERT_EQ(map->m_squaresTable->CellShown(2, 0), "JO62");
    ClickRow(map->m_squaresTable, 2);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in JO62");
    expectLaidOut("a square chosen");
    Choose(map->m_band, "2m"); // JO62 was worked on 20m only
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in JO62: none of those chosen");
    expectLaidOut("a band in which the square has no contacts");
    Choose(map->m_band, "6m");
    expectLaidOut("another band");
    Choose(map->m_which, 1);
    expectLaidOut("the confirmed ones");
    Choose(map->m_band, "All bands");
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in JO62");
    expectLaidOut("all bands again");
    Click(map->m_resultArea);
    ASSERT_TRUE(WaitFor([map] { return map->LogShown() == nullptr && map->IsUpToDate(); }));
    expectLaidOut("back to the Result area's list");
    OpenLog(map, dir.File("log.adi"));
    expectLaidOut("the log opened again");
}

// Each access key is one control's in each window, whatever the map shows,
// and acts: Alt and the letter presses the button.
TEST_F(GridMapLogTest, EveryAccessKeyIsOneOfItsOwnAndActs)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    EXPECT_EQ(AccessKeyClashes(frame.Get()), std::vector<wxString>{});
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(AccessKeyClashes(map), std::vector<wxString>{}) << "showing the Result area";
    OpenLog(map, dir.File("log.adi"));
    EXPECT_EQ(AccessKeyClashes(map), std::vector<wxString>{}) << "showing a log";
    AimAt(map->m_canvas);
    for (const auto& [key, button] : {std::pair<char, wxButton*>{'d', map->m_addLog},
                                      {'i', map->m_saveList},
                                      {'l', map->m_openLog}}) {
        SCOPED_TRACE(button->GetLabel());
        bool asked = false;
        AnswerFileDialog(
            [key = key, &asked] {
                wxUIActionSimulator user;
                user.Char(key, wxMOD_ALT);
                // GTK shows a button pressed for a moment before it acts.
                WaitFor([&asked] { return asked; }, 2);
            },
            dir.File("log.adi"), [&asked](wxFileDialog&) { asked = true; });
        EXPECT_TRUE(asked) << "Alt+" << key << " opened no file dialog";
    }
    // A label's key gives the keyboard to what it labels.
    for (const auto& [key, control] :
         {std::pair<char, wxWindow*>{'h', map->m_home}, {'o', map->m_order}, {'b', map->m_band}}) {
        SCOPED_TRACE(key);
        AimAt(map->m_canvas);
        wxUIActionSimulator user;
        user.Char(key, wxMOD_ALT);
        EXPECT_TRUE(WaitFor([control = control] { return HasKeyboard(control); }, 2))
            << "Alt+" << key << " did not give " << control->GetName() << " the keyboard";
    }
}

// Real logs that nobody here wrote: the list of worked squares, worked and
// confirmed, is what tests/data/derive_expected.py reads in them on its own.
TEST_F(GridMapLogTest, RealLogsListTheSquaresTheirContactsName)
{
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const char* name : {"qrz.adi", "2020-arrl-june-vhf.cabrillo.txt"}) {
        SCOPED_TRACE(name);
        OpenLog(map, DataFile(name));
        // The squares alone, as the list's expectations have them.
        map->m_home->SetValue("");
        Choose(map->m_which, 0);
        EXPECT_EQ(SavedList(map),
                  ReadBytes(DataFile(std::string("expected/") + name + ".map.worked.csv")));
        Choose(map->m_which, 1);
        EXPECT_EQ(SavedList(map),
                  ReadBytes(DataFile(std::string("expected/") + name + ".map.confirmed.csv")));
    }
}

// A station's log of `records`, its call in each record.
std::string StationLog(const std::string& station, const std::vector<std::string>& records)
{
    std::string log = "<EOH>\n";
    for (const std::string& record : records) {
        log += "<STATION_CALLSIGN:" + std::to_string(station.size()) + ">" + station + record;
    }
    return log;
}

// Answers the dialog of the logs shown: removes the log of row `row`.
class RemovesLog : public wxExpectModalBase<LogsDialog, RemovesLog>
{
public:
    explicit RemovesLog(long row) : m_row(row) {}

protected:
    int OnInvoked(LogsDialog* dialog) const override
    {
        for (wxWindow* child : dialog->GetChildren()) {
            if (auto* table = dynamic_cast<TextTable*>(child))
                table->SelectRow(static_cast<std::size_t>(m_row));
        }
        wxCommandEvent remove(wxEVT_BUTTON, wxID_REMOVE);
        remove.SetEventObject(dialog->FindWindow(wxID_REMOVE));
        dialog->FindWindow(wxID_REMOVE)->GetEventHandler()->ProcessEvent(remove);
        return wxID_OK;
    }

private:
    long m_row;
};

// The logs shown stay when the window closes and come back at the next
// start, read again; one removed from their list leaves the others' counts.
TEST_F(GridMapLogTest, TheLogsShownAreKeptAndOneCanBeRemoved)
{
    OpenSettingsFile(dir.File("settings.conf"));
    WriteBytes(dir.File("a.adi"),
               StationLog("K1AAA", {Record("W1AW", "2m", "FN31"), Record("K2BB", "2m", "FN20")}));
    WriteBytes(dir.File("b.adi"), StationLog("K1AAA", {Record("N3CC", "6m", "FM19")}));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("a.adi"));
    AddLog(map, dir.File("b.adi"));
    ASSERT_EQ(map->LogShown()->Contacts(), 3u);
    const auto shows = [](MapProbe* shown, std::vector<std::string> files) {
        return WaitFor([shown, files] {
            return shown->IsUpToDate() && shown->LogShown() &&
                   shown->LogShown()->Log().files == files;
        });
    };

    // Closed (Escape) and opened again.
    AimAt(map->m_canvas);
    wxUIActionSimulator user;
    user.Char(WXK_ESCAPE);
    ASSERT_TRUE(WaitFor([this] { return MapProbe::Of(frame.Get()) == nullptr; }));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(shows(map, {"a.adi", "b.adi"})) << "not shown again after the window closed";
    EXPECT_EQ(map->LogShown()->Contacts(), 3u);

    // The next start: one of them changed meanwhile, which is said.
    map->Close();
    Settle();
    CloseSettingsStore();
    WriteBytes(dir.File("b.adi"),
               StationLog("K1AAA", {Record("N3CC", "6m", "FM19"), Record("N4DD", "6m", "EM95")}));
    // (Written later than it was: a file system may keep whole seconds.)
    const wxDateTime later = wxDateTime::Now() + wxTimeSpan::Hours(1);
    wxFileName(dir.File("b.adi")).SetTimes(nullptr, &later, nullptr);
    OpenSettingsFile(dir.File("settings.conf"));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(shows(map, {"a.adi", "b.adi"})) << "not shown again at the next start";
    EXPECT_EQ(map->LogShown()->Contacts(), 4u);
    EXPECT_TRUE(map->GetStatusBar()->GetStatusText().Contains(
        "\"b.adi\" has changed since and is read as it is now"))
        << map->GetStatusBar()->GetStatusText();

    // Removed from the list of the logs shown: the other's counts alone.
    {
        const RemovesLog removes(0);
        wxTestingModalHook hook;
        hook.AddExpectation(removes);
        Click(map->m_logs);
        ASSERT_TRUE(shows(map, {"b.adi"}));
    }
    EXPECT_EQ(map->LogShown()->Contacts(), 2u);
    EXPECT_EQ(map->m_summary->GetLabel().BeforeFirst(';'),
              "2 contacts, 2 distinct squares in 2 fields");

    // A log gone by the next start is said so.
    map->Close();
    Settle();
    wxRemoveFile(dir.File("b.adi"));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    EXPECT_EQ(map->LogShown(), nullptr);
    EXPECT_TRUE(map->GetStatusBar()->GetStatusText().Contains("\"b.adi\" is gone"))
        << map->GetStatusBar()->GetStatusText();
    CloseSettingsStore();
}

// Another station's log joins those shown only when the user says so; a
// log of the same station worked portable joins without a word.
TEST_F(GridMapLogTest, AnotherStationsLogIsAddedOnlyWhenTheUserSaysSo)
{
    WriteBytes(dir.File("gw0poa.adi"),
               StationLog("GW0POA", {Record("W1AW", "2m", "FN31"), Record("K2BB", "2m", "FN20")}));
    WriteBytes(dir.File("portable.adi"), StationLog("GW0POA/P", {Record("N3CC", "6m", "FM19")}));
    WriteBytes(dir.File("r3lo.adi"), StationLog("R3LO", {Record("UA3AA", "2m", "KO85")}));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("gw0poa.adi"));
    AddLog(map, dir.File("portable.adi"));
    EXPECT_EQ(map->LogShown()->Log().files.size(), 2u);
    for (const int answer : {wxID_NO, wxID_YES}) {
        wxString asked;
        const ExpectMessage question(asked, answer);
        wxTestingModalHook hook;
        hook.AddExpectation(question);
        AddLog(map, dir.File("r3lo.adi"));
        EXPECT_TRUE(asked.Contains("\"r3lo.adi\" is a log of R3LO, and the logs shown are of "
                                   "GW0POA. Add it to them all the same?"))
            << asked;
        if (answer == wxID_NO) {
            EXPECT_EQ(map->LogShown()->Log().files.size(), 2u);
            EXPECT_TRUE(map->GetStatusBar()->GetStatusText().Contains(
                "\"" + dir.File("r3lo.adi") + "\" was not added: it is another station's log"));
        }
    }
    EXPECT_EQ(map->LogShown()->Log().files.size(), 3u);
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("3 logs of GW0POA and R3LO: 4 contacts"))
        << map->m_summary->GetLabel();
}

} // namespace
