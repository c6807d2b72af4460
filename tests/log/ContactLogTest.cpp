// Logs of contacts read by their fields, format by format: each contact's
// locators, band, mode, date, call and confirmation, and the operator's own
// locator; a log read a step at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "log/ContactLog.h"
#include "support/TestFiles.h"

namespace {

using quorlan::ContactLog;
using quorlan::LogFormat;
using testing_support::AsUtf16;

// A contact as one line: "CALL DATE TIME BAND MODE GRIDS [own OWN] [KMkm]
// [sat] [lotw] [card] [eqsl] [relayed] [crossband] @LINE", the line being
// the file's line where it starts.
std::string Describe(const ContactLog& log, const quorlan::Contact& c)
{
    std::string text = std::string(log.CallOf(c)) + " " + std::to_string(c.date) + " " +
                       (c.time == quorlan::Contact::kNoTime ? "-" : std::to_string(c.time)) + " " +
                       (c.band == quorlan::kNoBand ? "-" : std::string(quorlan::BandName(c.band))) +
                       " " + (c.mode ? log.modes[c.mode] : "-") + " ";
    if (c.grids == 0)
        text += "-";
    for (std::uint8_t i = 0; i < c.grids; ++i)
        text += (i ? "," : "") + std::string(log.GridsOf(c)[i].View());
    if (c.ownGrid != quorlan::kNoGrid)
        text += " own " + std::string(log.grids[c.ownGrid].View());
    if (c.km >= 0)
        text += " " + std::to_string(c.km) + "km";
    if (c.satellite)
        text += " sat";
    for (const auto& [source, name] :
         {std::pair<std::uint8_t, const char*>{quorlan::kByLotw, " lotw"},
          {quorlan::kByCard, " card"},
          {quorlan::kByEqsl, " eqsl"}}) {
        if (c.confirmedBy & source)
            text += name;
    }
    if (c.relayed)
        text += " relayed";
    if (c.crossband)
        text += " crossband";
    return text + " @" + std::to_string(c.line);
}

// One line per contact in the log's own order, so comparing two lists checks count and order as
// well as the fields.
std::vector<std::string> Contacts(const ContactLog& log)
{
    std::vector<std::string> lines;
    for (const quorlan::Contact& c : log.contacts)
        lines.push_back(Describe(log, c));
    return lines;
}

// One log and all that is expected of it. The same expectations hold whether the bytes are read
// whole or in pieces.
struct LogCase
{
    const char* what;
    // A std::string and not a C string, because some cases hold zero bytes, which would otherwise
    // end the text early.
    std::string bytes;
    LogFormat format;
    // Written exactly as Describe prints them, spaces included; an empty list means that no
    // contact may be found.
    std::vector<std::string> contacts;
    // The own locator of the log as a whole, empty for none. It can differ from that of a single
    // contact: the rover's first contact has CM97, the log CM98.
    std::string own;
    // Only the count is given here; the wording of the problems is compared between the whole read
    // and the reads in pieces.
    std::size_t problems;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of LogCase.
// Without it a failing case would be shown as raw bytes of the struct.
void PrintTo(const LogCase& c, std::ostream* out)
{
    *out << c.what;
}

// Holds no state; it only ties the parameter type to the test, so that each format can add its own
// suite of cases below.
class ContactLogTest : public testing::TestWithParam<LogCase>
{};

// Runs once for each LogCase of the suites below. The log is read in one call first, then again in
// small pieces, and both ways must give the same contacts, own locator and problems.
TEST_P(ContactLogTest, EachContactAsTheLogRecordsIt)
{
    const LogCase& c = GetParam();
    const ContactLog log = quorlan::ReadContactLog(c.bytes);
    EXPECT_EQ(log.format, c.format);
    EXPECT_EQ(Contacts(log), c.contacts);
    EXPECT_EQ(log.own.View(), c.own);
    // The first problem is shown to explain a wrong count. The check for empty is needed for the
    // case where problems were expected and none came.
    EXPECT_EQ(log.problems.size(), c.problems) << (log.problems.empty() ? "" : log.problems[0]);

    // Read in pieces of a few bytes, the same log.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
        // Pieces of one byte cut every tag, value and multi-byte character at each possible place;
        // 3 and 7 make the cuts fall at shifting offsets.
        const ContactLog pieces = quorlan::ReadContactLog(c.bytes, piece);
        EXPECT_EQ(Contacts(pieces), c.contacts) << "read in pieces of " << piece;
        EXPECT_EQ(pieces.own.View(), c.own) << "read in pieces of " << piece;
        EXPECT_EQ(pieces.problems, log.problems) << "read in pieces of " << piece;
    }
}

using V = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Adif, ContactLogTest,
    testing::Values(
        LogCase{"a header, then records; the own locator is no worked square",
                "\xEF\xBB\xBF#+++ Log4OM 2\n#+++\n<ADIF_VERS:5>3.1.0 <eoh>\n"
                "<CALL:6>KE8LVA <BAND:3>40m <MODE:3>SSB <QSO_DATE:8>20210130 <TIME_ON:6>150739 "
                "<GRIDSQUARE:6>EN80ws <MY_GRIDSQUARE:6>EN34qu <LOTW_QSL_RCVD:1>Y <eor>\n"
                "<CALL:4>W1AW <BAND:3>20M <MODE:3>FT8 <QSO_DATE:8>20210131 <TIME_ON:4>0900 "
                "<GRIDSQUARE:4>FN31 <MY_GRIDSQUARE:6>EN34qu <QSL_RCVD:1>N <eor>\n",
                LogFormat::Adif,
                V{"KE8LVA 20210130 1507 40m SSB EN80WS own EN34QU lotw @4",
                  "W1AW 20210131 900 20m FT8 FN31 own EN34QU @5"},
                "EN34QU", 0},
        LogCase{"no header: what comes before <EOH> is the header all the same",
                "<ADIF_VER:5>3.1.4<PROGRAMID:8>LOGGER32<EOH>\n"
                "<call:5>K1ABC<gridsquare:4>fn42<band:2>6m<mode:3>FT8<qso_date:8>20200101<eor>\n",
                LogFormat::Adif, V{"K1ABC 20200101 - 6m FT8 FN42 @2"}, "", 0},
        LogCase{"types, names in any case, a length that counts bytes",
                "<EOH><Call:5:S>DL1AB <QTH:9>Montr\xC3\xA9"
                "al<GridSquare:6:G>jo62qm"
                "<FREQ:6>14.074<Mode:3>FT8<QSL_RCVD:1>V<EOR>",
                LogFormat::Adif, V{"DL1AB 0 - 20m FT8 JO62QM card @1"}, "", 0},
        LogCase{"a band given by its frequency alone, near its upper edge",
                "<EOH><CALL:4>W1AW<FREQ:5>147.5<MODE:2>FM<GRIDSQUARE:4>FN31<EOR>\n",
                LogFormat::Adif, V{"W1AW 0 - 2m FM FN31 @1"}, "", 0},
        LogCase{"a contact on a grid line: every square of VUCC_GRIDS",
                "<EOH><CALL:4>W1XX<VUCC_GRIDS:9>FN31,FN32<GRIDSQUARE:4>FN31<BAND:2>6m<EOR>"
                "<CALL:4>W2XX<VUCC_GRIDS:19>EM89,EN80,FM09,FN00<BAND:2>2m<EOR>",
                LogFormat::Adif,
                V{"W1XX 0 - 6m - FN31,FN32 @1", "W2XX 0 - 2m - EM89,EN80,FM09,FN00 @1"}, "", 0},
        LogCase{"grids of 8 and 10 characters, a field alone, an empty one, a space",
                "<EOH><CALL:1>A<GRIDSQUARE:8>IO83WJ16<EOR><CALL:1>B<GRIDSQUARE:10>FN03jd61dj<EOR>"
                "<CALL:1>C<GRIDSQUARE:2>IO<EOR><CALL:1>D<GRIDSQUARE:0><EOR>"
                "<CALL:1>E<GRIDSQUARE:1> <EOR><CALL:1>F<GRIDSQUARE:5>JO62Q<EOR>",
                LogFormat::Adif,
                V{"A 0 - - - IO83WJ @1", "B 0 - - - FN03JD @1", "C 0 - - - - @1", "D 0 - - - - @1",
                  "E 0 - - - - @1", "F 0 - - - - @1"},
                "", 0},
        LogCase{"names and data that look like locators are none",
                "<EOH><APP_LOGGER32_QSO_NUMBER:4>4242<CALL:6>OL90RO<COMMENT:8>RR73 FN42"
                "<EQSL_QSL_RCVD:1>Y<EOR>",
                LogFormat::Adif, V{"OL90RO 0 - - - - eqsl @1"}, "", 0},
        LogCase{"each confirmation by its source, relays, a band received on another",
                "<EOH><CALL:1>A<BAND:2>2m<LOTW_QSL_RCVD:1>V<QSL_RCVD:1>Y<EQSL_QSL_RCVD:1>Y<EOR>\n"
                "<CALL:1>B<BAND:2>2m<QSL_RCVD:1>R<EQSL_QSL_RCVD:1>N<PROP_MODE:3>RPT<EOR>\n"
                "<CALL:1>C<BAND:2>2m<PROP_MODE:8>internet<EOR>\n"
                "<CALL:1>D<BAND:2>2m<BAND_RX:4>70cm<EOR>\n"
                "<CALL:1>E<FREQ:7>145.900<FREQ_RX:7>435.800<PROP_MODE:3>SAT<EOR>\n"
                "<CALL:1>F<BAND:2>2m<BAND_RX:2>2M<FREQ_RX:7>433.000<EOR>\n",
                LogFormat::Adif,
                V{"A 0 - 2m - - lotw card eqsl @1", "B 0 - 2m - - relayed @2",
                  "C 0 - 2m - - relayed @3", "D 0 - 2m - - crossband @4",
                  "E 0 - 2m - - sat crossband @5", "F 0 - 2m - - @6"},
                "", 0},
        LogCase{"a date or a time that cannot be is none, and said",
                "<EOH><CALL:1>A<QSO_DATE:8>99999999<TIME_ON:4>9999<EOR>\n"
                "<CALL:1>B<QSO_DATE:8>20230229<TIME_ON:6>120075<EOR>\n"
                "<CALL:1>C<QSO_DATE:8>20240229<TIME_ON:6>235959<EOR>\n",
                LogFormat::Adif, V{"A 0 - - - - @1", "B 0 - - - - @2", "C 20240229 2359 - - - @3"},
                "", 1},
        LogCase{"AA00, by the South Pole, is a place unknown but for Antarctica's stations",
                "<EOH><CALL:5>M6PMA<BAND:2>2m<GRIDSQUARE:6>AA00aa<DXCC:3>223<EOR>\n"
                "<CALL:6>KC4AAA<BAND:2>2m<GRIDSQUARE:6>AA00aa<DXCC:2>13<EOR>\n"
                "<CALL:5>G4XYZ<BAND:2>2m<VUCC_GRIDS:9>AA00,IO91<EOR>\n",
                LogFormat::Adif,
                V{"M6PMA 0 - 2m - - @1", "KC4AAA 0 - 2m - AA00AA @2", "G4XYZ 0 - 2m - IO91 @3"}, "",
                0},
        LogCase{"a length past the end: what is there is read, and said",
                "<EOH><CALL:5>K1ABC<GRIDSQUARE:4>FN42<EOR><CALL:5>K2ABC<GRIDSQUARE:4>FN43"
                "<COMMENT:500>cut",
                LogFormat::Adif, V{"K1ABC 0 - - - FN42 @1", "K2ABC 0 - - - FN43 @1"}, "", 2},
        LogCase{"a \"<\" that starts no tag is text",
                "<EOH>a <b> c < d <CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>", LogFormat::Adif,
                V{"W1AW 0 - - - FN31 @1"}, "", 0},
        LogCase{"an empty record is no contact", "<EOH><EOR><EOR>\n", LogFormat::Adif, V{}, "", 0},
        LogCase{
            "through a satellite, as LoTW and loggers say it, on its radio band",
            "<EOH><CALL:5>DL1AB<BAND:4>13cm<PROP_MODE:3>SAT<SAT_NAME:6>QO-100"
            "<GRIDSQUARE:4>JO62<EOR>\n"
            "<CALL:4>W1AW<BAND:2>2m<SAT_NAME:5>AO-91<GRIDSQUARE:4>FN31<EOR>\n"
            "<CALL:4>W2AW<BAND:2>2m<PROP_MODE:2>ES<GRIDSQUARE:4>FN20<EOR>\n",
            LogFormat::Adif,
            V{"DL1AB 0 - 13cm - JO62 sat @1", "W1AW 0 - 2m - FN31 sat @2", "W2AW 0 - 2m - FN20 @3"},
            "", 0},
        LogCase{"a square that VUCC_GRIDS names twice is one square",
                "<EOH><CALL:4>W1XX<VUCC_GRIDS:14>FN31,fn31,FN32<BAND:2>6m<EOR>", LogFormat::Adif,
                V{"W1XX 0 - 6m - FN31,FN32 @1"}, "", 0},
        // (In a real QRZ download, 2E0BJT, in England, is at JJ00xa and 0,0.)
        LogCase{"QRZ's placeholder for a place unknown is no locator; JJ00 at a place is one",
                "<EOH><call:4>OT70<gridsquare:6>JJ00aa<lat:11>S000 00.000<lon:11>W000 00.000"
                "<eor>\n<call:4>ZD7X<gridsquare:6>JJ00aa<lat:11>N000 01.250"
                "<lon:11>E000 02.500<eor>\n<call:6>2E0BJT<gridsquare:6>JJ00xa<lat:11>S000 00.000"
                "<lon:11>W000 00.000<eor>\n<call:4>ZD8X<gridsquare:4>JJ00<lat:11>N000 00.500"
                "<lon:11>E000 00.500<eor>\n",
                LogFormat::Adif,
                V{"OT70 0 - - - - @1", "ZD7X 0 - - - JJ00AA @2", "2E0BJT 0 - - - - @3",
                  "ZD8X 0 - - - JJ00 @4"},
                "", 0},
        LogCase{"UTF-16, as Notepad's \"Unicode\" and PowerShell's > write it",
                AsUtf16("<EOH><CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>"), LogFormat::Adif,
                V{"W1AW 0 - - - FN31 @1"}, "", 0}));

