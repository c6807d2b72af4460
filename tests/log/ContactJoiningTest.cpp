// The copies of a contact in several logs of one station, and in one log,
// joined as one: each with its nearest in time, the most believed copy
// speaking, the same whatever the order the logs are read in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "log/ContactJoining.h"
#include "log/ContactLog.h"

namespace {

using quorlan::ContactLog;

// A WSJT-X log and a contest logger's of the same evening: WSJT-X logged
// RN6HK with the locator it decoded, and again a minute later without one;
// the logger has one copy between them, 15 s from the first, with a
// callbook's locator. UA3IHJ is in both, the same square.
const char* const kWsjtx = "<ADIF_VER:5>3.1.0<PROGRAMID:6>WSJT-X<EOH>\n"
                           "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:6>024845<BAND:3>40m"
                           "<MODE:3>FT8<GRIDSQUARE:4>LN14<EOR>\n"
                           "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:6>024945<BAND:3>40m"
                           "<MODE:3>FT8<EOR>\n"
                           "<CALL:6>UA3IHJ<QSO_DATE:8>20230105<TIME_ON:6>031015<BAND:3>12m"
                           "<MODE:3>FT8<GRIDSQUARE:4>KO67<EOR>\n";
const char* const kLogger = "Logger<PROGRAMID:4>N1MM<EOH>\n"
                            "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:6>024900<BAND:3>40m"
                            "<MODE:3>FT8<GRIDSQUARE:6>KO85SS<EOR>\n"
                            "<CALL:6>UA3IHJ<QSO_DATE:8>20230105<TIME_ON:6>031100<BAND:3>12m"
                            "<MODE:3>FT8<GRIDSQUARE:6>KO67AB<EOR>\n";

// Each contact as a line, in a fixed order: what the map shows of it.
std::vector<std::string> Lines(const ContactLog& log)
{
    std::vector<std::string> lines;
    for (const quorlan::Contact& c : log.contacts) {
        std::string line = std::string(log.CallOf(c)) + " " + quorlan::DateText(c.date) + " " +
                           quorlan::TimeText(c.time) + " " +
                           std::string(quorlan::BandName(c.band)) + " " + log.modes[c.mode];
        for (std::uint8_t g = 0; g < c.grids; ++g)
            line += " " + std::string(log.GridsOf(c)[g].View());
        line += " by" + std::to_string(c.confirmedBy) + " " + log.files[c.file] + ":" +
                std::to_string(c.line);
        const auto [from, to] = log.OtherCopiesOf(c);
        for (auto* other = from; other != to; ++other) {
            line += " / " + std::string(other->grid.View()) + " " + log.files[other->copyFile] +
                    ":" + std::to_string(other->copyLine);
        }
        if (c.ownGrid != quorlan::kNoGrid)
            line += " from " + std::string(log.grids[c.ownGrid].View());
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.push_back(
        "repeated " + std::to_string(log.repeated) + ", relogged " + std::to_string(log.relogged) +
        ", placeholders " + std::to_string(log.placeholders) + ", disagreeing " +
        std::to_string(log.Disagreeing()) + " in " + std::to_string(log.DisagreeingLogs()));
    std::string stations;
    for (const std::string& station : log.Stations())
        stations += " " + station;
    if (!stations.empty())
        lines.push_back("stations" + stations);
    return lines;
}

ContactLog Joined(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<ContactLog> logs;
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files) {
        logs.push_back(quorlan::ReadContactLog(bytes));
        names.push_back(name);
    }
    return quorlan::MergedLogs(std::move(logs), std::move(names));
}

TEST(ContactJoiningTest, EachCopyJoinsItsNearestAndTheDecodedLocatorSpeaks)
{
    const ContactLog wsjtxFirst = Joined({{"wsjtx.adi", kWsjtx}, {"n1mm.adi", kLogger}});
    const ContactLog loggerFirst = Joined({{"n1mm.adi", kLogger}, {"wsjtx.adi", kWsjtx}});
    EXPECT_EQ(Lines(wsjtxFirst), Lines(loggerFirst));
    EXPECT_EQ(Lines(wsjtxFirst),
              (std::vector<std::string>{
                  "RN6HK 2023-01-05 02:48 40m FT8 LN14 by0 wsjtx.adi:2 / KO85SS n1mm.adi:2",
                  "UA3IHJ 2023-01-05 03:10 12m FT8 KO67 by0 wsjtx.adi:4",
                  "repeated 2, relogged 1, placeholders 0, disagreeing 1 in 2",
              }));
}

// Where a copy is confirmed, the square it confirms is the contact's: a
// record of LoTW first, then a card; any copy's confirmation counts.
TEST(ContactJoiningTest, AConfirmationsLocatorSpeaksFirst)
{
    const std::string lotw = "ARRL Logbook of the World Status Report\n<EOH>\n"
                             "<CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:4>0248<BAND:3>40M"
                             "<MODE:3>FT8<GRIDSQUARE:4>LN15<LOTW_QSL_RCVD:1>Y<EOR>\n";
    const std::string card = "<EOH><CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:4>0249<BAND:3>40m"
                             "<MODE:3>FT8<GRIDSQUARE:4>LN16<QSL_RCVD:1>Y<EOR>\n";
    const std::string eqsl = "<EOH><CALL:5>RN6HK<QSO_DATE:8>20230105<TIME_ON:4>0249<BAND:3>40m"
                             "<MODE:3>FT8<GRIDSQUARE:4>LN17<EQSL_QSL_RCVD:1>Y<EOR>\n";
    const ContactLog all =
        Joined({{"wsjtx.adi", kWsjtx}, {"card.adi", card}, {"lotw.adi", lotw}, {"eqsl.adi", eqsl}});
    const std::vector<std::string> lines = Lines(all);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "RN6HK 2023-01-05 02:48 40m FT8 LN15 by7 lotw.adi:3"
                        " / LN16 card.adi:1 / LN17 eqsl.adi:1 / LN14 wsjtx.adi:2");
    EXPECT_EQ(Lines(Joined({{"wsjtx.adi", kWsjtx}, {"card.adi", card}}))[0],
              "RN6HK 2023-01-05 02:49 40m FT8 LN16 by2 card.adi:1 / LN14 wsjtx.adi:2");
}

