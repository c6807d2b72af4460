// ADIF: an optional header up to <EOH> (when the file does not start with
// "<"), then records of fields <NAME:LENGTH> or <NAME:LENGTH:TYPE> and their
// data, each record ended by <EOR>. Names are in any case; the length counts
// bytes.
#include <algorithm>
#include <cstring>
#include <string>

#include "log/LogParsers.h"

namespace quorlan {
namespace {

// The fields a contact takes from its record.
struct Record
{
    bool any = false;
    std::uint64_t line = 0;
    std::string call;
    std::string date;
    std::string time;
    std::string band;
    std::string frequency;
    std::string mode;
    std::string grid;
    std::string vuccGrids;
    std::string myGrid;
    bool confirmed = false;
};

bool IsYes(std::string_view value)
{
    return value == "Y" || value == "y" || value == "V" || value == "v";
}

class AdifParser : public LogReader::Parser
{
public:
    AdifParser(std::string_view bytes, ContactLog& log) : Parser(bytes, log)
    {
        m_at = AfterByteOrderMark(bytes);
        const std::size_t first = bytes.find_first_not_of(" \t\r\n", m_at);
        // Text before the first "<" is a header, which ends at <EOH>.
        if (first != std::string_view::npos && bytes[first] != '<')
            m_inHeader = true;
    }

    bool Step(std::size_t budget) override
    {
        // A step looks no further than its budget for the next tag, so that
        // a long header or a long stretch of text is read in steps too.
        const std::size_t until = std::min(m_bytes.size(), m_at + budget);
        while (m_at < until) {
            const char* start = m_bytes.data() + m_at;
            const auto* open = static_cast<const char*>(std::memchr(start, '<', until - m_at));
            const std::size_t tag = open ? static_cast<std::size_t>(open - m_bytes.data()) : until;
            CountLines(m_at, tag);
            m_at = tag;
            if (open)
                ReadTag();
        }
        if (m_at < m_bytes.size())
            return false;
        EndRecord(false);
        return true;
    }

private:
    void CountLines(std::size_t from, std::size_t to)
    {
        for (std::size_t i = from; i < to; ++i)
            m_line += m_bytes[i] == '\n';
    }

    // Reads the tag at m_at and its data; a "<" that starts no tag is text.
    void ReadTag()
    {
        std::size_t i = m_at + 1;
        m_name.clear();
        while (i < m_bytes.size() && m_name.size() < 64 && m_bytes[i] != ':' && m_bytes[i] != '>' &&
               m_bytes[i] != '<' && m_bytes[i] != '\n') {
            m_name.push_back(AsciiUpper(m_bytes[i]));
            ++i;
        }
        if (i >= m_bytes.size() || m_name.empty()) {
            m_at += 1;
            return;
        }
        if (m_bytes[i] == '>') {
            m_at = i + 1;
            if (m_name == "EOR")
                EndRecord(true);
            else if (m_name == "EOH")
                EndHeader();
            return;
        }
        if (m_bytes[i] != ':') {
            m_at += 1;
            return;
        }
        // The length, then an optional ":TYPE", then ">".
        std::uint64_t length = 0;
        std::size_t digits = 0;
        for (++i; i < m_bytes.size() && m_bytes[i] >= '0' && m_bytes[i] <= '9' && digits < 12;
             ++i, ++digits)
            length = length * 10 + static_cast<std::uint64_t>(m_bytes[i] - '0');
        if (digits == 0 || i >= m_bytes.size()) {
            m_at += 1;
            return;
        }
        if (m_bytes[i] == ':') {
            std::size_t type = 0;
            for (++i; i < m_bytes.size() && m_bytes[i] != '>' && type < 8; ++i, ++type) {
            }
        }
        if (i >= m_bytes.size() || m_bytes[i] != '>') {
            m_at += 1;
            return;
        }
        const std::size_t data = i + 1;
        const std::size_t left = m_bytes.size() - data;
        if (length > left) {
            Problem("The log ends inside its " + m_name + " field (line " + std::to_string(m_line) +
                    "): the last record is cut short.");
            length = left;
        }
        const std::string_view value = m_bytes.substr(data, static_cast<std::size_t>(length));
        if (!m_inHeader)
            Take(value);
        CountLines(m_at, data + static_cast<std::size_t>(length));
        m_at = data + static_cast<std::size_t>(length);
    }

    void Take(std::string_view value)
    {
        if (!m_record.any) {
            m_record.any = true;
            m_record.line = m_line;
        }
        const std::string& name = m_name;
        if (name == "CALL")
            m_record.call = UpperCased(value);
        else if (name == "QSO_DATE")
            m_record.date = value;
        else if (name == "TIME_ON")
            m_record.time = value;
        else if (name == "BAND")
            m_record.band = value;
        else if (name == "FREQ")
            m_record.frequency = value;
        else if (name == "MODE")
            m_record.mode = value;
        else if (name == "GRIDSQUARE")
            m_record.grid = value;
        else if (name == "VUCC_GRIDS")
            m_record.vuccGrids = value;
        else if (name == "MY_GRIDSQUARE")
            m_record.myGrid = value;
        else if (name == "QSL_RCVD" || name == "LOTW_QSL_RCVD")
            m_record.confirmed = m_record.confirmed || IsYes(value);
    }

    void EndHeader()
    {
        // Whatever came before <EOH> was the header, also in a file that
        // starts with "<" (<ADIF_VER:5>3.1.4<EOH>).
        m_inHeader = false;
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
        Contact contact;
        contact.line = m_record.line;
        contact.call = std::move(m_record.call);
        std::uint32_t value = 0;
        if (DigitsOf(m_record.date, 8, value))
            contact.date = value;
        if (DigitsOf(m_record.time.substr(0, 4), 4, value))
            contact.time = static_cast<std::uint16_t>(value);
        contact.band = BandNamed(m_record.band);
        double megahertz = 0;
        if (contact.band == kNoBand && ParseDecimal(m_record.frequency, megahertz))
            contact.band = BandOfMegahertz(megahertz);
        contact.mode = ModeOf(m_record.mode);
        contact.confirmed = m_record.confirmed;
        Grid own;
        if (ParseGrid(m_record.myGrid, own))
            contact.ownGrid = OwnGrid(own);
        // Every square of VUCC_GRIDS (a contact on a grid line or corner),
        // else its GRIDSQUARE.
        Grid grids[8];
        std::size_t count = 0;
        std::string_view vucc = m_record.vuccGrids;
        while (!vucc.empty() && count < 8) {
            const std::size_t comma = vucc.find(',');
            if (ParseGrid(vucc.substr(0, comma), grids[count]) && grids[count].length == 4)
                ++count;
            vucc = comma == std::string_view::npos ? std::string_view() : vucc.substr(comma + 1);
        }
        if (count == 0 && ParseGrid(m_record.grid, grids[0]))
            count = 1;
        AddContact(std::move(contact), grids, count);
        m_record = Record();
    }

    bool m_inHeader = false;
    std::uint64_t m_line = 1;
    std::string m_name;
    Record m_record;
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeAdifParser(std::string_view bytes, ContactLog& log)
{
    return std::make_unique<AdifParser>(bytes, log);
}

} // namespace quorlan