// The number after QSO: may be MHz, GHz or kHz: 144 gives 2m, 1.2G gives 23cm, 14025 gives 20m,
// yet 10368 is 3cm. An X-QSO line is left out but still counts as a line. The rover's grid is
// taken from each line, and the log's own locator is the last one, CM98. A line cut short stays as
// an empty contact and is no problem. The contact with serial numbers gets no own grid, although
// the header gives FN42.
INSTANTIATE_TEST_SUITE_P(
    Cabrillo, ContactLogTest,
    testing::Values(
        LogCase{"a rover's log: the sent grid is its own, the received grid worked",
                "START-OF-LOG: 3.0\nCONTEST: ARRL-VHF-JUN\nCALLSIGN: W6REK/R\n"
                "QSO: 144  PH 2020-06-13 1956  W6REK/R CM97  K6DJV CM97 \r\n"
                "QSO: 432  PH 2020-06-13 2023  W6REK/R CM98  NU6S CM87\r\n"
                "QSO: 432  PH 2020-06-13 2033  W6REK/R CM98  N6XYZ CM88\r\n"
                "X-QSO: 50 PH 2020-06-13 2040  W6REK/R CM98  W6IA CM97\r\n"
                "END-OF-LOG:\r\n",
                LogFormat::Cabrillo,
                V{"K6DJV 20200613 1956 2m PH CM97 own CM97 @4",
                  "NU6S 20200613 2023 70cm PH CM87 own CM98 @5",
                  "N6XYZ 20200613 2033 70cm PH CM88 own CM98 @6"},
                "CM98", 0},
        LogCase{"a transmitter number, GHz and HF in kHz, the header's grid, a line cut short",
                "START-OF-LOG: 3.0\nGRID-LOCATOR: FN42\n"
                "QSO: 1.2G CW 2020-01-18 1900 K1ABC FN42 W1XYZ FN43 0\n"
                "QSO: 14025 CW 2020-01-18 1910 K1ABC FN42 W2XYZ FN20 1\n"
                "QSO: 10G CW 2020-01-18 1920 K1ABC FN42 W3XYZ FN21\n"
                "QSO: 50 PH\n"
                // An HF exchange of report and serial number: the last
                // number is the serial received, not a transmitter's.
                "QSO: 14025 CW 2020-01-18 1930 K1ABC 599 001 W4XYZ 599 042\n"
                // The microwaves as loggers write them, in MHz, and light;
                // a grid received that was not logged.
                "QSO: 1296 CW 2020-01-18 1940 K1ABC FN42 W5XYZ FN44\n"
                "QSO: 2304 CW 2020-01-18 1941 K1ABC FN42 W5XYZ FN44\n"
                "QSO: 10368 CW 2020-01-18 1942 K1ABC FN42 W5XYZ FN44\n"
                "QSO: LIGHT CW 2020-01-18 1943 K1ABC FN42 W5XYZ FN44\n"
                "QSO: 432 PH 2020-01-18 1950 K1ABC FN42 W6XYZ\n",
                LogFormat::Cabrillo,
                V{"W1XYZ 20200118 1900 23cm CW FN43 own FN42 @3",
                  "W2XYZ 20200118 1910 20m CW FN20 own FN42 @4",
                  "W3XYZ 20200118 1920 3cm CW FN21 own FN42 @5", " 0 - - - - @6",
                  "W4XYZ 20200118 1930 20m CW - @7", "W5XYZ 20200118 1940 23cm CW FN44 own FN42 @8",
                  "W5XYZ 20200118 1941 13cm CW FN44 own FN42 @9",
                  "W5XYZ 20200118 1942 3cm CW FN44 own FN42 @10",
                  "W5XYZ 20200118 1943 submm CW FN44 own FN42 @11",
                  "W6XYZ 20200118 1950 70cm PH - own FN42 @12"},
                "FN42", 0}));

