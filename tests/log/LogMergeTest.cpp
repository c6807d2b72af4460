// Several logs of one station read as one: every file's contacts, each
// knowing its file; the same contact in two files counted once, merged;
// the contacts of a log as CSV.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "log/ContactLog.h"

namespace {

using quorlan::ContactLog;

// The logger's log, a year.
const char* const kLogger =
    "<EOH>"
    "<CALL:4>W1AW<QSO_DATE:8>20240601<TIME_ON:4>1400<BAND:2>2m<MODE:3>FT8<EOR>\n"
    "<CALL:4>K2XX<QSO_DATE:8>20240601<TIME_ON:4>1410<BAND:2>2m<MODE:3>FT8"
    "<GRIDSQUARE:4>FN20<EOR>\n"
    "<CALL:4>K3YY<QSO_DATE:8>20240601<TIME_ON:4>1420<BAND:2>6m<MODE:2>CW"
    "<GRIDSQUARE:4>FM19<EOR>\n";
// The confirmations for it, as LoTW reports them: the same contacts, a
// minute or two apart, and one more.
const char* const kLotw = "ARRL Logbook of the World Status Report\n<EOH>\n"
                          "<CALL:4>W1AW<QSO_DATE:8>20240601<TIME_ON:6>140130<BAND:2>2M<MODE:3>FT8"
                          "<GRIDSQUARE:6>FN31PR<QSL_RCVD:1>Y<EOR>\n"
                          "<CALL:4>K2XX<QSO_DATE:8>20240601<TIME_ON:4>1413<BAND:2>2m<MODE:3>FT8"
                          "<GRIDSQUARE:4>FN20<QSL_RCVD:1>Y<EOR>\n"
                          "<CALL:4>K3YY<QSO_DATE:8>20240601<TIME_ON:4>1420<BAND:2>2m<MODE:2>CW"
                          "<GRIDSQUARE:4>FM19<QSL_RCVD:1>Y<EOR>\n"
                          "<CALL:4>K4ZZ<QSO_DATE:8>20240602<TIME_ON:4>0900<BAND:2>2m<MODE:3>FT8"
                          "<GRIDSQUARE:4>EM95<QSL_RCVD:1>Y<EOR>\n";

std::vector<std::string> Lines(const ContactLog& log)
{
    std::vector<std::string> lines;
    for (const quorlan::Contact& c : log.contacts) {
        std::string grids;
        for (std::uint8_t g = 0; g < c.grids; ++g)
            grids += std::string(g ? "," : "") + std::string(log.GridsOf(c)[g].View());
        lines.push_back(std::string(log.CallOf(c)) + " " + std::string(quorlan::BandName(c.band)) +
                        " " + log.modes[c.mode] + " " + (grids.empty() ? "-" : grids) +
                        (c.IsConfirmedBy() ? " confirmed" : "") + " " + log.files[c.file] + ":" +
                        std::to_string(c.line));
    }
    return lines;
}

TEST(LogMergeTest, TheSameContactInTwoLogsCountsOnceWithWhatEitherSays)
{
    const ContactLog merged =
        quorlan::MergedLogs({quorlan::ReadContactLog(kLogger), quorlan::ReadContactLog(kLotw)},
                            {"2024.adi", "lotw.adi"});
    // W1AW started a minute and a half later in LoTW, K2XX three minutes:
    // only the first is the same contact. K3YY is on another band in each.
    EXPECT_EQ(Lines(merged), (std::vector<std::string>{
                                 "K2XX 2m FT8 FN20 2024.adi:2",
                                 "K3YY 6m CW FM19 2024.adi:3",
                                 "W1AW 2m FT8 FN31PR confirmed lotw.adi:3",
                                 "K2XX 2m FT8 FN20 confirmed lotw.adi:4",
                                 "K3YY 2m CW FM19 confirmed lotw.adi:5",
                                 "K4ZZ 2m FT8 EM95 confirmed lotw.adi:6",
                             }));
    EXPECT_EQ(merged.repeated, 1u);
    EXPECT_EQ(merged.files, (std::vector<std::string>{"2024.adi", "lotw.adi"}));

    // A third log added to the two: the files keep their names, and its
    // contact that both hold counts once still.
    const ContactLog again = quorlan::MergedLogs({merged, quorlan::ReadContactLog(kLotw)},
                                                 {std::string(), "lotw-again.adi"});
    EXPECT_EQ(again.contacts.size(), merged.contacts.size());
    EXPECT_EQ(again.repeated, merged.repeated + 4);
    EXPECT_EQ(again.files.size(), 3u);

    // The same contacts logged again in one log count once too.
    const ContactLog one = quorlan::MergedLogs(
        {quorlan::ReadContactLog(std::string(kLogger) + kLogger)}, {"twice.adi"});
    EXPECT_EQ(one.contacts.size(), 3u);
    EXPECT_EQ(one.relogged, 3u);
    EXPECT_EQ(one.repeated, 0u);
}

TEST(LogMergeTest, ALogOnOneLineKeepsEveryContactWhenAnotherIsAddedToItsJoinedOnes)
{
    // A logger that writes no line breaks: every record on line 1, one of
    // them (W1AW) joined with LoTW's copy.
    std::string oneLine = kLogger;
    oneLine.erase(std::remove(oneLine.begin(), oneLine.end(), '\n'), oneLine.end());
    const ContactLog joined =
        quorlan::MergedLogs({quorlan::ReadContactLog(oneLine), quorlan::ReadContactLog(kLotw)},
                            {"one.adi", "lotw.adi"});
    ASSERT_EQ(joined.contacts.size(), 6u);
    // Another log added: K2XX and K3YY, on W1AW's line, are there still.
    const ContactLog again = quorlan::MergedLogs(
        {joined, quorlan::ReadContactLog("<EOH><CALL:4>K9QQ<QSO_DATE:8>20240603<BAND:2>2m<EOR>")},
        {std::string(), "more.adi"});
    EXPECT_EQ(again.contacts.size(), 7u);
    std::vector<std::string> lines = Lines(again);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "K2XX 2m FT8 FN20 confirmed lotw.adi:4",
                         "K2XX 2m FT8 FN20 one.adi:1",
                         "K3YY 2m CW FM19 confirmed lotw.adi:5",
                         "K3YY 6m CW FM19 one.adi:1",
                         "K4ZZ 2m FT8 EM95 confirmed lotw.adi:6",
                         "K9QQ 2m  - more.adi:1",
                         "W1AW 2m FT8 FN31PR confirmed lotw.adi:3",
                     }));
}

} // namespace
