// The awards by their rules: each step of an award's endorsements, which
// contacts earn credit and which confirmations count, the squares the 48
// states' awards ask for, the 200 km rule, and what a log made for the
// purpose adds up to for each award, in the summary, the lists of what is
// needed and of what earns nothing, and the award list a card checker
// reads.
#include <gtest/gtest.h>

#include <cstdio>

#include <map>
#include <string>

#include "map/Awards.h"
#include "map/MapModel.h"
#include "map/MapSummary.h"
#include "support/AwardLog.h"

namespace {

using quorlan::Award;
using quorlan::NoCredit;

const Award& AwardNamed(const std::string& title)
{
    for (const Award& award : quorlan::Awards()) {
        if (award.Title() == title)
            return award;
    }
    ADD_FAILURE() << "no award " << title;
    return quorlan::Awards().front();
}

// What the next step asks for, from each count of confirmed squares: VUCC's
// first award, then its endorsements in steps of 25, 10 or 5 by band; the
// 48 states' awards all 488 at once.
TEST(AwardsTest, EachStepFollowsTheLastByTheAwardsEndorsements)
{
    const struct
    {
        const char* award;
        std::uint32_t confirmed;
        std::uint32_t next;
    } cases[] = {
        {"VUCC 2m", 0, 100},          {"VUCC 2m", 99, 100},
        {"VUCC 2m", 100, 125},        {"VUCC 2m", 118, 125},
        {"VUCC 2m", 125, 150},        {"VUCC 6m", 249, 250},
        {"VUCC Satellite", 100, 125}, {"VUCC 1.25m", 50, 60},
        {"VUCC 70cm", 65, 70},        {"VUCC 33cm", 25, 30},
        {"VUCC 23cm", 24, 25},        {"VUCC 13cm", 10, 15},
        {"VUCC 3cm", 4, 5},           {"VUCC 3cm", 5, 10},
        {"FFMA", 487, 488},           {"FFMA", 488, 0},
        {"GridMaster", 0, 488},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.award) + " at " + std::to_string(c.confirmed));
        EXPECT_EQ(AwardNamed(c.award).NextStep(c.confirmed), c.next);
    }
}

// The squares of the 48 contiguous states, field by field as ARRL counts
// them.
TEST(AwardsTest, TheAwardSquaresAreTheFortyEightStatesByARRLsCount)
{
    EXPECT_EQ(quorlan::AwardSquareCount(), 488u);
    std::map<std::string, int> byField;
    const std::vector<bool>& squares = quorlan::AwardSquares();
    for (std::uint32_t square = 0; square < squares.size(); ++square) {
        if (squares[square])
            ++byField[quorlan::SquareLocator(square).substr(0, 2)];
    }
    EXPECT_EQ(byField, (std::map<std::string, int>{{"CM", 12},
                                                   {"CN", 27},
                                                   {"DL", 5},
                                                   {"DM", 90},
                                                   {"DN", 90},
                                                   {"EL", 27},
                                                   {"EM", 100},
                                                   {"EN", 80},
                                                   {"FM", 20},
                                                   {"FN", 37}}));
}

// Which contacts earn credit, award by award: VUCC and FFMA from 1983, none
// relayed, crossband (but through a satellite) or with an aeronautical
// mobile; GridMaster refuses none of these.
TEST(AwardsTest, EachAwardRefusesTheContactsItsRulesRefuse)
{
    const auto contact = [](std::uint32_t date, bool relayed, bool crossband, bool satellite) {
        quorlan::Contact c;
        c.date = date;
        c.relayed = relayed;
        c.crossband = crossband;
        c.satellite = satellite;
        return c;
    };
    const struct
    {
        const char* what;
        quorlan::Contact contact;
        const char* call;
        NoCredit vucc;
        NoCredit gridMaster;
    } cases[] = {
        {"the last day of 1982", contact(19821231, false, false, false), "W1AW", NoCredit::TooEarly,
         NoCredit::None},
        {"the first day of 1983", contact(19830101, false, false, false), "W1AW", NoCredit::None,
         NoCredit::None},
        {"no date", contact(0, false, false, false), "W1AW", NoCredit::None, NoCredit::None},
        {"through a repeater", contact(20200101, true, false, false), "W1AW", NoCredit::Relayed,
         NoCredit::None},
        {"crossband", contact(20200101, false, true, false), "W1AW", NoCredit::Crossband,
         NoCredit::None},
        {"crossband through a satellite", contact(20200101, false, true, true), "W1AW",
         NoCredit::None, NoCredit::None},
        {"an aeronautical mobile", contact(20200101, false, false, false), "n1abc/am",
         NoCredit::Aeronautical, NoCredit::None},
        {"a maritime mobile", contact(20200101, false, false, false), "N1ABC/MM", NoCredit::None,
         NoCredit::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AwardNamed("VUCC 2m").NoCreditOf(c.contact, c.call), c.vucc);
        EXPECT_EQ(AwardNamed("FFMA").NoCreditOf(c.contact, c.call), c.vucc);
        EXPECT_EQ(AwardNamed("GridMaster").NoCreditOf(c.contact, c.call), c.gridMaster);
    }
}

