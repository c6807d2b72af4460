// The map window listening to WSJT-X: switched on with a click, the
// stations of what WSJT-X 2.6.1 sent (tests/data/wsjtx-udp) in the heard
// table within moments, each judged by the log shown, their squares marked
// and the new one said; a Reply sent for a row answered with Enter; a
// contact logged counted once, also when the log's file grows by it; a
// record another program appends counted; a flood of datagrams that are no
// messages changing nothing; a port taken said so.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include <wx/filefn.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "io/UdpSocket.h"
#include "live/WsjtxMessages.h"
#include "map/GridTally.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/MapWindowTesting.h"
#include "support/TestFiles.h"
#include "ui/Settings.h"
#include "ui/TextTable.h"

using namespace testing_support;

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;

// On 20m: FN42 confirmed by LoTW, EM12 worked; W3GHI's FN20 never.
const char* const kShownLog =
    "<EOH>\n"
    "<CALL:4>K1XX<QSO_DATE:8>20240601<TIME_ON:4>1400<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>FN42"
    "<LOTW_QSL_RCVD:1>Y<MY_GRIDSQUARE:6>FN31PR<EOR>\n"
    "<CALL:4>K5YY<QSO_DATE:8>20240601<TIME_ON:4>1410<BAND:3>20m<MODE:3>FT8<GRIDSQUARE:4>EM12"
    "<MY_GRIDSQUARE:6>FN31PR<EOR>\n";

std::string Caught(const std::string& name)
{
    return ReadBytes(DataFile("wsjtx-udp/" + name));
}

// What a Highlight Callsign datagram asks: the call, and whether it colours
// it (or clears it).
std::string HighlightOf(const std::string& datagram)
{
    if (datagram.size() < 26 || datagram[11] != 13)
        return "no highlight";
    const std::size_t length = static_cast<unsigned char>(datagram[25]);
    const std::string call = datagram.substr(26, length);
    return call + (datagram[26 + length] == 1 ? " coloured" : " cleared");
}

class GridMapListenTest : public MapWindowTest
{
protected:
    // A port of this machine no one listens at now.
    static std::uint16_t FreePort()
    {
        std::mt19937 random(std::random_device{}());
        for (;;) {
            const auto port = static_cast<std::uint16_t>(20000 + random() % 30000);
            quorlan::UdpSocket probe;
            std::string error;
            if (probe.Listen({kLoopback, port}, error))
                return port;
        }
    }

    // The map window showing the log, listening at a port of its own after
    // a click on Listen to WSJT-X; WSJT-X's socket ready to send to it.
    MapProbe* ListeningMap()
    {
        WriteBytes(dir.File("shown.adi"), kShownLog);
        MapProbe* map = OpenMap();
        if (!map)
            return nullptr;
        OpenLog(map, dir.File("shown.adi"));
        m_port = FreePort();
        map->m_address->SetValue("127.0.0.1:" + std::to_string(m_port));
        ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
        Settle();
        std::string error;
        m_wsjtx.Listen({kLoopback, static_cast<std::uint16_t>(m_port + 1)}, error);
        return map;
    }

    void Send(const std::string& datagram)
    {
        ASSERT_TRUE(m_wsjtx.Send({kLoopback, m_port}, datagram));
    }

    // The four stations of one recording, 20m.
    void SendRecording()
    {
        Send(Caught("heartbeat.bin"));
        Send(Caught("status.bin"));
        for (const char* name : {"decode-1.bin", "decode-2.bin", "decode-3.bin", "decode-4.bin"})
            Send(Caught(name));
    }

    static std::vector<wxString> HeardRows(MapProbe* map)
    {
        std::vector<wxString> rows;
        TextTable* table = map->m_heardTable;
        for (std::size_t row = 0; row < table->RowCount(); ++row) {
            wxString cells;
            for (unsigned column : {0u, 1u, 2u, 8u})
                cells += (column ? " " : "") + table->CellShown(row, column);
            rows.push_back(cells);
        }
        return rows;
    }

    // The status line, the pointer kept off the map, which says there
    // what lies under it.
    static wxString Status(MapProbe* map)
    {
        const wxRect map_at = map->m_canvas->GetScreenRect();
        if (map_at.Contains(wxGetMousePosition())) {
            wxUIActionSimulator().MouseMove(map->m_summary->GetScreenRect().GetTopLeft() +
                                            wxPoint(2, 2));
            Settle();
        }
        return map->GetStatusBar()->GetStatusText();
    }