INSTANTIATE_TEST_SUITE_P(
    Edi, ContactLogTest,
    testing::Values(
        LogCase{"the header's locator and band, each record's locator and km, a dupe left out",
                "[REG1TEST;1]\nTName=Test Contest\nTDate=20240601;20240602\nPCall=OK1ABC\n"
                "PWWLo=JO70FD\nPBand=1,3 GHz\n[Remarks]\nhello\n[QSORecords;3]\n"
                "240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;284;;N;;\n"
                "240601;1410;OE3XYZ;2;599;002;599;014;;JN88DG;211;;N;;\n"
                "240601;1420;DL1ABC;1;59;003;59;002;;JO62QM;284;;;;D\n"
                // A distance of more digits than any number holds is none.
                "240601;1430;SP1XYZ;1;59;004;59;003;;JO81LD;99999999999999999999;;N;;\n"
                "[END;Contest log]\n",
                LogFormat::Edi,
                V{"DL1ABC 20240601 1400 23cm SSB JO62QM own JO70FD 284km @10",
                  "OE3XYZ 20240601 1410 23cm CW JN88DG own JO70FD 211km @11",
                  "SP1XYZ 20240601 1430 23cm SSB JO81LD own JO70FD @13"},
                "JO70FD", 0},
        LogCase{"bands as contest loggers name them",
                "[REG1TEST;1]\nPWWLo=JO70FD\nPBand=144MHz\n[QSORecords;1]\n"
                "240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;284;;N;;\n"
                "[REG1TEST;1]\nPBand=1,2 GHz\n[QSORecords;1]\n"
                "240601;1500;DL2ABC;1;59;001;59;001;;JO62QN;284;;N;;\n",
                LogFormat::Edi,
                V{"DL1ABC 20240601 1400 2m SSB JO62QM own JO70FD 284km @5",
                  "DL2ABC 20240601 1500 23cm SSB JO62QN own JO70FD 284km @9"},
                "JO70FD", 0},
        LogCase{"a header misspelt as some loggers write it, on a log plainly EDI",
                "\n[REGITEST;1]\nTName=Test Contest\nPWWLo=JO70FD\nPBand=432 MHz\n"
                "[QSORecords;1]\n240601;1400;DL1ABC;1;59;001;59;001;;JO62QM;284;;N;;\n",
                LogFormat::Edi, V{"DL1ABC 20240601 1400 70cm SSB JO62QM own JO70FD 284km @7"},
                "JO70FD", 0}));