// Copies of one file never join each other across files, and every two
// copies of a contact lie within two minutes: three starts 110 s apart in
// three files are two contacts, not one.
TEST(ContactJoiningTest, CopiesJoinOnlyWithinTwoMinutesOfEachOther)
{
    const auto at = [](const char* time, const char* grid) {
        return std::string("<EOH><CALL:4>K1AB<QSO_DATE:8>20240601<TIME_ON:6>") + time +
               "<BAND:2>6m<MODE:3>FT8<GRIDSQUARE:4>" + grid + "<EOR>\n";
    };
    const ContactLog chain = Joined({{"a.adi", at("120000", "FN42")},
                                     {"b.adi", at("120150", "FN42")},
                                     {"c.adi", at("120340", "FN42")}});
    EXPECT_EQ(chain.contacts.size(), 2u);
    EXPECT_EQ(chain.repeated, 1u);
    // A copy between two contacts of another file, nearer the later one,
    // joins that.
    const ContactLog between =
        Joined({{"a.adi", at("120000", "FN42") + at("120300", "FN43").substr(5)},
                {"b.adi", "<EOH><CALL:4>K1AB<QSO_DATE:8>20240601<TIME_ON:6>120200<BAND:2>6m"
                          "<MODE:3>FT8<QSL_RCVD:1>Y<EOR>\n"}});
    EXPECT_EQ(Lines(between), (std::vector<std::string>{
                                  "K1AB 2024-06-01 12:00 6m FT8 FN42 by0 a.adi:1",
                                  "K1AB 2024-06-01 12:03 6m FT8 FN43 by2 a.adi:2",
                                  "repeated 1, relogged 0, placeholders 0, disagreeing 0 in 0",
                              }));
    // A contact with no date is told by nothing: never joined.
    const ContactLog undated = Joined({{"a.adi", "<EOH><CALL:4>K1AB<BAND:2>6m<MODE:3>FT8<EOR>"},
                                       {"b.adi", "<EOH><CALL:4>K1AB<BAND:2>6m<MODE:3>FT8<EOR>"}});
    EXPECT_EQ(undated.contacts.size(), 2u);
    // Another band or mode, or another call, is another contact.
    const ContactLog others = Joined(
        {{"a.adi", at("120000", "FN42")},
         {"b.adi", "<EOH><CALL:4>K1AB<QSO_DATE:8>20240601<TIME_ON:4>1200<BAND:2>2m<MODE:3>FT8"
                   "<EOR><CALL:4>K1AB<QSO_DATE:8>20240601<TIME_ON:4>1200<BAND:2>6m<MODE:2>CW<EOR>"
                   "<CALL:4>K1AC<QSO_DATE:8>20240601<TIME_ON:4>1200<BAND:2>6m<MODE:3>FT8<EOR>"}});
    EXPECT_EQ(others.contacts.size(), 4u);
}

