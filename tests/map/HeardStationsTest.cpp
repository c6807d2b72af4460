// The stations heard on the air, judged by the log shown: new, worked,
// confirmed, needed for the award chosen; a square filled in by a later
// decode of the call; the news said once a square; rows fading period by
// period and bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "map/Awards.h"
#include "map/HeardStations.h"
#include "map/LogTally.h"

namespace {

using quorlan::HeardNeed;
using quorlan::HeardStations;
using quorlan::WsjtxMessage;

WsjtxMessage Status(std::uint64_t dialHz, const std::string& mode = "FT8")
{
    WsjtxMessage status;
    status.kind = WsjtxMessage::Kind::Status;
    status.id = "WSJT-X";
    status.dialHz = dialHz;
    status.mode = mode;
    return status;
}

WsjtxMessage Decode(const std::string& text, std::uint32_t second, std::int32_t snr = -10)
{
    WsjtxMessage decode;
    decode.kind = WsjtxMessage::Kind::Decode;
    decode.id = "WSJT-X";
    decode.text = text;
    decode.timeMs = second * 1000;
    decode.snr = snr;
    decode.modeSymbol = "~";
    return decode;
}

// On 6m: FN42 confirmed by a card, EM12 worked; on 20m, EM12 confirmed.
std::shared_ptr<const quorlan::LogTally> Shown()
{
    return std::make_shared<quorlan::LogTally>(quorlan::ReadContactLog(
        "<EOH>"
        "<CALL:4>K1XX<QSO_DATE:8>20240601<BAND:2>6m<MODE:3>FT8<GRIDSQUARE:4>FN42"
        "<QSL_RCVD:1>Y<EOR>\n"
        "<CALL:4>K5YY<QSO_DATE:8>20240601<BAND:2>6m<MODE:3>FT8<GRIDSQUARE:6>EM12ab<EOR>\n"
        "<CALL:4>K5ZZ<QSO_DATE:8>20240601<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>EM12"
        "<LOTW_QSL_RCVD:1>Y<EOR>\n"));
}

const quorlan::Award* Named(const std::string& title)
{
    for (const quorlan::Award& award : quorlan::Awards()) {
        if (award.Title() == title)
            return &award;
    }
    return nullptr;
}

std::vector<std::string> Words(const HeardStations& heard)
{
    std::vector<std::string> words;
    for (const quorlan::HeardRow& row : heard.Rows())
        words.push_back(row.call + " " + row.grid + " " + heard.NeedWord(row));
    return words;
}

TEST(HeardStationsTest, EachSquareHeardIsJudgedByTheLogOnTheBandItIsHeardOn)
{
    HeardStations heard;
    heard.JudgeBy(Shown(), nullptr, "FN31pr");
    heard.Hear(Status(50313000));
    for (const char* text : {"CQ K1ABC FN42", "W1AW K5DEF EM12", "CQ DX W3GHI FN20",
                             "K1ABC W4JKL RR73", "CQ KP4MN FK68"})
        EXPECT_TRUE(heard.Hear(Decode(text, 30)));
    EXPECT_EQ(Words(heard),
              (std::vector<std::string>{"KP4MN FK68 new", "W4JKL  ", "W3GHI FN20 new",
                                        "K5DEF EM12 worked", "K1ABC FN42 confirmed"}));
    EXPECT_EQ(quorlan::BandName(heard.Rows()[0].band), "6m");
    EXPECT_EQ(heard.Rows()[0].mode, "FT8");
    // From FN31PR to FN42's middle, worked out apart from the program.
    const quorlan::HeardRow& k1abc = heard.Rows().back();
    EXPECT_EQ(k1abc.km, 165);
    EXPECT_EQ(k1abc.bearing, 58);
    EXPECT_EQ(heard.TakeNews(), "New on 6m: FN20, W3GHI; New on 6m: FK68, KP4MN");
    EXPECT_EQ(heard.TakeNews(), "") << "said once";

    // On 20m, EM12 is confirmed and FN42 new.
    heard.Hear(Status(14074000));
    heard.Hear(Decode("W1AW K5DEF EM12", 45));
    heard.Hear(Decode("CQ K1ABC FN42", 45));
    EXPECT_EQ(Words(heard)[0], "K1ABC FN42 new");
    EXPECT_EQ(Words(heard)[1], "K5DEF EM12 confirmed");
    EXPECT_EQ(heard.TakeNews(), "New on 20m: FN42, K1ABC");
    // A station heard without its square gets it from a later decode.
    heard.Hear(Decode("K1ABC W4JKL -12", 60));
    EXPECT_EQ(Words(heard)[0], "W4JKL  ");
    heard.Hear(Decode("CQ W4JKL EM73", 75));
    EXPECT_EQ(Words(heard)[0], "W4JKL EM73 new");
    heard.Hear(Decode("K1ABC W4JKL R-05", 90));
    EXPECT_EQ(Words(heard)[0], "W4JKL EM73 new") << "the square stays";
}

TEST(HeardStationsTest, TheAwardChosenNamesTheSquaresItNeedsOnItsBand)
{
    HeardStations heard;
    heard.JudgeBy(Shown(), Named("FFMA"), "");
    heard.Hear(Status(50313000));
    for (const char* text : {"CQ K1ABC FN42", "CQ K5DEF EM12", "CQ XE2GHI DL44", "CQ VE1JKL FN74"})
        heard.Hear(Decode(text, 0));
    // FN42 is confirmed; EM12 is one of its 488 squares, worked and not
    // confirmed; DL44 (Mexico) and FN74 (Nova Scotia) are none of them.
    EXPECT_EQ(Words(heard),
              (std::vector<std::string>{"VE1JKL FN74 new", "XE2GHI DL44 new",
                                        "K5DEF EM12 needed for FFMA", "K1ABC FN42 confirmed"}));
    EXPECT_EQ(heard.TakeNews(),
              "Needed for FFMA: EM12, K5DEF; New on 6m: DL44, XE2GHI; New on 6m: FN74, VE1JKL");
    // On 2m the award has nothing to say.
    heard.Hear(Status(144174000));
    heard.Hear(Decode("CQ K5DEF EM12", 15));
    EXPECT_EQ(Words(heard)[0], "K5DEF EM12 new");
    // Without a log every square is new; the award chosen again needs it.
    heard.JudgeBy(nullptr, Named("FFMA"), "");
    heard.Hear(Status(50313000));
    heard.Hear(Decode("CQ K1ABC FN42", 30));
    EXPECT_EQ(Words(heard)[0], "K1ABC FN42 needed for FFMA");
}

TEST(HeardStationsTest, RowsFadePeriodByPeriodAndTheTableIsBounded)
{
    HeardStations heard;
    heard.Hear(Status(14074000));
    heard.Hear(Decode("CQ K1ABC FN42", 0));
    for (std::uint32_t period = 1; period < HeardStations::kKeptPeriods; ++period)
        heard.Hear(Decode("CQ W" + std::to_string(period) + "AA EM12", period * 15));
    ASSERT_EQ(heard.Count(), HeardStations::kKeptPeriods);
    EXPECT_EQ(heard.Period() - heard.Rows().back().period, HeardStations::kKeptPeriods - 1);
    heard.Hear(Decode("CQ W0ZZ EM12", 1000));
    EXPECT_EQ(heard.Count(), HeardStations::kKeptPeriods) << "K1ABC is heard no more";
    EXPECT_EQ(std::count_if(heard.Rows().begin(), heard.Rows().end(),
                            [](const quorlan::HeardRow& row) { return row.call == "K1ABC"; }),
              0);
    // A period of more stations than it keeps.
    for (std::size_t n = 0; n < 3 * HeardStations::kMostRows; ++n)
        heard.Hear(Decode("CQ K" + std::to_string(n) + "AB FN42", 2000));
    EXPECT_EQ(heard.Count(), HeardStations::kMostRows);
    EXPECT_EQ(heard.Rows()[0].call, "K" + std::to_string(3 * HeardStations::kMostRows - 1) + "AB");
    // Messages that name nobody change nothing; Clear empties it.
    EXPECT_FALSE(heard.Hear(Status(7074000)));
    heard.Hear(Decode("TNX 73 GL", 2000));
    EXPECT_EQ(heard.Count(), HeardStations::kMostRows);
    WsjtxMessage clear;
    clear.kind = WsjtxMessage::Kind::Clear;
    EXPECT_TRUE(heard.Hear(clear));
    EXPECT_EQ(heard.Count(), 0u);
}

} // namespace
