// WSJT-X's own log, wsjtx.log: one line a contact, comma-separated: date
// and time on, date and time off, call, grid, frequency in MHz, mode, and
// what else the program keeps.
#include <vector>

#include "log/LogParsers.h"

namespace quorlan {
namespace {

class WsjtxLogParser : public LineParser
{
public:
    // Its locators are those WSJT-X decoded from the stations' messages.
    explicit WsjtxLogParser(ContactLog& log) : LineParser(log) { m_decodedOnAir = true; }

private:
    void ReadLine(std::string_view line) override
    {
        if (Trimmed(line).empty())
            return;
        const std::vector<std::string_view> fields = SplitAt(line, ',');
        Contact contact;
        contact.line = m_line;
        std::uint32_t value = 0;
        if (ParseIsoDate(fields[0], value))
            contact.date = value;
        std::uint32_t seconds = 0;
        if (fields.size() > 1 && ParseClockTime(fields[1], value, seconds)) {
            contact.time = static_cast<std::uint16_t>(value);
            contact.second = static_cast<std::uint8_t>(seconds);
        }

        double megahertz = 0;
        if (fields.size() > 6 && ParseDecimal(fields[6], megahertz))
            contact.band = BandOfMegahertz(megahertz);
        if (fields.size() > 7)
            contact.mode = ModeOf(fields[7]);
        Grid grid;
        const std::size_t count = fields.size() > 5 && ParseGrid(fields[5], grid) ? 1 : 0;
        AddContact(contact, fields.size() > 4 ? fields[4] : std::string_view(), &grid, count);
    }
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeWsjtxLogParser(ContactLog& log)
{
    return std::make_unique<WsjtxLogParser>(log);
}

} // namespace quorlan
