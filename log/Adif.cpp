// ADIF: an optional header up to <EOH> (when the file does not start with
// "<"), then records of fields <NAME:LENGTH> or <NAME:LENGTH:TYPE> and their
// data, each record ended by <EOR>. Names are in any case; the length counts
// bytes.
//
// Read as it comes: the fields of a record are looked at where they stand
// in the bytes given, and copied only where a piece ends inside the record.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "log/LogParsers.h"

namespace quorlan {
namespace {

using namespace std::string_view_literals;

// The fields a contact takes from its record.
enum Field : std::uint8_t
{
    kCall,
    kDate,
    kTime,
    kBand,
    kFrequency,
    kMode,
    kGrid,
    kVuccGrids,
    kMyGrid,
    kPropagation,
    kSatelliteName,
    kLatitude,
    kLongitude,
    kBandRx,
    kFrequencyRx,
    kDxcc,
    kStation,
    kOperator,
    kFieldCount,
    // Fields that say whether a confirmation came, each from its source;
    // the header's program; and all others.
    kLotwConfirmation,
    kCardConfirmation,
    kEqslConfirmation,
    kProgram,
    kOther
};

// The fields read, by name: told by the name's length first and then by
// its bytes in any case, as most names of a record are none of these, and
// most of those have a length no name here has.
struct NamedField
{
    std::string_view name;
    Field field;
};
// (The fields of most records first.)
constexpr NamedField kNamedFields[] = {
    {"CALL"sv, kCall},
    {"QSO_DATE"sv, kDate},
    {"TIME_ON"sv, kTime},
    {"BAND"sv, kBand},
    {"MODE"sv, kMode},
    {"GRIDSQUARE"sv, kGrid},
    {"FREQ"sv, kFrequency},
    {"QSL_RCVD"sv, kCardConfirmation},
    {"LOTW_QSL_RCVD"sv, kLotwConfirmation},
    {"EQSL_QSL_RCVD"sv, kEqslConfirmation},
    {"MY_GRIDSQUARE"sv, kMyGrid},
    {"STATION_CALLSIGN"sv, kStation},
    {"OPERATOR"sv, kOperator},
    {"DXCC"sv, kDxcc},
    {"PROP_MODE"sv, kPropagation},
    {"SAT_NAME"sv, kSatelliteName},
    {"VUCC_GRIDS"sv, kVuccGrids},
    {"BAND_RX"sv, kBandRx},
    {"FREQ_RX"sv, kFrequencyRx},
    {"LAT"sv, kLatitude},
    {"LON"sv, kLongitude},
    {"PROGRAMID"sv, kProgram},
};

Field FieldNamed(std::string_view name)
{
    for (const NamedField& named : kNamedFields) {
        if (named.name.size() == name.size() && EqualsIgnoringCase(name, named.name))
            return named.field;
    }
    return kOther;
}

// Whether a log's PROGRAMID names a program that decodes digital modes and
// logs the locator it decoded from the other station's own message.
bool IsDecoder(std::string_view program)
{
    program = Trimmed(program);
    for (const std::string_view decoder : {"WSJT-X"sv, "JTDX"sv, "MSHV"sv, "JS8CALL"sv}) {
        if (program.size() >= decoder.size() &&
            EqualsIgnoringCase(program.substr(0, decoder.size()), decoder))
            return true;
    }
    return false;
}

bool IsYes(std::string_view value)
{
    return value == "Y" || value == "y" || value == "V" || value == "v";
}

// A location of ADIF ("N052 30.500") that is 0°, as a logger writes it for a
// place it does not know.
bool IsZeroLocation(std::string_view value)
{
    value = Trimmed(value);
    if (value.empty() || std::string_view("NSEWnsew").find(value[0]) == std::string_view::npos)
        return false;
    bool digits = false;
    for (const char c : value.substr(1)) {
        if (c == '0')
            digits = true;
        else if (c != ' ' && c != '.')
            return false;
    }
    return digits;
}

// The bytes that end a field's name, or show that a "<" starts none.
constexpr std::array<bool, 256> kEndsName = [] {
    std::array<bool, 256> ends{};
    for (const char c : {':', '>', '<', '\n'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// How many line feeds `bytes` holds.
std::uint64_t LineFeeds(std::string_view bytes)
{
    std::uint64_t count = 0;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (
        (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))))
        ++count, ++at;
    return count;
}

// The fields of the record being read, where they stand in the bytes, or
// in copies of their own once a piece ended inside the record.
struct Record
{
    bool any = false;
    std::uint64_t line = 0;
    std::array<std::string_view, kFieldCount> fields{};
    std::uint8_t confirmedBy = 0;

    // Makes the fields outlive the bytes they were read from.
    void Keep(std::array<std::string, kFieldCount>& copies)
    {
        for (std::size_t i = 0; i < kFieldCount; ++i) {
            if (fields[i].data() == copies[i].data())
                continue;
            copies[i].assign(fields[i]);
            fields[i] = copies[i];
        }
    }
};

class AdifParser : public LogReader::Parser
{
public:
    using Parser::Parser;

    bool IsLog() const override { return (!m_headerFirst || m_headerEnded) && !m_binary; }
    bool IsPlainlyNoLog() const override { return m_binary; }

    std::size_t Parse(std::string_view bytes, bool atEnd) override
    {
        // Not a log is not one for the rest of it either.
        if (m_binary)
            return bytes.size();
        std::size_t pos = 0;
        m_bytes = bytes;
        m_countedTo = 0;
        if (m_skip > 0)
            pos = SkipData(atEnd);
        if (!m_started) {
            pos = AfterByteOrderMark(bytes);
            const std::size_t first = bytes.find_first_not_of(" \t\r\n", pos);
            if (first == std::string_view::npos && !atEnd)
                return 0;
            // Text before the first "<" is a header, which ends at <EOH>.
            m_inHeader = m_headerFirst = first != std::string_view::npos && bytes[first] != '<';
            m_started = true;
        }
        std::size_t keep = bytes.size();
        while (pos < bytes.size()) {
            // Most fields follow the last one directly.
            std::size_t at = pos;
            if (bytes[pos] != '<') {
                const auto* open = static_cast<const char*>(
                    std::memchr(bytes.data() + pos, '<', bytes.size() - pos));
                if (BinaryBefore(pos, open))
                    return bytes.size();
                if (!open)
                    break;
                at = static_cast<std::size_t>(open - bytes.data());
            }
            m_tagSeen = true;
            const std::size_t next = ReadTag(at, atEnd);
            if (next == kCut) {
                keep = at;
                break;
            }
            pos = next;
        }
        if (atEnd) {
            EndRecord(false);
        } else if (m_record.any) {
            m_record.Keep(m_copies);
        }
        m_line += LineFeeds(bytes.substr(m_countedTo, keep - m_countedTo));
        return keep;
    }

private:
    static constexpr std::size_t kCut = std::string_view::npos;
    // The most of a field's data that is waited for, whole, across the end
    // of a piece: more belongs to no field a contact is read from.
    static constexpr std::uint64_t kLongestKept = std::uint64_t{1} << 16;

    // Goes on over the data of a field too long to keep, from the start of
    // the bytes; where reading goes on after it.
    std::size_t SkipData(bool atEnd)
    {
        const auto over = static_cast<std::size_t>(std::min<std::uint64_t>(m_skip, m_bytes.size()));
        m_skip -= over;
        if (m_skip > 0 && atEnd) {
            Problem("The log ends inside its " + m_skipName + " field (line " +
                    std::to_string(m_skipLine) + "): the last record is cut short.");
            m_skip = 0;
            EndRecord(false);
        }
        return over;
    }

    // Whether the text before the file's first tag, from `from` to `open`
    // (or the end), holds a NUL byte: a file of that is no text, and no log.
    bool BinaryBefore(std::size_t from, const char* open)
    {
        if (m_tagSeen || !m_headerFirst)
            return false;
        const std::size_t end =
            open ? static_cast<std::size_t>(open - m_bytes.data()) : m_bytes.size();
        m_binary = std::memchr(m_bytes.data() + from, '\0', end - from) != nullptr;
        return m_binary;
    }

    // The line at `at`, counting on from where it was counted last.
    std::uint64_t LineAt(std::size_t at)
    {
        m_line += LineFeeds(m_bytes.substr(m_countedTo, at - m_countedTo));
        m_countedTo = at;
        return m_line;
    }

    // Reads the tag at `at` and its data; returns where reading goes on, or
    // kCut where the bytes end before the tag does. A "<" that starts no tag
    // is text.
    std::size_t ReadTag(std::size_t at, bool atEnd)
    {
        const std::string_view bytes = m_bytes;
        const std::size_t size = bytes.size();
        std::size_t i = at + 1;
        const std::size_t nameEnd = std::min(size, at + 65);
        while (i < nameEnd && !kEndsName[static_cast<unsigned char>(bytes[i])])
            ++i;
        if (i >= size)
            return atEnd ? at + 1 : kCut;
        const std::string_view name = bytes.substr(at + 1, i - at - 1);
        if (name.empty())
            return at + 1;
        if (bytes[i] == '>') {
            if (EqualsIgnoringCase(name, "EOR"sv))
                EndRecord(true);
            else if (EqualsIgnoringCase(name, "EOH"sv))
                EndHeader();
            return i + 1;
        }
        if (bytes[i] != ':')
            return at + 1;
        // The length, then an optional ":TYPE", then ">".
        std::uint64_t length = 0;
        std::size_t digits = 0;
        for (++i; i < size && bytes[i] >= '0' && bytes[i] <= '9' && digits < 12; ++i, ++digits)
            length = length * 10 + static_cast<std::uint64_t>(bytes[i] - '0');
        if (i >= size)
            return atEnd ? at + 1 : kCut;
        if (digits == 0)
            return at + 1;
        if (bytes[i] == ':') {
            std::size_t type = 0;
            for (++i; i < size && bytes[i] != '>' && type < 8; ++i, ++type) {
            }
            if (i >= size)
                return atEnd ? at + 1 : kCut;
        }
        if (bytes[i] != '>')
            return at + 1;
        const std::size_t data = i + 1;
        const std::size_t left = size - data;
        if (length > left && !atEnd && length - left > kLongestKept) {
            // Data that long is nothing a contact is read from: it is gone
            // over as it comes, not kept until it has all come.
            m_skip = length - left;
            m_skipName = UpperCased(name);
            m_skipLine = LineAt(at);
            return size;
        }
        if (length > left) {
            if (!atEnd)
                return kCut;
            Problem("The log ends inside its " + UpperCased(name) + " field (line " +
                    std::to_string(LineAt(at)) + "): the last record is cut short.");
            length = left;
        }
        Take(name, bytes.substr(data, static_cast<std::size_t>(length)), at);
        return data + static_cast<std::size_t>(length);
    }

    void Take(std::string_view name, std::string_view value, std::size_t at)
    {
        const Field field = FieldNamed(name);
        // (A header's field, also in a header that starts with "<".)
        if (field == kProgram) {
            m_decodedOnAir = IsDecoder(value);
            return;
        }
        if (m_inHeader)
            return;
        if (!m_record.any) {
            m_record.any = true;
            m_record.line = LineAt(at);
        }
        if (field < kFieldCount) {
            m_record.fields[field] = value;
        } else if (field != kOther && IsYes(value)) {
            m_record.confirmedBy |= field == kLotwConfirmation   ? kByLotw
                                    : field == kCardConfirmation ? kByCard
                                                                 : kByEqsl;
        }
    }

    void EndHeader()
    {
        // Whatever came before <EOH> was the header, also in a file that
        // starts with "<" (<ADIF_VER:5>3.1.4<EOH>).
        m_inHeader = false;
        m_headerEnded = true;
        m_record = Record();
    }

    void EndRecord(bool ended)
    {
        if (m_inHeader || !m_record.any) {
            m_record = Record();
            return;
        }
        if (!ended) {
            Problem("The log's last record (line " + std::to_string(m_record.line) +
                    ") has no <EOR>: it is read as it stands.");
        }
        Contact contact = ContactOfRecord();
        Grid grids[8];
        const std::size_t count = GridsOfRecord(grids, contact);
        std::uint32_t dxcc = 0;
        if (!ParseDigits(Trimmed(m_record.fields[kDxcc]), dxcc))
            dxcc = 0;
        SetStation(!Trimmed(m_record.fields[kStation]).empty() ? m_record.fields[kStation]
                                                               : m_record.fields[kOperator]);
        AddContact(contact, m_record.fields[kCall], grids, count, dxcc);
        m_record = Record();
    }

    // The contact the record tells of, but for its call and locators.
    Contact ContactOfRecord()
    {
        const auto& fields = m_record.fields;
        Contact contact;
        contact.line = m_record.line;
        std::uint32_t value = 0;
        if (DigitsOf(fields[kDate], 8, value))
            contact.date = value;
        if (DigitsOf(fields[kTime].substr(0, 4), 4, value))
            contact.time = static_cast<std::uint16_t>(value);
        if (contact.time != Contact::kNoTime && DigitsOf(fields[kTime].substr(4), 2, value))
            contact.second = static_cast<std::uint8_t>(value);
        contact.band = BandOf(fields[kBand], fields[kFrequency]);
        contact.mode = ModeOf(fields[kMode]);
        contact.confirmedBy = m_record.confirmedBy;
        const std::string_view propagation = Trimmed(fields[kPropagation]);
        contact.satellite =
            EqualsIgnoringCase(propagation, "SAT"sv) || !Trimmed(fields[kSatelliteName]).empty();
        contact.relayed = EqualsIgnoringCase(propagation, "RPT"sv) ||
                          EqualsIgnoringCase(propagation, "INTERNET"sv);
        const Band received = BandOf(fields[kBandRx], fields[kFrequencyRx]);
        contact.crossband =
            received != kNoBand && contact.band != kNoBand && received != contact.band;
        Grid own;
        if (ParseGrid(fields[kMyGrid], own))
            contact.ownGrid = OwnGrid(own);
        return contact;
    }

    // A band by its name, or else by a frequency in MHz.
    static Band BandOf(std::string_view name, std::string_view frequency)
    {
        const Band band = BandNamed(name);
        double megahertz = 0;
        if (band == kNoBand && ParseDecimal(frequency, megahertz))
            return BandOfMegahertz(megahertz);
        return band;
    }

    // Every square of VUCC_GRIDS (a contact on a grid line or corner), else
    // its GRIDSQUARE; a square named twice is one square. How many; QRZ's
    // placeholder is marked on `contact`.
    std::size_t GridsOfRecord(Grid (&grids)[8], Contact& contact)
    {
        const auto& fields = m_record.fields;
        std::size_t count = 0;
        std::string_view vucc = fields[kVuccGrids];
        while (!vucc.empty() && count < 8) {
            const std::size_t comma = vucc.find(',');
            if (ParseGrid(vucc.substr(0, comma), grids[count]) && grids[count].length == 4 &&
                std::find(grids, grids + count, grids[count]) == grids + count)
                ++count;
            vucc = comma == std::string_view::npos ? std::string_view() : vucc.substr(comma + 1);
        }
        if (count > 0 || !ParseGrid(fields[kGrid], grids[0]))
            return count;
        // QRZ's placeholder for a contact whose place it does not know:
        // JJ00aa (or another subsquare of JJ00), with its latitude and
        // longitude at 0, in the Gulf of Guinea.
        if (grids[0].View().substr(0, 4) == "JJ00"sv && IsZeroLocation(fields[kLatitude]) &&
            IsZeroLocation(fields[kLongitude])) {
            contact.placeholder = Contact::kJj00;
            return 0;
        }
        return 1;
    }

    bool m_started = false;
    bool m_inHeader = false;
    // Whether a tag has come yet, and whether the text before it is no text.
    bool m_tagSeen = false;
    bool m_binary = false;
    // How much of a field too long to keep is still to come, and which.
    std::uint64_t m_skip = 0;
    std::string m_skipName;
    std::uint64_t m_skipLine = 0;
    // Whether the file starts with a header of text, and whether it ended.
    bool m_headerFirst = false;
    bool m_headerEnded = false;
    // The bytes of this call, the line at their start (from 1), and how far
    // its lines are counted.
    std::string_view m_bytes;
    std::uint64_t m_line = 1;
    std::size_t m_countedTo = 0;
    Record m_record;
    std::array<std::string, kFieldCount> m_copies;
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeAdifParser(ContactLog& log)
{
    return std::make_unique<AdifParser>(log);
}

} // namespace quorlan