    // The Highlight Callsign datagrams WSJT-X was sent, once some came:
    // each call, and whether it is coloured or cleared.
    std::vector<std::string> HighlightsAsked()
    {
        std::vector<std::string> asked;
        std::string datagram;
        quorlan::UdpPeer from;
        WaitFor(
            [&] {
                while (m_wsjtx.Receive(datagram, from))
                    asked.push_back(HighlightOf(datagram));
                return !asked.empty();
            },
            2.0);
        return asked;
    }

    std::uint16_t m_port = 0;
    quorlan::UdpSocket m_wsjtx;
};

TEST_F(GridMapListenTest, TheStationsDecodedAreShownJudgedByTheLogAndTheNewOneSaid)
{
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->m_listen->GetValue()) << Status(map);
    EXPECT_TRUE(map->m_heardTable->IsShownOnScreen());
    EXPECT_EQ(Status(map), wxString::Format("Listening to WSJT-X at 127.0.0.1:%u", m_port));
    SendRecording();
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 4; }, 2.0))
        << map->m_heardTable->RowCount();
    // The newest first; W4JKL's RR73 names no square.
    EXPECT_EQ(HeardRows(map), (std::vector<wxString>{"K2DEF EM12 20m worked", "W3GHI FN20 20m new",
                                                     "W4JKL  20m ", "K1ABC FN42 20m confirmed"}));
    EXPECT_EQ(map->m_heardTable->CellShown(1, 3), "FT8");
    EXPECT_EQ(map->m_heardTable->CellShown(1, 4), "-6");
    EXPECT_EQ(map->m_heardTable->CellShown(1, 5), "12:00:30");
    EXPECT_EQ(Status(map), "New on 20m: FN20, W3GHI");
    // The squares heard are marked on the map.
    std::vector<std::uint32_t> marked;
    for (const HeardMark& mark : map->m_canvas->Marks().heard)
        marked.push_back(mark.square);
    std::sort(marked.begin(), marked.end());
    std::vector<std::uint32_t> expected = {quorlan::SquareNumber("EM12"),
                                           quorlan::SquareNumber("FN20"),
                                           quorlan::SquareNumber("FN42")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marked, expected);

    // Chosen with the keyboard, a row frames its square; Enter asks WSJT-X
    // to answer that decode.
    AimAt(map->m_heardTable);
    wxUIActionSimulator user;
    for (int down = 0; down < 3 && map->m_heardTable->SelectedRow() != 1; ++down) {
        user.Char(WXK_DOWN);
        Settle();
    }
    ASSERT_EQ(map->m_heardTable->SelectedRow(), 1);
    const quorlan::GeoRect fn20 = quorlan::SquareArea(quorlan::SquareNumber("FN20"));
    EXPECT_DOUBLE_EQ(map->View().CentreLongitude(), fn20.CentreLongitude());
    EXPECT_DOUBLE_EQ(map->View().CentreLatitude(), fn20.CentreLatitude());
    user.Char(WXK_RETURN);
    std::string reply;
    quorlan::UdpPeer from;
    ASSERT_TRUE(WaitFor([&] { return m_wsjtx.Receive(reply, from); }, 2.0)) << Status(map);
    EXPECT_EQ(reply, quorlan::WsjtxReplyDatagram(
                         "WSJT-X", quorlan::ReadWsjtxMessage(Caught("decode-3.bin"))));
    EXPECT_EQ(from.port, m_port);
    // A double click answers the row clicked.
    ClickRow(map->m_heardTable, 3, true);
    ASSERT_TRUE(WaitFor([&] { return m_wsjtx.Receive(reply, from); }, 2.0)) << Status(map);
    EXPECT_EQ(quorlan::ReadWsjtxMessage(reply).kind, quorlan::WsjtxMessage::Kind::Other);
    EXPECT_NE(reply.find("CQ K1ABC FN42"), std::string::npos);
    const quorlan::GeoRect fn42 = quorlan::SquareArea(quorlan::SquareNumber("FN42"));
    EXPECT_DOUBLE_EQ(map->View().CentreLongitude(), fn42.CentreLongitude());

    // Clicked off: the table goes, and nothing more is heard.
    ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
    Settle();
    EXPECT_FALSE(map->IsListening());
    EXPECT_FALSE(map->m_heardTable->IsShownOnScreen());
    EXPECT_TRUE(map->m_canvas->Marks().heard.empty());
}