std::shared_ptr<quorlan::LogTally> AwardLogTally()
{
    return std::make_shared<quorlan::LogTally>(quorlan::MergedLogs(
        {quorlan::ReadContactLog(testing_support::MakeAwardLog().adif)}, {"award.adi"}));
}

const quorlan::AwardProgress& ProgressOf(const quorlan::LogTally& tally, const std::string& title)
{
    for (const quorlan::AwardProgress& progress : tally.Progress()) {
        if (progress.award->Title() == title)
            return progress;
    }
    ADD_FAILURE() << "no progress towards " << title;
    return tally.Progress().front();
}

// The log made for the purpose adds up to what it was made of.
TEST(AwardsTest, ALogCountsTowardsEachAwardOnlyWhatEarnsCredit)
{
    const std::shared_ptr<quorlan::LogTally> tally = AwardLogTally();
    ASSERT_EQ(tally->Areas().size(), 2u);
    EXPECT_EQ(tally->Areas()[0].around.View().substr(0, 4), "FN31");
    EXPECT_EQ(tally->Areas()[1].around.View(), "DM79");
    EXPECT_EQ(tally->Areas()[1].contacts, 40u);

    const quorlan::AwardProgress& vucc2m = ProgressOf(*tally, "VUCC 2m");
    EXPECT_EQ(vucc2m.confirmed, 118u);
    EXPECT_EQ(vucc2m.worked, 131u);
    EXPECT_EQ(vucc2m.unaccepted, 3u) << "confirmed by eQSL alone";
    const auto notCounted = [&vucc2m](NoCredit cause) {
        return vucc2m.notCounted[static_cast<std::size_t>(cause)];
    };
    EXPECT_EQ(notCounted(NoCredit::TooEarly), 9u);
    EXPECT_EQ(notCounted(NoCredit::Relayed), 3u);
    EXPECT_EQ(notCounted(NoCredit::Crossband), 2u);
    EXPECT_EQ(notCounted(NoCredit::Aeronautical), 1u);
    EXPECT_EQ(notCounted(NoCredit::OtherArea), 40u);

    const quorlan::AwardProgress& ffma = ProgressOf(*tally, "FFMA");
    EXPECT_EQ(ffma.confirmed, 212u);
    EXPECT_EQ(ffma.worked, 301u);
    EXPECT_EQ(ffma.neverWorked, 187u);
    EXPECT_EQ(quorlan::ProgressText(ffma),
              "FFMA: 212 of 488 confirmed, 301 worked, 187 never worked");
    // VUCC counts JO62 too, which is none of the 48 states' squares.
    const quorlan::AwardProgress& vucc6m = ProgressOf(*tally, "VUCC 6m");
    EXPECT_EQ(quorlan::ProgressText(vucc6m),
              "VUCC 6m: 213 confirmed, next 225: 12 to go (302 worked)");

    // Counted from the other area, what the first gave counts nothing.
    tally->CountFromArea(1);
    const quorlan::AwardProgress& fromDm79 = ProgressOf(*tally, "VUCC 2m");
    EXPECT_EQ(fromDm79.confirmed, 40u);
    EXPECT_EQ(fromDm79.notCounted[static_cast<std::size_t>(NoCredit::OtherArea)], 131u)
        << "the contacts from FN31PR that earn credit but for where they were made";
    EXPECT_EQ(ProgressOf(*tally, "FFMA").confirmed, 212u) << "FFMA has no 200 km rule";
}

