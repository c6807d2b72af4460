// What the map window shows, as its model holds it, without a window: the
// Result area's list or a log, the choices, the square chosen, the home,
// the rows of the lists and the words of the summary, and which parts each
// change touches.
#include <gtest/gtest.h>

#include <string>

#include "map/GridTally.h"
#include "map/MapModel.h"
#include "support/LogFixtures.h"

namespace {

using quorlan::GridMapModel;

using testing_support::kSmallLog;

std::shared_ptr<quorlan::LogTally> LogShown(const std::string& bytes = kSmallLog)
{
    return std::make_shared<quorlan::LogTally>(
        quorlan::MergedLogs({quorlan::ReadContactLog(bytes)}, {"log.adi"}));
}

std::string Rows(const quorlan::ListOfRows& list)
{
    std::string rows;
    for (std::size_t row = 0; row < list.RowCount(); ++row) {
        for (std::size_t column = 0; column < list.Columns().size(); ++column)
            rows += (column ? " " : "") + list.CellAt(row, column).Shown();
        rows += "\n";
    }
    return rows;
}

// The Result area's list: its summary counts with the thousands separated,
// and a list is shown with its locators' columns.
TEST(MapModelTest, TheResultAreasListIsSummedUpInGroupedFigures)
{
    GridMapModel model("");
    std::string list;
    for (int n = 0; n < 1234; ++n)
        list += "JO" + std::to_string(10 + n % 90) + "\n";
    list += "not one\n";
    const unsigned parts =
        model.ShowListCount(quorlan::ContentOfList(quorlan::TallyLocators(list)));
    EXPECT_EQ(parts & quorlan::kSummaryPart, quorlan::kSummaryPart);
    EXPECT_EQ(model.Summary(), "1,234 locators, 90 distinct squares in 1 field; 1 line is not a "
                               "locator and is skipped");
    EXPECT_TRUE(model.HasLeftOut());
    EXPECT_EQ(model.Title(), "Grid Map");
    EXPECT_EQ(model.Squares().Columns().size(), 3u);
    EXPECT_EQ(model.Squares().CellAt(0, 0).Shown(), "JO10");
    EXPECT_EQ(model.Fields().CellAt(0, 2).Shown(), "1,234");
}

// An EDI log whose header is misspelt is read all the same, and the
// summary says so, naming its file where it is one of several; the
// duplicates the contest log marks are told too.
TEST(MapModelTest, AMisspeltEdiHeaderIsToldWithTheDuplicatesLeftOut)
{
    const std::string edi = "[REGITEST;1]\nPWWLo=JO70FD\nPBand=144 MHz\n[QSORecords;3]\n"
                            "240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;284;;N;;\n"
                            "240601;1410;OE3XYZ;2;599;002;599;014;;JN88DG;211;;N;;\n"
                            "240601;1420;DL1ABC;1;59;003;59;002;;JO62QM;284;;;;D\n";
    GridMapModel model("");
    model.ShowLogs(LogShown(edi), false, "");
    EXPECT_EQ(model.Summary().substr(0, model.Summary().find("; farthest")),
              "2 contacts, 2 distinct squares in 2 fields; 1 duplicate the contest log marks is "
              "left out; the EDI header \"[REGITEST;1]\" is misspelt: read as [REG1TEST;1]");
    // Joined with others, one of which has a placeholder: each told.
    const std::string placeholder = "<EOH><CALL:5>M6PMA<BAND:2>2m<GRIDSQUARE:6>AA00aa<EOR>\n";
    model.ShowLogs(std::make_shared<quorlan::LogTally>(quorlan::MergedLogs(
                       {quorlan::ReadContactLog(kSmallLog), quorlan::ReadContactLog(edi),
                        quorlan::ReadContactLog(placeholder)},
                       {"log.adi", "contest.edi", "rover.adi"})),
                   false, "");
    for (const char* told :
         {"the EDI header of contest.edi, \"[REGITEST;1]\", is misspelt: read as [REG1TEST;1]",
          "2 contacts have no locator (1 of them AA00 for a place unknown)"})
        EXPECT_NE(model.Summary().find(told), std::string::npos) << model.Summary();
}

// A log: its categories to choose from, its summary, the lists following
// the band and worked or confirmed; the square chosen stays chosen as they
// change, said to have none of the contacts chosen where it has none.
TEST(MapModelTest, ALogIsShownByChoiceAndTheSquareChosenStays)
{
    GridMapModel model("");
    const unsigned parts = model.ShowLogs(LogShown(), false, "FN31PR");
    EXPECT_EQ(parts & quorlan::kModePart, quorlan::kModePart);
    EXPECT_EQ(parts & quorlan::kHomeFieldPart, quorlan::kHomeFieldPart);
    EXPECT_EQ(model.Title(), "Grid Map \xE2\x80\x94 log.adi");
    EXPECT_EQ(model.CategoryEntries(), (std::vector<std::string>{"All bands", "20m", "6m", "2m"}));
    EXPECT_EQ(model.Summary().substr(0, 73),
              "6 contacts, 3 distinct squares in 2 fields; 1 contact has no locator; far");
    EXPECT_EQ(model.ContactsLabel(), "Con&tacts in the square chosen: choose one");

    EXPECT_EQ(model.ChooseSquare(quorlan::SquareNumber("JO62")), unsigned{quorlan::kContactsPart});
    EXPECT_EQ(model.ChosenRow(), 2);
    EXPECT_EQ(model.ContactsLabel(), "Con&tacts in JO62");
    EXPECT_EQ(Rows(model.SquareContacts()), "DL1FF 2024-06-06 20m FT8 FN31PR JO62QM 6,227 LoTW \n");

    model.ChooseCategory(3); // 2m: JO62 was worked on 20m alone
    EXPECT_EQ(model.ChosenSquare(), quorlan::SquareNumber("JO62"));
    EXPECT_EQ(model.ChosenRow(), -1);
    EXPECT_EQ(model.ContactsLabel(), "Con&tacts in JO62: none of those chosen");
    EXPECT_EQ(Rows(model.Squares()),
              "FN42 2 1 1 2m 165 58\xC2\xB0\nFN43 1 0 0 2m 241 35\xC2\xB0\n");
    EXPECT_EQ(Rows(model.Progress()), "VUCC 2m 1 100 99 2 \n");

    model.ChooseCategory(0);
    model.ChooseContacts(1);
    EXPECT_EQ(model.ChosenRow(), 1) << "FN43 has no confirmed contact";
    EXPECT_EQ(Rows(model.Squares()).substr(0, 15), "FN42 2 2 2 6m 2");
    EXPECT_EQ(model.ContactsLeftOut().size(), 0u) << "the one without a locator is unconfirmed";
}

// The home typed: half a locator leaves the home as it was, a whole one
// takes its place and brings the distances; an empty field takes them
// away. Back to the Result area, the last home typed is home again.
TEST(MapModelTest, AHomeTypedIsTakenOnlyWhenItIsALocator)
{
    GridMapModel model("jo62qm");
    EXPECT_EQ(model.Home(), "JO62QM");
    model.ShowLogs(LogShown(), false, "FN31PR");
    EXPECT_EQ(model.Home(), "FN31PR");
    unsigned changed = 0;
    EXPECT_EQ(model.TypeHome("fn3", changed), GridMapModel::HomeTyped::NoLocator);
    EXPECT_EQ(changed, 0u);
    EXPECT_EQ(model.Home(), "FN31PR");
    EXPECT_EQ(model.TypeHome(" fn20 ", changed), GridMapModel::HomeTyped::Taken);
    EXPECT_NE(changed & quorlan::kHomePart, 0u);
    EXPECT_EQ(model.Home(), "FN20");
    EXPECT_EQ(model.Squares().Columns().size(), 7u);
    EXPECT_EQ(model.TypeHome("", changed), GridMapModel::HomeTyped::Taken);
    EXPECT_EQ(model.Squares().Columns().size(), 5u) << "distances without a home";
    // Each contact is still measured from where it was made, unless every
    // one is to be measured from a home there is none of.
    EXPECT_NE(model.Summary().find("farthest"), std::string::npos);
    model.MeasureEveryContactFromHome(true);
    EXPECT_EQ(model.Summary().find("farthest"), std::string::npos);
    model.MeasureEveryContactFromHome(false);
    model.TypeHome("KN05", changed);
    const unsigned parts = model.ShowResultArea();
    EXPECT_NE(parts & quorlan::kHomeFieldPart, 0u);
    EXPECT_EQ(model.Home(), "KN05");
    EXPECT_FALSE(model.ShowsLogs());
    EXPECT_EQ(model.CategoryEntries(), std::vector<std::string>{"All bands"});
}

// Logs joined to those shown keep the band chosen and the home; opened in
// their place, they start again from all bands, worked.
TEST(MapModelTest, LogsJoinedKeepTheChoiceAndLogsOpenedStartAgain)
{
    GridMapModel model("");
    model.ShowLogs(LogShown(), false, "FN31PR");
    model.ChooseCategory(2); // 6m
    model.ChooseContacts(1);
    unsigned changed = 0;
    model.TypeHome("FN20", changed);
    const unsigned joined = model.ShowLogs(LogShown(), true, "ignored");
    EXPECT_EQ(joined & quorlan::kHomeFieldPart, 0u);
    EXPECT_EQ(model.CategoryEntries()[model.CategoryEntry()], "6m");
    EXPECT_EQ(model.ContactsEntry(), 1u);
    EXPECT_EQ(model.Home(), "FN20");
    model.ShowLogs(LogShown(), false, "EM10");
    EXPECT_EQ(model.CategoryEntry(), 0u);
    EXPECT_EQ(model.ContactsEntry(), 0u);
    EXPECT_EQ(model.Home(), "EM10");
}

// Copies of contacts joined: those logged again counted once, and those
// naming other squares in two logs told in the summary, their locators
// beside the contact's in the list of the square chosen.
TEST(MapModelTest, CopiesThatNameOtherSquaresAreToldAndListed)
{
    const std::string wsjtx = "<PROGRAMID:6>WSJT-X<EOH>\n"
                              "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:6>024845<BAND:3>40m"
                              "<MODE:3>FT8<GRIDSQUARE:4>LN14<EOR>\n"
                              "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:6>024945<BAND:3>40m"
                              "<MODE:3>FT8<EOR>\n";
    const std::string logger = "<EOH>\n<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:4>0249"
                               "<BAND:3>40m<MODE:3>FT8<GRIDSQUARE:6>KO85SS<EOR>\n";
    GridMapModel model("");
    model.ShowLogs(LogShown(wsjtx), false, "");
    EXPECT_EQ(model.Summary().substr(0, model.Summary().find("; farthest")),
              "1 contact, 1 distinct square in 1 field; 1 contact logged again within two "
              "minutes counts once");
    model.ChooseSquare(quorlan::SquareNumber("LN14"));
    EXPECT_EQ(model.SquareContacts().RowCount(), 1u);
    EXPECT_EQ(model.SquareContacts().Columns().size(), 9u) << "no copies name other squares";
    model.ShowLogs(std::make_shared<quorlan::LogTally>(quorlan::MergedLogs(
                       {quorlan::ReadContactLog(wsjtx), quorlan::ReadContactLog(logger)},
                       {"wsjtx_log.adi", "n1mm.adi"})),
                   true, "");
    EXPECT_NE(model.Summary().find("; 1 contact in more than one log counts once; 1 contact "
                                   "logged again within two minutes counts once; 1 contact names "
                                   "different squares in two logs"),
              std::string::npos)
        << model.Summary();
    // (The square chosen stays chosen as a log is added.)
    const quorlan::SquareContactsList& list = model.SquareContacts();
    ASSERT_EQ(list.RowCount(), 1u);
    ASSERT_EQ(list.Columns().size(), 10u);
    EXPECT_EQ(list.Columns().back().heading, "Other copies");
    EXPECT_EQ(list.CellAt(0, 9).Shown(), "KO85SS in n1mm.adi, line 2");
    EXPECT_EQ(list.CellAt(0, 8).Shown(), "wsjtx_log.adi");
}

} // namespace