TEST_F(GridMapListenTest, AContactLoggedInWsjtxCountsOnceAlsoWhenItsLogGrowsByIt)
{
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    SendRecording();
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 4; }, 2.0));
    ASSERT_EQ(map->LogShown()->Contacts(), 2u);
    // K1ABC logged on 20m in FN42, which only K1XX's LoTW record confirmed.
    Send(Caught("qso-logged.bin"));
    Send(Caught("logged-adif.bin"));
    ASSERT_TRUE(WaitFor([&] { return map->LogShown()->Contacts() == 3; }, 2.0))
        << Status(map) << " " << map->LogShown()->Contacts();
    EXPECT_EQ(map->LogShown()->Log().files,
              (std::vector<std::string>{"shown.adi", "Logged in WSJT-X"}));
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("2 logs: 3 contacts"))
        << map->m_summary->GetLabel();
    // The Logged ADIF said it: the QSO Logged before it counts no second time.
    wxMilliSleep(1600);
    Settle();
    ASSERT_TRUE(WaitFor([&] { return map->IsUpToDate(); }, 2.0));
    EXPECT_EQ(map->LogShown()->Contacts(), 3u);

    // The logger writes the same contact to the log shown: one contact.
    const std::string logged = quorlan::ReadWsjtxMessage(Caught("logged-adif.bin")).adif;
    std::ofstream(dir.File("shown.adi"), std::ios::app | std::ios::binary)
        << logged.substr(logged.find("<call:"));
    ASSERT_TRUE(WaitFor([&] { return map->LogShown()->Log().repeated == 1; }, 3.0));
    EXPECT_EQ(map->LogShown()->Contacts(), 3u);
    // A contact another program appends counts at once.
    std::ofstream(dir.File("shown.adi"), std::ios::app | std::ios::binary)
        << "<CALL:5>W3GHI<QSO_DATE:8>20270103<TIME_ON:4>0420<BAND:3>20m<MODE:3>FT8"
           "<GRIDSQUARE:4>FN20<EOR>\n";
    ASSERT_TRUE(WaitFor([&] { return map->LogShown()->Contacts() == 4; }, 3.0))
        << Status(map) << " " << map->LogShown()->Contacts();
    EXPECT_EQ(map->LogShown()->Log().files.size(), 2u);
    // W3GHI heard again: its square is worked now.
    Send(Caught("decode-3.bin"));
    ASSERT_TRUE(WaitFor([&] { return HeardRows(map)[0] == "W3GHI FN20 20m worked"; }, 2.0))
        << HeardRows(map)[0];
}

TEST_F(GridMapListenTest, AFloodOfDatagramsThatAreNoMessagesChangesNothing)
{
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    SendRecording();
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 4; }, 2.0));
    const std::vector<wxString> before = HeardRows(map);
    std::mt19937 random(7);
    const std::string decode = Caught("decode-1.bin");
    int sent = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string datagram;
        if (n % 3 == 0) {
            // A message of theirs cut short.
            datagram = decode.substr(0, random() % (decode.size() - 3));
        } else {
            datagram.resize(random() % 600);
            for (char& c : datagram)
                c = static_cast<char>(random());
        }
        if (m_wsjtx.Send({kLoopback, m_port}, datagram))
            ++sent;
        if (n % 200 == 0)
            Settle();
    }
    ASSERT_TRUE(WaitFor([&] { return map->NotMessages() >= 2000; }, 5.0)) << map->NotMessages();
    EXPECT_EQ(HeardRows(map), before);
    // The window still answers: a band chosen is shown.
    Choose(map->m_band, "20m");
    EXPECT_EQ(map->m_band->GetStringSelection(), "20m");
    EXPECT_TRUE(map->m_summary->GetLabel().StartsWith("2 contacts")) << map->m_summary->GetLabel();
}

TEST_F(GridMapListenTest, APortTakenOrAnAddressMistypedIsSaidAndNothingListens)
{
    WriteBytes(dir.File("shown.adi"), kShownLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->m_listen->GetValue()) << "off at the first start";
    EXPECT_EQ(map->m_address->GetValue(), "127.0.0.1:2237");
    const std::uint16_t port = FreePort();
    quorlan::UdpSocket other;
    std::string error;
    ASSERT_TRUE(other.Listen({kLoopback, port}, error));
    map->m_address->SetValue("127.0.0.1:" + std::to_string(port));
    ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
    Settle();
    EXPECT_FALSE(map->m_listen->GetValue());
    EXPECT_FALSE(map->IsListening());
    EXPECT_TRUE(
        Status(map).StartsWith(wxString::Format("Cannot listen to WSJT-X at 127.0.0.1:%u: ", port)))
        << Status(map);
    map->m_address->SetValue("localhost");
    ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
    Settle();
    EXPECT_FALSE(map->IsListening());
    EXPECT_TRUE(Status(map).StartsWith("\"localhost\" is no address to listen at")) << Status(map);
}