// The first date and time count, not the second pair, and seconds are dropped: 12:00:15 gives
// 1200. An empty sixth field leaves the contact without a grid but does not shift the frequency
// after it, so 50.313000 still gives 6m.
INSTANTIATE_TEST_SUITE_P(
    WsjtxLog, ContactLogTest,
    testing::Values(LogCase{
        "WSJT-X's own log: the sixth field is the grid, the band from the frequency",
        "2023-06-01,12:00:15,2023-06-01,12:01:00,K1ABC,FN42,14.074123,FT8,-10,-12,,,,\n"
        "2023-06-01,12:05:00,2023-06-01,12:06:00,DL1XYZ,,50.313000,FT8,-05,-08,,,,\n",
        LogFormat::WsjtxLog,
        V{"K1ABC 20230601 1200 20m FT8 FN42 @1", "DL1XYZ 20230601 1205 6m FT8 - @2"}, "", 0}));

// Calls and locators in plain text must not make a log of it, and refusing it reports no problem.
// The binary case passes its length of 12, since the constructor would otherwise stop at the first
// zero byte; its literal is split so that the "E" does not join the hex escape.
INSTANTIATE_TEST_SUITE_P(
    NotALog, ContactLogTest,
    testing::Values(LogCase{"a decoder's record of all it heard",
                            "230601_120000    14.074 Rx FT8    -12  0.2 1234 CQ K1ABC FN42\n"
                            "230601_120015    14.074 Rx FT8    -10  0.1 1500 K1ABC DL1XYZ RR73\n",
                            LogFormat::Unknown, V{}, "", 0},
                    LogCase{"free text", "QTH JO62QM, 73 de DL1ABC\n", LogFormat::Unknown, V{}, "",
                            0},
                    LogCase{"bytes that are no text",
                            std::string("\x7F"
                                        "ELF\x02\x01\x01\0\0\0<\x01",
                                        12),
                            LogFormat::Unknown, V{}, "", 0},
                    LogCase{"nothing", "", LogFormat::Unknown, V{}, "", 0}));