// A rover on a grid corner works a station once from each square, and is
// worked once in each, a minute apart: each of those is a contact of its
// own, in one log and in two.
TEST(ContactJoiningTest, ARoversContactsAcrossAGridLineStayApart)
{
    const ContactLog rover =
        Joined({{"rover.log", "START-OF-LOG: 3.0\nCALLSIGN: K1ABC/R\n"
                              "QSO: 144 PH 2020-06-13 1400 K1ABC/R FN32 W1XX FN42\n"
                              "QSO: 144 PH 2020-06-13 1401 K1ABC/R FN33 W1XX FN42\n"}});
    EXPECT_EQ(rover.contacts.size(), 2u);
    const auto worked = [](const char* time, const char* grid) {
        return std::string("<CALL:7>K1ABC/R<QSO_DATE:8>20200613<TIME_ON:6>") + time +
               "<BAND:2>2m<MODE:3>SSB<GRIDSQUARE:4>" + grid + "<EOR>\n";
    };
    const std::string mine = "<EOH>" + worked("140050", "FN42") + worked("140110", "FN43");
    EXPECT_EQ(Joined({{"mine.adi", mine}}).contacts.size(), 2u);
    // The other log's copies, each nearer the other square's in time.
    const std::string other = "<EOH>" + worked("140105", "FN42") + worked("140120", "FN43");
    EXPECT_EQ(Lines(Joined({{"mine.adi", mine}, {"other.adi", other}})),
              (std::vector<std::string>{
                  "K1ABC/R 2020-06-13 14:00 2m SSB FN42 by0 mine.adi:1",
                  "K1ABC/R 2020-06-13 14:01 2m SSB FN43 by0 mine.adi:2",
                  "repeated 2, relogged 0, placeholders 0, disagreeing 0 in 0",
              }));
}