// The window's words for an award: its progress, the contacts that earn it
// nothing by cause, the confirmations it does not accept, and the areas.
TEST(AwardsTest, TheSummaryTellsOfTheAwardAndWhatEarnsItNothing)
{
    quorlan::GridMapModel model("");
    model.ShowLogs(AwardLogTally(), false, "FN31PR");
    const std::vector<std::string> awards = model.AwardEntries();
    const auto vucc2m = std::find(awards.begin(), awards.end(), "VUCC 2m");
    ASSERT_NE(vucc2m, awards.end());
    model.ChooseAward(static_cast<std::size_t>(vucc2m - awards.begin()));
    EXPECT_EQ(model.CategoryEntries()[model.CategoryEntry()], "2m") << "the award chose its band";
    const std::string summary = model.Summary();
    for (const char* told :
         {"worked from 2 areas more than 200 km apart: counted from around FN31, 448 contacts; "
          "40 contacts from around DM79 not counted for VUCC",
          "VUCC 2m: 118 confirmed, next 125: 7 to go (131 worked)",
          "55 contacts do not count for VUCC 2m: 9 before 1983, 3 through a repeater or the "
          "internet, 2 crossband, 1 with an aeronautical mobile, 40 from another area",
          "3 contacts are confirmed only by a source VUCC 2m does not accept (eQSL)"}) {
        EXPECT_NE(summary.find(told), std::string::npos) << told << "\nin " << summary;
    }

    // What is still needed on 2m: the squares worked but not confirmed,
    // and those worked by no contact that counts.
    const quorlan::NeededRows needed = model.Needed();
    std::map<quorlan::SquareNeed, std::size_t> kinds;
    for (const quorlan::NeededRow& row : needed.rows)
        ++kinds[row.need];
    EXPECT_EQ(kinds[quorlan::SquareNeed::Worked], 13u);
    EXPECT_EQ(kinds[quorlan::SquareNeed::NoCredit], 9u + 3u + 2u + 1u + 40u);
    EXPECT_EQ(kinds[quorlan::SquareNeed::Needed], 0u) << "VUCC names no squares";
    // The contacts that earn nothing, each with why.
    const quorlan::NotCountedRows notCounted = model.NotCounted();
    ASSERT_EQ(notCounted.contacts.size(), 55u);
    const quorlan::NotCountedList list(notCounted);
    EXPECT_EQ(list.CellAt(0, 4).Shown(), "before 1983");
}

// A rover's log worked from many areas: the few with most contacts are
// named and offered, the rest summed up, not listed one by one (thousands
// of them once filled the summary and held the window a minute while the
// Area choice was filled).
TEST(AwardsTest, ARoversManyAreasAreSummedUpAndTheChoiceKeepsTheLargest)
{
    std::string log;
    int minutes = 0;
    // (Five minutes apart: copies of one contact lie within two.)
    const auto contact = [&log, &minutes](const std::string& own) {
        minutes += 5;
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d", minutes / 60, minutes % 60);
        log += "<CALL:4>W1AW<QSO_DATE:8>20200101<TIME_ON:4>" + std::string(time) +
               "<BAND:2>2m<MODE:3>FT8<GRIDSQUARE:4>FN31<MY_GRIDSQUARE:4>" + own +
               "<QSL_RCVD:1>Y<EOR>\n";
    };
    // Sixty areas a field apart each, the eleventh with most contacts.
    std::vector<std::string> owns;
    for (int area = 0; area < 60; ++area)
        owns.push_back(std::string{char('C' + area % 15), char('C' + area / 15)} + "55");
    for (int again = 0; again < 4; ++again)
        contact(owns[10]);
    for (const std::string& own : owns)
        contact(own);
    quorlan::GridMapModel model("");
    model.ShowLogs(std::make_shared<quorlan::LogTally>(
                       quorlan::MergedLogs({quorlan::ReadContactLog(log)}, {"rover.adi"})),
                   false, "");
    const std::string summary = model.Summary();
    const std::string told =
        "worked from 60 areas more than 200 km apart: counted from around MC55, 5 contacts; 1 "
        "contact from around CC55 and 1 from around DC55 and 1 from around EC55 and 56 from 56 "
        "areas more not counted for VUCC";
    EXPECT_NE(summary.find(told), std::string::npos) << summary;
    const std::vector<std::string> areas = model.AreaEntries();
    ASSERT_EQ(areas.size(), quorlan::GridMapModel::kAreasListed);
    EXPECT_EQ(areas.front(), "around MC55, 5 contacts");
    // The largest, then the others as they came, the largest not again.
    EXPECT_EQ(areas.back(),
              "around " + owns[quorlan::GridMapModel::kAreasListed - 1] + ", 1 contact");
}