// A header of many megabytes (a logger's notes, say) or a long stretch of
// text without a tag is read as it comes like the records: a piece at a
// time, keeping no more of it than a tag that a piece cuts, so that the
// window reading it answers in between and the file is never in memory
// whole.
TEST(ContactLogReaderTest, AHugeHeaderIsReadAPieceAtATime)
{
    // One mebibyte. The header fills a little more than eight such pieces, so <EOH> arrives only
    // with the ninth.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    std::string bytes = "Exported by hand\n";
    // Each line is 79 letters and a line break, 80 bytes; the loop stops once the text has reached
    // eight pieces.
    for (std::string line(79, 'x'); bytes.size() < 8 * kPiece;)
        bytes += line + "\n";
    // The first line takes 17 bytes with its line break, the others 80 each. With 8388657 bytes
    // that is 1 + 8388640 / 80 = 104859 lines.
    const std::size_t headerLines = 1 + (bytes.size() - 17) / 80;
    bytes += "<EOH>\n<CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>\n";

    quorlan::LogReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
        // The last piece is shorter; asking for a full one would copy past the end of the bytes.
        const std::size_t size = std::min(kPiece, bytes.size() - at);
        // Each round first asks for room, then fills it, then tells Read how many bytes were put
        // there. The address is kept to measure afterwards how far on the next room begins, which
        // shows how much the reader held back.
        char* room = reader.Room(size);
        std::copy_n(bytes.data() + at, size, room);
        reader.Read(size);
        // Eight pieces without a single tag must not be refused, since <EOH> may still come.
        EXPECT_FALSE(reader.IsNoLog());
        // What waits for the next piece is a tag at most, not the header.
        EXPECT_LE(reader.Room(kPiece) - room, 64) << "the reader kept what it read";
    }
    // Called once, after the last piece, to hand over the log.
    const ContactLog log = reader.Finish();
    EXPECT_EQ(log.format, LogFormat::Adif);
    EXPECT_EQ(Contacts(log),
              std::vector<std::string>{"W1AW 0 - - - FN31 @" + std::to_string(headerLines + 2)});
}

