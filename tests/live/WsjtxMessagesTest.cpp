// The UDP messages of WSJT-X, read from datagrams that WSJT-X 2.6.1 sent
// (tests/data/wsjtx-udp), cut short, spoilt and grown; the Reply and
// Highlight Callsign datagrams written byte for byte; where to listen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "live/WsjtxMessages.h"
#include "log/ContactLog.h"
#include "support/TestFiles.h"

namespace {

using quorlan::ReadWsjtxMessage;
using quorlan::WsjtxMessage;
using Kind = WsjtxMessage::Kind;

// Feeds recorded datagrams to ReadWsjtxMessage and checks the fields it fills for each kind, then
// feeds it the same bytes cut, lengthened or altered to see what it refuses. The other direction
// is checked against bytes built by hand: a decode that was read goes into WsjtxReplyDatagram, and
// a call with two colours into WsjtxHighlightDatagram. A logged contact is also followed through
// AdifOfQsoLogged into ReadContactLog. The listening address and the Julian day conversion are
// tested on plain values, without datagrams.
std::string Caught(const std::string& name)
{
    return testing_support::ReadBytes(testing_support::DataFile("wsjtx-udp/" + name));
}

// One datagram of each kind read here, and four decodes. The list is built at the first call and
// shared afterwards, so the reference stays good.
const std::vector<std::string>& Fixtures()
{
    static const std::vector<std::string> names = {
        "heartbeat.bin", "status.bin",   "decode-1.bin",   "decode-2.bin",
        "decode-3.bin",  "decode-4.bin", "qso-logged.bin", "logged-adif.bin"};
    return names;
}

TEST(WsjtxMessagesTest, WhatWsjtxSentIsReadFieldByField)
{
    const WsjtxMessage heartbeat = ReadWsjtxMessage(Caught("heartbeat.bin"));
    EXPECT_EQ(heartbeat.kind, Kind::Heartbeat);
    EXPECT_EQ(heartbeat.schema, 2u);
    EXPECT_EQ(heartbeat.id, "WSJT-X");
    EXPECT_EQ(heartbeat.version, "2.6.1");

    const WsjtxMessage status = ReadWsjtxMessage(Caught("status.bin"));
    EXPECT_EQ(status.kind, Kind::Status);
    EXPECT_EQ(status.dialHz, 14074000u);
    EXPECT_EQ(status.mode, "FT8");
    EXPECT_EQ(status.dxCall, "K1ABC");
    EXPECT_EQ(status.deCall, "W1AW");
    EXPECT_EQ(status.deGrid, "FN31PR");
    EXPECT_EQ(status.dxGrid, "FN42");

    // Four stations of one recording, 12:00:30, decoded from the file.
    std::vector<std::string> texts;
    for (const char* name : {"decode-1.bin", "decode-2.bin", "decode-3.bin", "decode-4.bin"}) {
        const WsjtxMessage decode = ReadWsjtxMessage(Caught(name));
        ASSERT_EQ(decode.kind, Kind::Decode) << name;
        EXPECT_TRUE(decode.isNew);
        // Milliseconds since midnight: 12:00:30 is 43,230 seconds, so 43,230,000.
        EXPECT_EQ(decode.timeMs, (12 * 3600 + 30) * 1000u);
        EXPECT_EQ(decode.modeSymbol, "~");
        EXPECT_TRUE(decode.offAir) << "decoded from a file";
        EXPECT_FALSE(decode.lowConfidence);
        // Text, SNR and audio offset are joined into one line per decode, so a single comparison
        // below covers all three and says which station differs.
        texts.push_back(decode.text + " " + std::to_string(decode.snr) + " " +
                        std::to_string(decode.deltaHz));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"CQ K1ABC FN42 -6 400", "K1ABC W4JKL RR73 -6 1200",
                                        "CQ DX W3GHI FN20 -6 1000", "W1AW K2DEF EM12 -6 700"}));

    const WsjtxMessage logged = ReadWsjtxMessage(Caught("qso-logged.bin"));
    EXPECT_EQ(logged.kind, Kind::QsoLogged);
    EXPECT_EQ(logged.dxCall, "K1ABC");
    EXPECT_EQ(logged.dxGrid, "FN42");
    EXPECT_EQ(logged.txHz, 14075500u);
    EXPECT_EQ(logged.mode, "FT8");
    EXPECT_EQ(logged.myCall, "W1AW");
    EXPECT_EQ(logged.myGrid, "FN31PR");
    EXPECT_EQ(quorlan::DateOfJulianDay(logged.timeOn.julianDay), 20270103u);
    // Also milliseconds since midnight; dividing drops the part of a second. 04:16:54 is 14,400 +
    // 960 + 54 = 15,414 seconds.
    EXPECT_EQ(logged.timeOn.milliseconds / 1000, 4 * 3600 + 16 * 60 + 54u);

    const WsjtxMessage adif = ReadWsjtxMessage(Caught("logged-adif.bin"));
    EXPECT_EQ(adif.kind, Kind::LoggedAdif);
    // Only this run of fields is looked for, so the header and the rest of the record may change
    // without failing the test. The number in each tag is the length of its value.
    EXPECT_NE(adif.adif.find("<call:5>K1ABC <gridsquare:4>FN42 <mode:3>FT8"), std::string::npos)
        << adif.adif;
}

