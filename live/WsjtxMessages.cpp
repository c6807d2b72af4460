/*
 * Decodes datagrams into a WsjtxMessage, encodes those sent back, and turns a logged contact into
 * an ADIF record. Reading moves one Fields cursor over the bytes: ReadWsjtxMessage checks the
 * header, ReadFields picks a reader by type, and that reader takes its fields strictly in wire
 * order. Failure is not tested after each field; the cursor remembers it, and it is looked at once
 * after the header and once after the body. WsjtxDatagram is the mirror image, its wider numbers
 * built up from single bytes.
 */
#include "live/WsjtxMessages.h"

#include <cstring>

namespace quorlan {
namespace {

constexpr std::uint32_t kMagic = 0xADBCCBDA;
// A null string's length.
constexpr std::uint32_t kNull = 0xFFFFFFFF;

// Reads a datagram from its start, field by field; once a field runs past
// the end every later read fails too, and what was read says so.
class Fields
{
public:
    explicit Fields(std::string_view bytes) : m_bytes(bytes) {}

    bool Good() const { return m_good; }

    std::uint64_t Number(std::size_t size)
    {
        // m_at never passes the size, so the subtraction cannot wrap, while a sum of m_at and a
        // large size could.
        if (!m_good || m_bytes.size() - m_at < size) {
            m_good = false;
            return 0;
        }
        std::uint64_t value = 0;
        // The first byte ends up highest: 01 02 reads as 0x0102, 258. Without the cast a byte from
        // 0x80 up could be sign-extended and overwrite the bytes before it.
        for (std::size_t i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(m_bytes[m_at + i]);
        m_at += size;
        return value;
    }
    std::uint8_t U8() { return static_cast<std::uint8_t>(Number(1)); }
    bool Bool() { return U8() != 0; }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Number(4)); }
    std::uint64_t U64() { return Number(8); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::int64_t I64() { return static_cast<std::int64_t>(U64()); }
    double Double()
    {
        // The bits are put together as a number first, so the copy is right whatever the byte
        // order of the machine. After a failed read they are 0, which gives 0.0.
        const std::uint64_t bits = U64();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::string Utf8()
    {
        const std::uint32_t length = U32();
        if (!m_good || length == kNull)
            return std::string();
        // The length comes from the sender, so it is held against the bytes left before any string
        // is made. A null string has returned above, empty and without failing the datagram.
        if (m_bytes.size() - m_at < length) {
            m_good = false;
            return std::string();
        }
        std::string text(m_bytes.substr(m_at, length));
        m_at += length;
        return text;
    }
    // Takes 13 bytes, or 17 where the kind byte is 2; a wrong count here would shift every field
    // that follows.
    WsjtxMoment Moment()
    {
        WsjtxMoment moment;
        moment.julianDay = I64();
        moment.milliseconds = U32();
        // A time kept as an offset from UTC carries that offset's seconds
        // after the kind byte; one kept in a named zone, which these
        // senders never send, would carry the zone's name.
        if (U8() == 2)
            I32();
        return moment;
    }
    // Whether any bytes are left, for fields a sender may leave out.
    bool More() const { return m_good && m_at < m_bytes.size(); }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
    bool m_good = true;
};

// Fields carry no names or offsets on the wire, so those not wanted must still be read, with their
// right type, to reach the next one.
void ReadStatus(Fields& fields, WsjtxMessage& message)
{
    message.dialHz = fields.U64();
    message.mode = fields.Utf8();
    message.dxCall = fields.Utf8();
    fields.Utf8(); // report
    fields.Utf8(); // Tx mode
    fields.Bool(); // Tx enabled
    fields.Bool(); // transmitting
    fields.Bool(); // decoding
    fields.U32();  // Rx DF
    fields.U32();  // Tx DF
    message.deCall = fields.Utf8();
    message.deGrid = fields.Utf8();
    message.dxGrid = fields.Utf8();
}

void ReadDecode(Fields& fields, WsjtxMessage& message)
{
    message.isNew = fields.Bool();
    message.timeMs = fields.U32();
    // A negative report arrives as two's complement: -15 is 0xFFFFFFF1.
    message.snr = fields.I32();
    message.deltaTime = fields.Double();
    message.deltaHz = fields.U32();
    message.modeSymbol = fields.Utf8();
    message.text = fields.Utf8();
    message.lowConfidence = fields.Bool();
    message.offAir = fields.Bool();
}

void ReadQsoLogged(Fields& fields, WsjtxMessage& message)
{
    // The end of the contact comes before its start on the wire.
    message.timeOff = fields.Moment();
    message.dxCall = fields.Utf8();
    message.dxGrid = fields.Utf8();
    message.txHz = fields.U64();
    message.mode = fields.Utf8();
    message.reportSent = fields.Utf8();
    message.reportReceived = fields.Utf8();
    fields.Utf8(); // Tx power
    fields.Utf8(); // comments
    fields.Utf8(); // name
    message.timeOn = fields.Moment();
    fields.Utf8(); // operator
    message.myCall = fields.Utf8();
    message.myGrid = fields.Utf8();
    fields.Utf8(); // exchange sent
    fields.Utf8(); // exchange received
    // Without this test, a sender that leaves the field out would fail the cursor and lose the
    // whole contact.
    if (fields.More())
        message.propagation = fields.Utf8();
}

// Reads the fields of the message's kind; false where they run past the
// end.
bool ReadFields(Fields& fields, std::uint32_t type, WsjtxMessage& message)
{
    switch (type) {
    case kWsjtxHeartbeat:
        message.kind = WsjtxMessage::Kind::Heartbeat;
        fields.U32(); // the highest schema it speaks
        message.version = fields.Utf8();
        break;
    case kWsjtxStatus:
        message.kind = WsjtxMessage::Kind::Status;
        ReadStatus(fields, message);
        break;
    case kWsjtxDecode:
        message.kind = WsjtxMessage::Kind::Decode;
        ReadDecode(fields, message);
        break;
    case kWsjtxClear:
        message.kind = WsjtxMessage::Kind::Clear;
        break;
    case kWsjtxQsoLogged:
        message.kind = WsjtxMessage::Kind::QsoLogged;
        ReadQsoLogged(fields, message);
        break;
    case kWsjtxClose:
        message.kind = WsjtxMessage::Kind::Close;
        break;
    case kWsjtxLoggedAdif:
        message.kind = WsjtxMessage::Kind::LoggedAdif;
        message.adif = fields.Utf8();
        break;
    default:
        // No field is read, so a type not known here still succeeds and keeps its id and schema.
        message.kind = WsjtxMessage::Kind::Other;
        break;
    }
    return fields.Good();
}

} // namespace

WsjtxMessage ReadWsjtxMessage(std::string_view datagram)
{
    Fields fields(datagram);
    WsjtxMessage message;
    // A datagram under four bytes reads as 0 and so ends here too.
    if (fields.U32() != kMagic)
        return WsjtxMessage();
    message.schema = fields.U32();
    const std::uint32_t type = fields.U32();
    message.id = fields.Utf8();
    // Schema 1 is of senders long gone, and one above 3 of a future that
    // may read its fields otherwise.
    if (!fields.Good() || message.schema < 2 || message.schema > 3)
        return WsjtxMessage();
    // A failed reader may have set the kind and some fields already, so a fresh message is
    // returned in place of the half-filled one.
    if (!ReadFields(fields, type, message))
        return WsjtxMessage();
    return message;
}

WsjtxDatagram::WsjtxDatagram(std::uint32_t type, std::string_view id)
{
    // The same header, in the same order, that ReadWsjtxMessage takes apart.
    U32(kMagic).U32(2).U32(type).Utf8(id);
}

WsjtxDatagram& WsjtxDatagram::U8(std::uint8_t value)
{
    m_bytes.push_back(static_cast<char>(value));
    return *this;
}

WsjtxDatagram& WsjtxDatagram::U16(std::uint16_t value)
{
    // High byte first: 0x1234 goes out as 12 34. U32 and U64 split in halves down to this, which
    // makes them big-endian as well.
    return U8(static_cast<std::uint8_t>(value >> 8)).U8(static_cast<std::uint8_t>(value));
}

WsjtxDatagram& WsjtxDatagram::U32(std::uint32_t value)
{
    return U16(static_cast<std::uint16_t>(value >> 16)).U16(static_cast<std::uint16_t>(value));
}

WsjtxDatagram& WsjtxDatagram::U64(std::uint64_t value)
{
    return U32(static_cast<std::uint32_t>(value >> 32)).U32(static_cast<std::uint32_t>(value));
}

WsjtxDatagram& WsjtxDatagram::Double(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U64(bits);
}

WsjtxDatagram& WsjtxDatagram::Utf8(std::string_view text)
{
    // The length counts bytes, not characters. Empty text is written with length 0, not as a null
    // string.
    U32(static_cast<std::uint32_t>(text.size()));
    m_bytes.append(text);
    return *this;
}

WsjtxDatagram& WsjtxDatagram::Moment(const WsjtxMoment& moment)
{
    // Kind 1 has no offset after it, so Fields::Moment reads back just these 13 bytes.
    return I64(moment.julianDay).U32(moment.milliseconds).U8(1);
}

std::string WsjtxReplyDatagram(std::string_view id, const WsjtxMessage& decode)
{
    // Bytes() refers into a temporary that lasts only to the end of this statement; returning by
    // value copies it in time.
    return WsjtxDatagram(kWsjtxReply, id)
        .U32(decode.timeMs)
        .I32(decode.snr)
        .Double(decode.deltaTime)
        .U32(decode.deltaHz)
        .Utf8(decode.modeSymbol)
        .Utf8(decode.text)
        .Bool(decode.lowConfidence)
        .U8(0)
        .Bytes();
}

namespace {

// A colour as the messages give it: RGB, each channel 16 bits; or invalid.
void Colour(WsjtxDatagram& datagram, std::uint32_t rgb, bool valid)
{
    // Qt's form of a QColor: a byte for the kind of colour, then alpha, red, green, blue and
    // padding of 16 bits each.
    datagram.U8(valid ? 1 : 0).U16(0xFFFF);
    for (const int shift : {16, 8, 0}) {
        const auto channel = static_cast<std::uint16_t>((rgb >> shift) & 0xFF);
        // Multiplying by 0x101 repeats the byte in both halves, so 0xFF becomes the full 0xFFFF
        // and 0x80 becomes 0x8080.
        datagram.U16(valid ? static_cast<std::uint16_t>(channel * 0x101) : 0);
    }
    datagram.U16(0);
}

} // namespace

std::string WsjtxHighlightDatagram(std::string_view id, std::string_view call,
                                   std::uint32_t background, std::uint32_t foreground, bool clear)
{
    WsjtxDatagram datagram(kWsjtxHighlight, id);
    datagram.Utf8(call);
    // To clear, both colours go out as invalid, and the values passed in do not matter.
    Colour(datagram, background, !clear);
    Colour(datagram, foreground, !clear);
    // Every decode of the call is coloured, not the last one alone.
    datagram.Bool(false);
    return datagram.Bytes();
}

namespace {

// A field of ADIF: its name, the length of its data, the data.
void AdifField(std::string& record, std::string_view name, std::string_view data)
{
    if (data.empty())
        return;
    // K1ABC as CALL gives "<CALL:5>K1ABC "; the blank after it is not counted in the length.
    record += '<';
    record += name;
    record += ':';
    record += std::to_string(data.size());
    record += '>';
    record += data;
    record += ' ';
}

std::string Digits(std::uint64_t value, int width)
{
    // Pads but never cuts: 7 at width 2 is "07", while a longer number keeps all its digits.
    std::string text = std::to_string(value);
    if (text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

} // namespace

std::string AdifOfQsoLogged(const WsjtxMessage& logged)
{
    std::string record;
    AdifField(record, "CALL", logged.dxCall);
    AdifField(record, "GRIDSQUARE", logged.dxGrid);
    AdifField(record, "MODE", logged.mode);
    // Day and time are taken from the same moment, so a missing start cannot pair one's date with
    // the other's time.
    const WsjtxMoment& on = logged.timeOn.julianDay != 0 ? logged.timeOn : logged.timeOff;
    const std::uint32_t date = DateOfJulianDay(on.julianDay);
    if (date != 0)
        AdifField(record, "QSO_DATE", Digits(date, 8));
    // The remainder keeps the hour below 24. 45296000 ms is 45296 s, written "123456".
    const std::uint32_t seconds = on.milliseconds / 1000 % 86400;
    AdifField(record, "TIME_ON",
              Digits(seconds / 3600, 2) + Digits(seconds / 60 % 60, 2) + Digits(seconds % 60, 2));
    // Whole-number arithmetic keeps each hertz: 14074000 gives "14.074000". Unpadded, the fraction
    // would read 14.74000.
    if (logged.txHz > 0) {
        AdifField(record, "FREQ",
                  std::to_string(logged.txHz / 1000000) + "." + Digits(logged.txHz % 1000000, 6));
    }
    AdifField(record, "RST_SENT", logged.reportSent);
    AdifField(record, "RST_RCVD", logged.reportReceived);
    AdifField(record, "STATION_CALLSIGN", logged.myCall);
    AdifField(record, "MY_GRIDSQUARE", logged.myGrid);
    AdifField(record, "PROP_MODE", logged.propagation);
    record += "<EOR>\n";
    return record;
}

bool ParseUdpAddress(std::string_view text, std::uint32_t& address, std::uint16_t& port)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // Four parts of the address, then the port. The outputs are set only once all checks have
    // passed.
    std::uint32_t parts[5] = {};
    std::size_t part = 0;
    std::size_t digits = 0;
    bool colon = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Five digits make at most 99999, so a part cannot overflow before its range is
            // checked.
            if (++digits > 5)
                return false;
            parts[part] = parts[part] * 10 + static_cast<std::uint32_t>(c - '0');
        } else if ((c == '.' && !colon && part < 3) || (c == ':' && !colon && part == 3)) {
            // Refuses an empty part, as in "1..2". Once the colon has come no separator is
            // accepted, so the index stays within the five parts.
            if (digits == 0)
                return false;
            colon = c == ':';
            ++part;
            digits = 0;
        } else {
            return false;
        }
    }
    // Catches empty text, a separator at the end, and fewer than four address parts.
    if (digits == 0 || part < 3)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (parts[i] > 255)
            return false;
    }
    const std::uint32_t number = colon ? parts[4] : 2237;
    if (number == 0 || number > 65535)
        return false;
    address = parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3];
    port = static_cast<std::uint16_t>(number);
    return true;
}

// The range check also keeps the products below from overflowing, as the day may be any 64-bit
// value out of a datagram.
std::uint32_t DateOfJulianDay(std::int64_t julianDay)
{
    // Julian day 1721426 is 0001-01-01, 5373484 is 9999-12-31.
    if (julianDay < 1721426 || julianDay > 5373484)
        return 0;
    // The Gregorian date of a Julian day (Richards' algorithm).
    const std::int64_t f = julianDay + 1401 + (((4 * julianDay + 274277) / 146097) * 3) / 4 - 38;
    // Years are counted here from March, which puts the leap day last. Day 2451545 gives f =
    // 2452959, e = 9811839 and h = 1532, hence day 1, month 1.
    const std::int64_t e = 4 * f + 3;
    const std::int64_t h = 5 * ((e % 1461) / 4) + 2;
    const std::int64_t day = (h % 153) / 5 + 1;
    const std::int64_t month = (h / 153 + 2) % 12 + 1;
    // January and February belong to the March year before, so they gain one: 6715 - 4716 + 1 =
    // 2000, and the result is 20000101.
    const std::int64_t year = e / 1461 - 4716 + (14 - month) / 12;
    return static_cast<std::uint32_t>(year * 10000 + month * 100 + day);
}

} // namespace quorlan