// What the first bytes of a file tell: the formats by their first line, an
// ADIF log by its first tag or by the header that <EOH> ends. A log of
// records alone is read at once, however long; a file whose first bytes
// are no log is said to be none before the rest is read.
TEST(ContactLogReaderTest, TheFormatIsToldByTheStartOfTheFile)
{
    // A field tag with a length, or <EOH>, is enough for ADIF, even after blank lines and spaces.
    // Markup also starts with "<", but its tags have no such length and it is refused.
    const struct
    {
        const char* start;
        bool noLog;
    } starts[] = {
        {"<CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>", false},
        {"\n\n  <call:4>W1AW", false},
        {"<EOH>", false},
        {"<?xml version=\"1.0\"?><ADX>", true},
        {"<html><body>", true},
        {"<p>QTH JO62</p>", true},
    };
    for (const auto& s : starts) {
        // Names the start in any failure below, as the checks themselves show only true or false
        // or a format.
        SCOPED_TRACE(s.start);
        // A new reader for each start, so that nothing of the one before affects the answer.
        quorlan::LogReader reader;
        const std::string start = s.start;
        std::copy(start.begin(), start.end(), reader.Room(start.size()));
        // Finish is not called: the answer must be there after these few bytes alone.
        reader.Read(start.size());
        EXPECT_EQ(reader.IsNoLog(), s.noLog);
        // The format is checked only for the starts that are accepted.
        if (!s.noLog) {
            EXPECT_EQ(reader.Format(), LogFormat::Adif);
        }
    }
    // A text that no <EOH> ends is no log once it is all read.
    const ContactLog text = quorlan::ReadContactLog("QTH JO62QM\n<CALL:4>W1AW<EOR>\n");
    // The line of text before the first tag could be a header, so the answer has to wait for the
    // end of the file.
    EXPECT_EQ(text.format, LogFormat::Unknown);
    // The W1AW record is well formed, yet must not be counted without <EOH> before it.
    EXPECT_TRUE(text.contacts.empty());
}