// The award list: each square the award credits as confirmed, by field and
// then square, with the earliest contact that confirms it and its source;
// a spreadsheet never runs a cell as a formula.
TEST(AwardsTest, TheAwardListNamesTheContactThatConfirmsEachSquare)
{
    std::string log = "<EOH>\n";
    log += testing_support::AwardRecord("W7ZZ", "6m", "DN70", "FN31", "20210101",
                                        "<LOTW_QSL_RCVD:1>Y");
    log += testing_support::AwardRecord("=SUM(A1)", "6m", "CM87", "FN31", "20200101",
                                        "<QSL_RCVD:1>Y<EQSL_QSL_RCVD:1>Y");
    log += testing_support::AwardRecord("K6AA", "6m", "CM87", "FN31", "20190101",
                                        "<LOTW_QSL_RCVD:1>Y");
    log += testing_support::AwardRecord("W1EQ", "6m", "FN42", "FN31", "20190101",
                                        "<EQSL_QSL_RCVD:1>Y");
    quorlan::GridMapModel model("");
    model.ShowLogs(std::make_shared<quorlan::LogTally>(
                       quorlan::MergedLogs({quorlan::ReadContactLog(log)}, {"six.adi"})),
                   false, "FN31");
    const std::vector<std::string> awards = model.AwardEntries();
    model.ChooseAward(
        static_cast<std::size_t>(std::find(awards.begin(), awards.end(), "FFMA") - awards.begin()));
    ASSERT_NE(model.AwardChosen(), nullptr);
    EXPECT_EQ(quorlan::CsvOf(quorlan::AwardList(model.AwardConfirmations())),
              "square,call,date,band,mode,confirmed by\r\n"
              "CM87,K6AA,2019-01-01,6m,FT8,LoTW\r\n"
              "DN70,W7ZZ,2021-01-01,6m,FT8,LoTW\r\n");
    // A later contact with a call a spreadsheet would run.
    std::string later = log;
    later.replace(later.find("20190101"), 8, "20220101");
    model.ShowLogs(std::make_shared<quorlan::LogTally>(
                       quorlan::MergedLogs({quorlan::ReadContactLog(later)}, {"six.adi"})),
                   true, "FN31");
    EXPECT_EQ(quorlan::CsvOf(quorlan::AwardList(model.AwardConfirmations())),
              "square,call,date,band,mode,confirmed by\r\n"
              "CM87,'=SUM(A1),2020-01-01,6m,FT8,card\r\n"
              "DN70,W7ZZ,2021-01-01,6m,FT8,LoTW\r\n");
}

// A real log that nobody here wrote: its progress towards FFMA is what
// tests/data/derive_expected.py reads in it on its own, by ARRL's rules.
TEST(AwardsTest, ARealLogsFfmaProgressIsWhatItsContactsEarn)
{
    using testing_support::DataFile;
    using testing_support::ReadBytes;
    const quorlan::LogTally tally(
        quorlan::ReadContactLog(ReadBytes(DataFile("k0xm-logger32.adi"))));
    EXPECT_EQ(quorlan::ProgressText(ProgressOf(tally, "FFMA")) + "\n",
              ReadBytes(DataFile("expected/k0xm-logger32.adi.ffma")));
}

} // namespace