TEST(WsjtxMessagesTest, ADatagramCutShortOrSpoiltIsNoMessageAndOneGrownIsReadAsItWas)
{
    for (const std::string& name : Fixtures()) {
        const std::string whole = Caught(name);
        const WsjtxMessage read = ReadWsjtxMessage(whole);
        // Needed first: if the whole datagram were refused, the comparisons below would only set
        // one empty message against another.
        ASSERT_NE(read.kind, Kind::NotAMessage) << name;
        // Fields a newer sender appends are left alone.
        const WsjtxMessage grown = ReadWsjtxMessage(whole + std::string(40, '\xFF'));
        EXPECT_EQ(grown.kind, read.kind) << name;
        EXPECT_EQ(grown.text, read.text) << name;
        EXPECT_EQ(grown.adif, read.adif) << name;
        // Cut anywhere, it is none, or (where a field a newer sender added
        // is cut away whole) the same message as an older sender sends it:
        // never a field read from past the end.
        std::size_t none = 0;
        // Starts at 0, so an empty datagram is tried too, and ends one byte short of the whole.
        for (std::size_t cut = 0; cut < whole.size(); ++cut) {
            const WsjtxMessage part = ReadWsjtxMessage(whole.substr(0, cut));
            if (part.kind == Kind::NotAMessage) {
                ++none;
                continue;
            }
            EXPECT_EQ(part.kind, read.kind) << name << " cut at " << cut;
            EXPECT_EQ(part.text, read.text) << name << " cut at " << cut;
            EXPECT_EQ(part.dxCall, read.dxCall) << name << " cut at " << cut;
            EXPECT_EQ(part.adif, read.adif) << name << " cut at " << cut;
        }
        // Keeps the loop from passing by accepting too much: of a datagram of 100 bytes, at least
        // 76 of the 100 cuts have to be refused.
        EXPECT_GT(none, whole.size() * 3 / 4) << name;
    }
    // Each case below begins again from the recorded bytes, so that one change alone decides the
    // outcome.
    std::string spoilt = Caught("decode-1.bin");
    spoilt[0] = '\xAC';
    EXPECT_EQ(ReadWsjtxMessage(spoilt).kind, Kind::NotAMessage) << "another magic number";
    // The schema is a 32-bit number, high byte first, in bytes 4 to 7, so byte 7 alone sets a
    // small value. These two lie just outside the accepted 2 and 3.
    for (const char schema : {'\x01', '\x04'}) {
        spoilt = Caught("decode-1.bin");
        spoilt[7] = schema;
        EXPECT_EQ(ReadWsjtxMessage(spoilt).kind, Kind::NotAMessage) << "schema " << int(schema);
    }
    spoilt = Caught("decode-1.bin");
    spoilt[7] = '\x03';
    EXPECT_EQ(ReadWsjtxMessage(spoilt).text, "CQ K1ABC FN42") << "schema 3 reads as 2";
    // A text that says it runs on past the datagram's end.
    spoilt = Caught("decode-1.bin");
    // A text is preceded by its length in four bytes, high byte first, so this is the high byte. A
    // length of 13 becomes 0x7F00000D, over two thousand million and still positive as a signed
    // number.
    const std::size_t length = spoilt.find("CQ K1ABC") - 4;
    spoilt[length] = '\x7F';
    EXPECT_EQ(ReadWsjtxMessage(spoilt).kind, Kind::NotAMessage);
    // WSPR's decodes are a message of theirs, and not read here.
    spoilt = Caught("decode-1.bin");
    // Byte 11 is the low byte of the message type. Other differs from NotAMessage: the header is
    // good, but this type's fields are not read.
    spoilt[11] = '\x0A';
    EXPECT_EQ(ReadWsjtxMessage(spoilt).kind, Kind::Other);
}