TEST_F(GridMapListenTest, NeededCallsAreColouredInWsjtxAndTheListeningIsKept)
{
    OpenSettingsFile(dir.File("settings.conf"));
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    ClickAt(map->m_highlight, wxPoint(8, map->m_highlight->GetSize().y / 2));
    Settle();
    ASSERT_TRUE(map->m_highlight->GetValue());
    SendRecording();
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 4; }, 2.0));
    // W3GHI's FN20 is new; K1ABC's square is confirmed, K2DEF's worked.
    EXPECT_EQ(HighlightsAsked(), (std::vector<std::string>{"W3GHI coloured"}));
    // Turned off, the colour is taken back.
    ClickAt(map->m_highlight, wxPoint(8, map->m_highlight->GetSize().y / 2));
    Settle();
    EXPECT_EQ(HighlightsAsked(), (std::vector<std::string>{"W3GHI cleared"}));

    // The window closed and opened again listens where it listened.
    const wxString address = map->m_address->GetValue();
    map->Close(true);
    Settle();
    ASSERT_TRUE(WaitFor([&] { return MapProbe::Of(frame.Get()) == nullptr; }));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsListening());
    EXPECT_TRUE(map->m_listen->GetValue());
    EXPECT_EQ(map->m_address->GetValue(), address);
    EXPECT_FALSE(map->m_highlight->GetValue());
    ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
    Settle();
    EXPECT_FALSE(map->IsListening());
    map->Close(true);
    Settle();
    ASSERT_TRUE(WaitFor([&] { return MapProbe::Of(frame.Get()) == nullptr; }));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->IsListening()) << "turned off, it stays off";
    CloseSettingsStore();
}

TEST_F(GridMapListenTest, ALogShownThatGetsShorterOrIsReplacedIsReadAgainWhole)
{
    WriteBytes(dir.File("shown.adi"), kShownLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("shown.adi"));
    ASSERT_EQ(map->LogShown()->Contacts(), 2u);
    Status(map); // (the pointer off the map)
    // Its logger writes it anew, shorter: K5YY's contact is gone.
    const std::string log = kShownLog;
    WriteBytes(dir.File("shown.adi"), log.substr(0, log.find("<CALL:4>K5YY")));
    ASSERT_TRUE(WaitFor([&] { return map->LogShown()->Contacts() == 1; }, 3.0)) << Status(map);
    EXPECT_EQ(Status(map), "\"shown.adi\" got shorter, and is read again");
    // Another file put in its place, as long as the first or longer.
    const std::string other = log + log.substr(log.find("<CALL:4>K5YY"));
    WriteBytes(dir.File("other.adi"), other);
    // (Removed first: Windows renames over no file.)
    ASSERT_TRUE(wxRemoveFile(dir.File("shown.adi")));
    ASSERT_TRUE(wxRenameFile(dir.File("other.adi"), dir.File("shown.adi"), false));
    ASSERT_TRUE(WaitFor([&] { return map->LogShown()->Contacts() == 2; }, 3.0)) << Status(map);
#ifndef __WXMSW__
    // (Under Wine the file put in its place is known by its index no more
    // than by its size: what follows it, as it starts with what was read,
    // is read on from there, to the same count.)
    EXPECT_TRUE(Status(map).StartsWith("\"shown.adi\" was replaced")) << Status(map);
#endif
    ASSERT_TRUE(WaitFor([&] { return map->IsUpToDate(); }, 3.0));
    EXPECT_EQ(map->LogShown()->Contacts(), 2u) << "K5YY logged twice a moment apart counts once";
    EXPECT_EQ(map->LogShown()->Log().relogged, 1u);
}