// A log joined with itself, or with a copy of it, says what it says alone.
TEST(ContactJoiningTest, ALogJoinedWithItselfCountsEachThingOnce)
{
    const std::string qrz =
        "QRZ Logbook download<EOH>\n"
        "<CALL:5>EA7XX<QSO_DATE:8>20220301<TIME_ON:6>101500<BAND:3>20m<MODE:3>SSB"
        "<GRIDSQUARE:6>JJ00aa<LAT:11>N000 00.000<LON:11>E000 00.000<EOR>\n"
        "<CALL:5>EA7YY<QSO_DATE:8>20220301<TIME_ON:6>102500<BAND:3>20m<MODE:3>SSB"
        "<GRIDSQUARE:4>IM76<EOR>\n";
    const ContactLog alone = Joined({{"qrz.adi", qrz}});
    const ContactLog twice = Joined({{"qrz.adi", qrz}, {"qrz copy.adi", qrz}});
    EXPECT_EQ(alone.placeholders, 1u);
    EXPECT_EQ(twice.placeholders, 1u);
    EXPECT_EQ(twice.contacts.size(), alone.contacts.size());
    EXPECT_EQ(twice.WithoutLocator(), alone.WithoutLocator());
    EXPECT_EQ(twice.repeated, 2u);
    EXPECT_EQ(twice.Disagreeing(), 0u);
}

// The duplicates a contest log marks are left out and counted once
// however often the log is joined: with a copy of itself under another
// name, added to it afterwards, in any order; another contest's are its
// own.
TEST(ContactJoiningTest, TheDuplicatesAContestLogMarksCountOnceInCopiesOfIt)
{
    const std::string contest = "[REG1TEST;1]\nPCall=DL0ABC\nPWWLo=JO62QM\nPBand=144 MHz\n"
                                "[QSORecords;5]\n"
                                "240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;10;;N;;\n"
                                "240601;1410;OE3XYZ;1;59;002;59;014;;JN88DG;211;;N;;\n"
                                "240601;1420;DL1ABC;1;59;003;59;002;;JO62QM;10;;;;D\n"
                                "240601;1500;OE3XYZ;1;59;004;59;020;;JN88DG;211;;;;D\n"
                                "240601;1501;OE3XYZ;1;59;005;59;021;;JN88DG;211;;;;D\n";
    const std::string other = "[REG1TEST;1]\nPCall=DL0ABC\nPWWLo=JO62QM\nPBand=144 MHz\n"
                              "[QSORecords;2]\n"
                              "240602;0900;SP1AAA;1;59;001;59;001;;JO73AA;300;;N;;\n"
                              "240602;0930;SP1AAA;1;59;002;59;002;;JO73AA;300;;;;D\n";
    const std::vector<std::string> alone = Lines(Joined({{"contest.edi", contest}}));
    const ContactLog once = Joined({{"contest.edi", contest}});
    EXPECT_EQ(once.duplicates, 3u);
    for (const auto& files : std::vector<std::vector<std::pair<std::string, std::string>>>{
             {{"contest.edi", contest}, {"contest copy.edi", contest}},
             {{"contest copy.edi", contest}, {"contest.edi", contest}, {"again.edi", contest}}}) {
        const ContactLog joined = Joined(files);
        EXPECT_EQ(joined.duplicates, 3u) << files.size() << " copies";
        EXPECT_EQ(joined.contacts.size(), once.contacts.size());
        EXPECT_EQ(joined.repeated, once.contacts.size() * (files.size() - 1));
    }
    // Added one after the other, as Add Log adds them, and then another
    // contest's log.
    ContactLog shown = Joined({{"contest.edi", contest}});
    shown = quorlan::MergedLogs({std::move(shown), quorlan::ReadContactLog(contest)},
                                {std::string(), "contest copy.edi"});
    EXPECT_EQ(shown.duplicates, 3u);
    shown = quorlan::MergedLogs({std::move(shown), quorlan::ReadContactLog(other)},
                                {std::string(), "other.edi"});
    EXPECT_EQ(shown.duplicates, 4u);
    EXPECT_EQ(shown.contacts.size(), once.contacts.size() + 1);
    EXPECT_EQ(Lines(Joined({{"other.edi", other}, {"contest.edi", contest}})).size(),
              alone.size() + 1);
}

