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
    using LineParser::LineParser;

private:
    void ReadLine(std::string_view line) override
    {
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            return;
        std::vector<std::string_view> fields;
        for (std::string_view rest = line;;) {
            const std::size_t comma = rest.find(',');
            fields.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos)
                break;
            rest.remove_prefix(comma + 1);
        }
        Contact contact;
        contact.line = m_line;
        std::uint32_t value = 0;
        const std::string_view date = fields[0];
        if (date.size() == 10 &&
            DigitsOf(std::string(date.substr(0, 4)) + std::string(date.substr(5, 2)) +
                         std::string(date.substr(8, 2)),
                     8, value))
            contact.date = value;
        if (fields.size() > 1 && fields[1].size() >= 5 &&
            DigitsOf(std::string(fields[1].substr(0, 2)) + std::string(fields[1].substr(3, 2)), 4,
                     value))
            contact.time = static_cast<std::uint16_t>(value);
        if (fields.size() > 4)
            contact.call = UpperCase(fields[4]);
        double megahertz = 0;
        if (fields.size() > 6 && ParseDecimal(fields[6], megahertz))
            contact.band = BandOfMegahertz(megahertz);
        if (fields.size() > 7)
            contact.mode = ModeOf(fields[7]);
        Grid grid;
        const std::size_t count = fields.size() > 5 && ParseGrid(fields[5], grid) ? 1 : 0;
        AddContact(std::move(contact), &grid, count);
    }
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeWsjtxLogParser(std::string_view bytes, ContactLog& log)
{
    return std::make_unique<WsjtxLogParser>(bytes, log);
}

} // namespace quorlan