TEST(WsjtxMessagesTest, AReplyAndAHighlightAreWrittenAsWsjtxReadsThem)
{
    const WsjtxMessage decode = ReadWsjtxMessage(Caught("decode-3.bin"));
    // Magic, schema 2, type 4, id; time, SNR, delta time, delta frequency,
    // mode, message, low confidence, modifiers.
    const std::string reply = quorlan::WsjtxReplyDatagram("WSJT-X", decode);
    // The lengths are given because the pieces contain zero bytes, at which a plain literal would
    // end. 22 is 12 bytes of header, 4 of length and 6 of id. 0x0293A330 is 43,230,000 ms,
    // 0xFFFFFFFA is -6 and 0x03E8 is 1000 Hz. The message text starts a literal of its own because
    // its C would otherwise be read as part of the \x10 escape.
    const std::string expected =
        std::string("\xAD\xBC\xCB\xDA\0\0\0\x02\0\0\0\x04\0\0\0\x06WSJT-X", 22) +
        std::string("\x02\x93\xA3\x30\xFF\xFF\xFF\xFA", 8) + std::string(8, '\0') +
        std::string("\0\0\x03\xE8\0\0\0\x01~\0\0\0\x10"
                    "CQ DX W3GHI FN20\0\0",
                    31);
    EXPECT_EQ(reply, expected);

    const std::string coloured =
        quorlan::WsjtxHighlightDatagram("WSJT-X", "W3GHI", 0xC2185B, 0xFFFFFF, false);
    // A colour takes 11 bytes: a kind, then alpha, red, green, blue and padding of 16 bits each.
    // An 8-bit channel is widened by repeating it, so C2 becomes C2C2 and white is FFFF
    // throughout.
    EXPECT_EQ(
        coloured,
        std::string("\xAD\xBC\xCB\xDA\0\0\0\x02\0\0\0\x0D\0\0\0\x06WSJT-X\0\0\0\x05W3GHI", 31) +
            std::string("\x01\xFF\xFF\xC2\xC2\x18\x18\x5B\x5B\0\0", 11) +
            std::string("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\0\0", 11) + std::string(1, '\0'));
    // With the last argument true the colours 1 and 2 are not used. The first colour starts at
    // byte 31, after 22 bytes up to the id and 9 for the call with its length.
    const std::string cleared = quorlan::WsjtxHighlightDatagram("WSJT-X", "W3GHI", 1, 2, true);
    EXPECT_EQ(cleared.substr(31, 11), std::string("\0\xFF\xFF\0\0\0\0\0\0\0\0", 11))
        << "an invalid colour clears it";
}

TEST(WsjtxMessagesTest, QsoLoggedReadsAsTheContactWsjtxLogged)
{
    // The contact goes through ADIF text and back, so a field lost or misspelt by the writer shows
    // up here as a wrong or missing value.
    const quorlan::ContactLog log = quorlan::ReadContactLog(
        quorlan::AdifOfQsoLogged(ReadWsjtxMessage(Caught("qso-logged.bin"))));
    ASSERT_EQ(log.contacts.size(), 1u);
    const quorlan::Contact& contact = log.contacts[0];
    EXPECT_EQ(log.CallOf(contact), "K1ABC");
    EXPECT_EQ(std::string(log.GridsOf(contact)[0].View()), "FN42");
    EXPECT_EQ(quorlan::BandName(contact.band), "20m");
    EXPECT_EQ(log.modes[contact.mode], "FT8");
    EXPECT_EQ(contact.date, 20270103u);
    // Hours and minutes are held as one number, 4 * 100 + 16, and the seconds apart from it. This
    // is the moment that the test of the raw message has as 15,414 seconds.
    EXPECT_EQ(contact.time, 416);
    EXPECT_EQ(contact.second, 54);
    EXPECT_EQ(log.station, "W1AW");
}

TEST(WsjtxMessagesTest, WhereToListenIsAnAddressAndAPort)
{
    struct Case
    {
        const char* text;
        bool read;
        std::uint32_t address;
        std::uint16_t port;
    };
    const Case cases[] = {
        {"127.0.0.1:2237", true, 0x7F000001, 2237},
        {" 239.255.0.1:2238 ", true, 0xEFFF0001, 2238},
        {"192.168.1.20", true, 0xC0A80114, 2237},
        {"127.0.0.1:", false, 0, 0},
        {"127.0.0.1:0", false, 0, 0},
        {"127.0.0.1:65536", false, 0, 0},
        {"256.0.0.1:2237", false, 0, 0},
        {"127.0.0:2237", false, 0, 0},
        {"127..0.1:2237", false, 0, 0},
        {"localhost:2237", false, 0, 0},
        {"127.0.0.1:2237:1", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t address = 0;
        std::uint16_t port = 0;
        EXPECT_EQ(quorlan::ParseUdpAddress(c.text, address, port), c.read) << c.text;
        // What a refused text leaves in address and port is not checked, so callers should go by
        // the result first.
        if (c.read) {
            EXPECT_EQ(address, c.address) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}

TEST(WsjtxMessagesTest, AJulianDayIsItsDate)
{
    // Dates are yyyymmdd numbers. From 1 January 2024, day 2460311, 59 days on is the leap day: 31
    // for January and 28 more.
    EXPECT_EQ(quorlan::DateOfJulianDay(2451545), 20000101u);
    EXPECT_EQ(quorlan::DateOfJulianDay(2460311), 20240101u);
    EXPECT_EQ(quorlan::DateOfJulianDay(2460370), 20240229u);
    // The first day of the Gregorian calendar.
    EXPECT_EQ(quorlan::DateOfJulianDay(2299161), 15821015u);
    // Zero stands for no date: day 0, a negative day and one whose year would not fit four digits
    // all give it.
    EXPECT_EQ(quorlan::DateOfJulianDay(0), 0u);
    EXPECT_EQ(quorlan::DateOfJulianDay(-5), 0u);
    EXPECT_EQ(quorlan::DateOfJulianDay(99999999), 0u);
}

} // namespace
