// The formats of logs that the map reads, from their table: each told by
// its first bytes whichever piece they come in, and named in what the
// window says and in its file dialog.
#include <gtest/gtest.h>

#include <string>

#include "log/ContactLog.h"
#include "log/LogFormats.h"
#include "log/LogParsers.h"

namespace {

using quorlan::LogFormat;

// A real start of a log of each format, and what detection must make of
// it.
struct Start
{
    const char* what;
    std::string bytes;
    LogFormat format;
};

const Start kStarts[] = {
    {"ADIF records", "<CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>\n", LogFormat::Adif},
    {"ADIF behind a header", "Made by hand\n<ADIF_VER:5>3.1.4<EOH>\n", LogFormat::Adif},
    {"ADIF behind a byte-order mark", "\xEF\xBB\xBF<EOH>\n", LogFormat::Adif},
    {"Cabrillo", "START-OF-LOG: 3.0\nCALLSIGN: W6REK/R\n", LogFormat::Cabrillo},
    {"EDI", "[REG1TEST;1]\nPWWLo=JO70FD\n", LogFormat::Edi},
    {"EDI with its header misspelt",
     "[REGITEST;1]\nTName=Test\nPWWLo=JO70FD\nPBand=144 MHz\n[Remarks]\n[QSORecords;2]\n",
     LogFormat::Edi},
    {"a header in brackets without EDI's locator", "[Exported]\nby hand\n[QSORecords;1]\n<EOH>\n",
     LogFormat::Adif},
    {"wsjtx.log", "2023-06-01,12:00:00,2023-06-01,12:01:00,K1ABC,FN42,14.074,FT8\n",
     LogFormat::WsjtxLog},
    {"a decoder's record", "<html>\n", LogFormat::Unknown},
};

// Detected from the whole start, and as pieces of a byte at a time come:
// never decided before enough has come, never changed once decided.
TEST(LogFormatsTest, EachFormatIsToldByItsFirstBytesInAnyPieces)
{
    for (const Start& start : kStarts) {
        SCOPED_TRACE(start.what);
        bool more = false;
        EXPECT_EQ(quorlan::DetectLogFormat(start.bytes, true, more), start.format);
        EXPECT_FALSE(more);
        LogFormat told = LogFormat::Unknown;
        for (std::size_t size = 1; size <= start.bytes.size(); ++size) {
            told = quorlan::DetectLogFormat(start.bytes.substr(0, size), false, more);
            if (!more)
                break;
        }
        EXPECT_EQ(told, start.format) << "as it came";
    }
}

// What the window says it reads names every format the reader tells, and
// the file dialog offers each one's names, in both cases.
TEST(LogFormatsTest, TheWindowNamesEveryFormatItReads)
{
    EXPECT_EQ(quorlan::LogFormatsRead(),
              "ADIF (.adi), Cabrillo, EDI (.edi) and WSJT-X's own log (wsjtx.log)");
    EXPECT_EQ(quorlan::LogFilePatterns(false), "*.adi;*.adif;*.log;*.cbr;*.txt;*.edi");
    EXPECT_EQ(quorlan::LogFilePatterns(true), "*.adi;*.adif;*.log;*.cbr;*.txt;*.edi;"
                                              "*.ADI;*.ADIF;*.LOG;*.CBR;*.TXT;*.EDI");
    for (const LogFormat format :
         {LogFormat::Adif, LogFormat::Cabrillo, LogFormat::Edi, LogFormat::WsjtxLog}) {
        const quorlan::LogFormatInfo& info = quorlan::FormatInfo(format);
        EXPECT_EQ(info.format, format) << "a format without a row of its own";
        EXPECT_NE(quorlan::LogFormatsRead().find(std::string(info.name)), std::string::npos)
            << info.name;
    }
}

} // namespace
