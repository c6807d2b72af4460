// The UDP messages WSJT-X and JTDX send of what they decode and log, and the
// two they accept (Reply, Highlight Callsign): each a datagram in Qt's
// QDataStream encoding, big-endian, behind a magic number and a schema.
// Reading never goes past a datagram's end: a datagram that is no message,
// or one cut short or malformed, reads as Kind::NotAMessage; fields that a
// newer sender appends after those read are left alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan {

// A moment as the messages give it: the day by its Julian day number (0
// where none is given), and milliseconds since midnight, UTC.
struct WsjtxMoment
{
    std::int64_t julianDay = 0;
    std::uint32_t milliseconds = 0;
};

struct WsjtxMessage
{
    enum class Kind : std::uint8_t
    {
        // Not a datagram of these programs, or one that cannot be read.
        NotAMessage,
        // A message these programs send that is not read here (WSPR's
        // decodes, a location).
        Other,
        Heartbeat,
        Status,
        Decode,
        Clear,
        QsoLogged,
        Close,
        LoggedAdif
    };
    Kind kind = Kind::NotAMessage;
    std::uint32_t schema = 0;
    // The sending program's name ("WSJT-X", or the one its user gave it).
    std::string id;

    // Status: the dial frequency, the mode, the station's own call and
    // grid; whether it is decoding.
    std::uint64_t dialHz = 0;
    std::string mode;
    std::string deCall;
    std::string deGrid;

    // Decode: whether it is new (not a repeat of the last period's after a
    // change), its time, SNR, time and audio offset, mode symbol, text,
    // and whether it is of low confidence or decoded from a file.
    bool isNew = false;
    std::uint32_t timeMs = 0;
    std::int32_t snr = 0;
    double deltaTime = 0;
    std::uint32_t deltaHz = 0;
    std::string modeSymbol;
    std::string text;
    bool lowConfidence = false;
    bool offAir = false;

    // QSO Logged: the contact's start and end, the call and grid worked,
    // the transmit frequency, mode, reports and the own call and grid.
    WsjtxMoment timeOn;
    WsjtxMoment timeOff;
    std::string dxCall;
    std::string dxGrid;
    std::uint64_t txHz = 0;
    std::string reportSent;
    std::string reportReceived;
    std::string myCall;
    std::string myGrid;
    std::string propagation;

    // Logged ADIF: a small ADIF file of the contact just logged. Heartbeat:
    // the sender's version.
    std::string adif;
    std::string version;
};

// Writes a datagram field by field, as the messages encode them: what the
// Reply and Highlight Callsign datagrams are made with, and what a test or
// the benchmark makes the sender's messages with.
class WsjtxDatagram
{
public:
    // A datagram of `type` from `id`, schema 2.
    WsjtxDatagram(std::uint32_t type, std::string_view id);

    WsjtxDatagram& U8(std::uint8_t value);
    WsjtxDatagram& Bool(bool value) { return U8(value ? 1 : 0); }
    WsjtxDatagram& U16(std::uint16_t value);
    WsjtxDatagram& U32(std::uint32_t value);
    WsjtxDatagram& U64(std::uint64_t value);
    WsjtxDatagram& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    WsjtxDatagram& I64(std::int64_t value) { return U64(static_cast<std::uint64_t>(value)); }
    WsjtxDatagram& Double(double value);
    WsjtxDatagram& Utf8(std::string_view text);
    WsjtxDatagram& Moment(const WsjtxMoment& moment);

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

// The message types by their numbers.
enum WsjtxType : std::uint32_t
{
    kWsjtxHeartbeat = 0,
    kWsjtxStatus = 1,
    kWsjtxDecode = 2,
    kWsjtxClear = 3,
    kWsjtxReply = 4,
    kWsjtxQsoLogged = 5,
    kWsjtxClose = 6,
    kWsjtxLoggedAdif = 12,
    kWsjtxHighlight = 13
};

// The datagram read; NotAMessage for anything else.
WsjtxMessage ReadWsjtxMessage(std::string_view datagram);

// The datagram that asks the sender `id` to answer `decode` (a Decode
// message read from it), as if its user had double-clicked it.
std::string WsjtxReplyDatagram(std::string_view id, const WsjtxMessage& decode);

// The datagram that asks the sender `id` to colour `call` in its list of
// decodes with `background` and `foreground` (each 0xRRGGBB), or, with
// `clear`, to take the colouring away.
std::string WsjtxHighlightDatagram(std::string_view id, std::string_view call,
                                   std::uint32_t background, std::uint32_t foreground, bool clear);

// The contact a QSO Logged message tells of, as a record of ADIF (what a
// Logged ADIF message holds, for a sender that sends none).
std::string AdifOfQsoLogged(const WsjtxMessage& logged);

// Reads where to listen: "127.0.0.1:2237", a multicast group
// "239.255.0.1:2237", or an address alone (port 2237); blanks round it
// left out. False for anything else.
bool ParseUdpAddress(std::string_view text, std::uint32_t& address, std::uint16_t& port);

// The day (YYYYMMDD) of a Julian day number, 0 for one before the year 1 or
// after 9999; the time (HHMM) and seconds of milliseconds since midnight.
std::uint32_t DateOfJulianDay(std::int64_t julianDay);

} // namespace quorlan