// How much the reader keeps of what it was given, piece after piece: what
// waits for the next piece. `piece` is called with each piece's number and
// hands its bytes over; the most kept on the way.
std::size_t MostKept(quorlan::LogReader& reader, std::size_t pieces,
                     const std::function<std::string(std::size_t)>& piece)
{
    std::size_t most = 0;
    for (std::size_t n = 0; n < pieces; ++n) {
        const std::string bytes = piece(n);
        std::copy(bytes.begin(), bytes.end(), reader.Room(bytes.size()));
        reader.Read(bytes.size());
        most = std::max(most, reader.Kept());
    }
    return most;
}

// A line longer than any record, in a Cabrillo, EDI or wsjtx.log file, is
// gone over as it comes and left out, said; the lines after it are read,
// numbered as they are in the file. The reader keeps no more of it than a
// line could be.
TEST(ContactLogReaderTest, ALineLongerThanAnyRecordIsLeftOutAsItComes)
{
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const struct
    {
        const char* what;
        std::string before;
        std::string after;
        std::string contact;
    } formats[] = {
        {"Cabrillo", "START-OF-LOG: 3.0\nQSO: 144 PH 2024-06-08 1800 W1AW FN31 K1ABC FN42\nQSO:",
         "\r\nQSO: 144 PH 2024-06-08 1801 W1AW FN31 K2ABC FN43\r\n",
         "K2ABC 20240608 1801 2m PH FN43 own FN31 @4"},
        {"EDI", "[REG1TEST;1]\nPWWLo=JO70FD\nPBand=144 MHz\n[QSORecords;2]\n240601;1400;",
         "\n240601;1410;OE3XYZ;2;599;002;599;014;;JN88DG;247;;N;;\n",
         "OE3XYZ 20240601 1410 2m CW JN88DG own JO70FD 247km @6"},
        {"wsjtx.log", "2023-06-01,12:00:15,2023-06-01,12:01:00,K1ABC,FN42,14.074,FT8,",
         "\n2023-06-01,12:05:00,2023-06-01,12:06:00,DL1XYZ,JO62,50.313,FT8,-05\n",
         "DL1XYZ 20230601 1205 6m FT8 JO62 @2"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.what);
        quorlan::LogReader reader;
        const std::size_t pieces = 40;
        const std::size_t kept = MostKept(reader, pieces + 2, [&](std::size_t n) {
            return n == 0 ? f.before : n <= pieces ? std::string(kPiece, 'x') : f.after;
        });
        EXPECT_LT(kept, 2 * kPiece) << "the reader kept the line";
        const ContactLog log = reader.Finish();
        ASSERT_FALSE(log.contacts.empty());
        EXPECT_EQ(Describe(log, log.contacts.back()), f.contact);
        ASSERT_EQ(log.problems.size(), 1u);
        EXPECT_NE(log.problems[0].find("is longer than"), std::string::npos) << log.problems[0];
    }
}

// A field whose length runs far past the end of the file (or of memory) is
// gone over as it comes, not kept until the rest of the file has come: the
// reader keeps what a piece cuts of a tag, and says where the log ends.
TEST(ContactLogReaderTest, ALengthPastTheEndIsGoneOverAsItComes)
{
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const std::string record = "<CALL:4>W1AW<BAND:2>2m<GRIDSQUARE:4>FN31<EOR>\n";
    std::string piece;
    while (piece.size() < kPiece)
        piece += record;
    quorlan::LogReader reader;
    const std::size_t kept = MostKept(reader, 30, [&](std::size_t n) {
        return n == 0 ? "<EOH>\n" + record + "<CALL:999999999999>" : piece;
    });
    EXPECT_LT(kept, 2 * kPiece) << "the reader kept the field's data";
    const ContactLog log = reader.Finish();
    ASSERT_EQ(log.contacts.size(), 1u) << "the data of a field is no record";
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(log.problems[0], "The log ends inside its CALL field (line 3): the last record is "
                               "cut short.");
    // A long field that ends within the file, however the pieces cut it: the
    // records after it are read.
    std::string notes = "<EOH>\n<CALL:4>K1AA<NOTES:300000>" + std::string(300000, 'n') +
                        "<GRIDSQUARE:4>FN42<EOR>\n" + record;
    for (const std::size_t size : {notes.size(), std::size_t{4096}, std::size_t{65536}}) {
        SCOPED_TRACE(size);
        const ContactLog read = quorlan::ReadContactLog(notes, size);
        ASSERT_EQ(read.contacts.size(), 2u);
        EXPECT_EQ(Describe(read, read.contacts[1]), "W1AW 0 - 2m - FN31 @3");
        EXPECT_TRUE(read.problems.empty());
    }
}