// Any number of logs in any order, added all at once or one after the
// other, join to the same contacts: logs made at random of a few calls
// on a few bands, near in time, some confirmed, some by a decoder.
TEST(ContactJoiningTest, TheOrderOfTheLogsNeverMatters)
{
    std::mt19937 random(20270103);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::pair<std::string, std::string>> files;
        const int fileCount = 2 + static_cast<int>(random() % 3);
        for (int f = 0; f < fileCount; ++f) {
            std::string bytes = random() % 2 ? "<PROGRAMID:6>WSJT-X<EOH>" : "<EOH>";
            const std::string station = random() % 2 ? "K1ZZ" : "W2ZZ/P";
            const int contacts = 1 + static_cast<int>(random() % 6);
            for (int c = 0; c < contacts; ++c) {
                const int seconds = static_cast<int>(random() % 400);
                char time[16];
                std::snprintf(time, sizeof time, "12%02d%02d", seconds / 60, seconds % 60);
                const char* grids[] = {"", "FN42", "FN43", "FN42AB", "FN42XX"};
                const char* grid = grids[random() % 5];
                bytes += "<STATION_CALLSIGN:" + std::to_string(station.size()) + ">" + station +
                         "<CALL:4>K1A" + char('A' + random() % 2) +
                         "<QSO_DATE:8>20240601<TIME_ON:6>" + time + "<BAND:2>" +
                         (random() % 4 ? "6m" : "2m") + "<MODE:3>FT8";
                if (*grid)
                    bytes += "<GRIDSQUARE:" + std::to_string(std::string(grid).size()) + ">" + grid;
                if (random() % 4 == 0)
                    bytes += random() % 2 ? "<LOTW_QSL_RCVD:1>Y" : "<QSL_RCVD:1>Y";
                bytes += "<EOR>\n";
            }
            files.emplace_back("log" + std::to_string(f) + ".adi", bytes);
        }
        const std::vector<std::string> expected = Lines(Joined(files));
        std::vector<std::pair<std::string, std::string>> order = files;
        std::shuffle(order.begin(), order.end(), random);
        EXPECT_EQ(Lines(Joined(order)), expected) << "all at once";
        // One after the other, as Add Log adds them.
        ContactLog shown =
            quorlan::MergedLogs({quorlan::ReadContactLog(order[0].second)}, {order[0].first});
        for (std::size_t i = 1; i < order.size(); ++i) {
            shown =
                quorlan::MergedLogs({std::move(shown), quorlan::ReadContactLog(order[i].second)},
                                    {std::string(), order[i].first});
        }
        EXPECT_EQ(Lines(shown), expected) << "one after the other";
    }
}

// Joined a part at a time, as the map window does: the parts are bounded,
// and the log comes out as when joined at once.
TEST(ContactJoiningTest, APartAtATimeGivesWhatAllAtOnceGives)
{
    std::string bytes = "<EOH>";
    const std::size_t contacts = quorlan::ContactJoining::kContactsAPart * 5 / 2;
    for (std::size_t n = 0; n < contacts; ++n) {
        // Each call twice, a minute apart, then again an hour later.
        const std::size_t call = n / 3;
        char record[160];
        std::snprintf(record, sizeof record,
                      "<CALL:7>K%06lu<QSO_DATE:8>20240601<TIME_ON:4>%02d%02d<BAND:2>6m"
                      "<MODE:3>FT8<GRIDSQUARE:4>FN42<EOR>\n",
                      static_cast<unsigned long>(call % 1000000), n % 3 == 2 ? 13 : 12,
                      n % 3 == 1 ? 1 : 0);
        bytes += record;
    }
    quorlan::ContactJoining joining(quorlan::ReadContactLog(bytes));
    std::size_t steps = 0;
    while (!joining.Step())
        ++steps;
    EXPECT_GE(steps, 8u);
    const ContactLog joined = joining.Finish();
    EXPECT_EQ(joined.contacts.size(), (contacts + 2) / 3 * 2 - (contacts % 3 == 1 ? 1 : 0));
    EXPECT_EQ(joined.relogged, contacts - joined.contacts.size());
}

} // namespace