TEST_F(GridMapListenTest, AMulticastGroupIsSharedWithAnotherListener)
{
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const std::uint16_t port = FreePort();
    const quorlan::UdpPeer group{0xEFFF0001, port}; // 239.255.0.1
    map->m_address->SetValue("239.255.0.1:" + std::to_string(port));
    ClickAt(map->m_listen, wxPoint(8, map->m_listen->GetSize().y / 2));
    Settle();
    ASSERT_TRUE(map->IsListening()) << Status(map);
    // Another program listens to the same group and port beside it.
    quorlan::UdpSocket other;
    std::string error;
    ASSERT_TRUE(other.Listen(group, error)) << error;
    quorlan::UdpSocket wsjtx;
    ASSERT_TRUE(wsjtx.Listen({kLoopback, FreePort()}, error));
    if (!wsjtx.Send(group, Caught("decode-1.bin")))
        GTEST_SKIP() << "this machine sends nothing to a multicast group";
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 1; }, 2.0));
    EXPECT_EQ(map->m_heardTable->CellShown(0, 0), "K1ABC");
    std::string datagram;
    quorlan::UdpPeer from;
    EXPECT_TRUE(WaitFor([&] { return other.Receive(datagram, from); }, 2.0));
    EXPECT_EQ(datagram, Caught("decode-1.bin"));
}

TEST_F(GridMapListenTest, ASenderThatLogsWithoutEndIsNotKeptWithoutEnd)
{
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    // Contacts logged one after another, each with 60 KB of comment: far
    // more than any session logs.
    const std::string comment(60000, 'x');
    for (int n = 0; n < 100; ++n) {
        const std::string call = "K" + std::to_string(n) + "ZZ";
        const std::string record = "<CALL:" + std::to_string(call.size()) + ">" + call +
                                   "<QSO_DATE:8>20270103<TIME_ON:4>0500<BAND:3>20m<MODE:3>FT8"
                                   "<GRIDSQUARE:4>EM12<COMMENT:60000>" +
                                   comment + "<EOR>\n";
        Send(quorlan::WsjtxDatagram(quorlan::kWsjtxLoggedAdif, "WSJT-X").Utf8(record).Bytes());
        // Ten at a time, which the system's buffer holds, each ten taken.
        if (n % 10 == 9) {
            WaitFor(
                [&] {
                    return map->IsUpToDate() &&
                           (map->LogShown()->Contacts() == 2u + static_cast<unsigned>(n) + 1 ||
                            map->GetStatusBar()->GetStatusText().Contains("not counted"));
                },
                5.0);
        }
    }
    ASSERT_TRUE(WaitFor([&] { return Status(map).Contains("not counted"); }, 10.0)) << Status(map);
    ASSERT_TRUE(WaitFor([&] { return map->IsUpToDate(); }, 10.0));
    const std::uint64_t counted = map->LogShown()->Contacts() - 2;
    // As many as 4 MiB of their ADIF hold, the rest said.
    EXPECT_GE(counted, 60u);
    EXPECT_LE(counted, 70u);
    // The rest said (the system may have dropped some of so many on the way).
    unsigned long notCounted = 0;
    EXPECT_TRUE(Status(map).BeforeFirst(' ').ToULong(&notCounted)) << Status(map);
    EXPECT_GE(notCounted, 1u);
    EXPECT_LE(counted + notCounted, 100u);
    EXPECT_TRUE(Status(map).EndsWith(" contacts logged in WSJT-X not counted: more than the map "
                                     "keeps of one session"))
        << Status(map);
}

TEST_F(GridMapListenTest, WsjtxClosingIsSaidAndNothingIsSentToItAfter)
{
    MapProbe* map = ListeningMap();
    ASSERT_NE(map, nullptr);
    SendRecording();
    ASSERT_TRUE(WaitFor([&] { return map->m_heardTable->RowCount() == 4; }, 2.0));
    Send(quorlan::WsjtxDatagram(quorlan::kWsjtxClose, "WSJT-X").Bytes());
    ASSERT_TRUE(WaitFor([&] { return Status(map) == "WSJT-X has closed"; }, 2.0)) << Status(map);
    // Answering a row asks no one.
    AimAt(map->m_heardTable);
    wxUIActionSimulator user;
    for (int down = 0; down < 3 && map->m_heardTable->SelectedRow() != 0; ++down) {
        user.Char(WXK_DOWN);
        Settle();
    }
    user.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Status(map).StartsWith("WSJT-X could not be asked"); }, 2.0))
        << Status(map);
    std::string datagram;
    quorlan::UdpPeer from;
    EXPECT_FALSE(WaitFor([&] { return m_wsjtx.Receive(datagram, from); }, 0.5));
    // Heard again, it is answered again.
    Send(Caught("heartbeat.bin"));
    ASSERT_TRUE(WaitFor([&] { return Status(map) == "WSJT-X is heard again"; }, 2.0))
        << Status(map);
    user.Char(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return m_wsjtx.Receive(datagram, from); }, 2.0)) << Status(map);
}

} // namespace