// A file of NUL bytes (a disk image, a file filled before it was written)
// is no text, and no log: said so from its first piece, not read on.
TEST(ContactLogReaderTest, NulBytesAreNoLogFromTheFirstPiece)
{
    quorlan::LogReader reader;
    const std::string nothing(std::size_t{1} << 20, '\0');
    std::copy(nothing.begin(), nothing.end(), reader.Room(nothing.size()));
    reader.Read(nothing.size());
    EXPECT_TRUE(reader.IsNoLog());
    // Nor behind a line of text.
    quorlan::LogReader behindText;
    const std::string text = "Exported\n" + nothing;
    std::copy(text.begin(), text.end(), behindText.Room(text.size()));
    behindText.Read(text.size());
    EXPECT_TRUE(behindText.IsNoLog());
    // And it stays none as the rest comes, whatever follows it.
    // (In pieces of 11 bytes the second starts with the NUL, and the header
    // seems to end in the third.)
    const std::string tail =
        "Exported\nb" + std::string(1, '\0') + "<x by hand<EOH><CALL:4>W1AW<GRIDSQUARE:4>FN42<EOR>";
    for (const std::size_t piece : {std::size_t{3}, std::size_t{11}, tail.size()}) {
        const quorlan::ContactLog log = quorlan::ReadContactLog(tail, piece);
        EXPECT_EQ(log.format, quorlan::LogFormat::Unknown) << piece;
        EXPECT_TRUE(log.contacts.empty()) << piece;
    }
}

// The operator's own locator of a log whose header names none: the one its
// contacts give most often, and of two given as often the first.
TEST(ContactLogReaderTest, TheOwnLocatorIsTheOneGivenMostOftenAndFirst)
{
    const auto own = [](const std::vector<const char*>& owns) {
        std::string log = "<EOH>";
        for (const char* grid : owns)
            log += std::string("<CALL:4>W1AW<GRIDSQUARE:4>FN42<MY_GRIDSQUARE:4>") + grid + "<EOR>";
        return std::string(quorlan::ReadContactLog(log).own.View());
    };
    EXPECT_EQ(own({"FN31", "FN20", "FN20"}), "FN20");
    EXPECT_EQ(own({"FN31", "FN20", "FN20", "FN31"}), "FN31");
    EXPECT_EQ(own({"FN20", "FN31", "FN31", "FN20"}), "FN20");
    EXPECT_EQ(own({"EN11", "FN31", "FN20"}), "EN11");
    // However many there are, each contact keeps its own, and each mode is
    // one whatever its case.
    std::string many = "<EOH>";
    for (int n = 0; n < 20000; ++n) {
        const std::string grid =
            std::string(1, static_cast<char>('A' + n % 18)) + static_cast<char>('A' + n / 18 % 18) +
            static_cast<char>('0' + n / 324 % 10) + static_cast<char>('0' + n / 3240 % 10);
        const std::string mode = n % 2 ? "m" + std::to_string(n / 2) : "M" + std::to_string(n / 2);
        many += "<CALL:4>W1AW<MODE:" + std::to_string(mode.size()) + ">" + mode +
                "<MY_GRIDSQUARE:4>" + grid + "<GRIDSQUARE:4>FN42<EOR>";
    }
    const ContactLog log = quorlan::ReadContactLog(many);
    ASSERT_EQ(log.contacts.size(), 20000u);
    EXPECT_EQ(log.modes.size(), 1u + 10000u);
    EXPECT_EQ(log.grids[log.contacts[12345].ownGrid].View(), "PB83");
    EXPECT_EQ(log.modes[log.contacts[12345].mode], log.modes[log.contacts[12344].mode]);
}

} // namespace
