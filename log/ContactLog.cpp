#include "log/ContactLog.h"

#include <algorithm>
#include <cctype>

#include "log/LogParsers.h"
#include "text/LineModel.h"

namespace quorlan {
namespace {

// The first line that holds anything but spaces, after a byte-order mark.
std::string_view FirstLine(std::string_view bytes)
{
    LineCursor lines(bytes.substr(AfterByteOrderMark(bytes)));
    for (std::string_view line; lines.Next(line);) {
        const std::string_view trimmed = Trimmed(line);
        if (!trimmed.empty())
            return line.substr(static_cast<std::size_t>(trimmed.data() - line.data()));
    }
    return {};
}

// WSJT-X's own log: "2023-06-01,12:00:00,2023-06-01,12:01:00,K1ABC,...".
bool LooksLikeWsjtxLog(std::string_view line)
{
    const std::string_view shape = "dddd-dd-dd,dd:dd:dd,dddd-dd-dd,dd:dd:dd,";
    if (line.size() < shape.size())
        return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (shape[i] == 'd' ? !digit : line[i] != shape[i])
            return false;
    }
    return true;
}

} // namespace

const char* LogFormatName(LogFormat format)
{
    switch (format) {
    case LogFormat::Adif:
        return "ADIF";
    case LogFormat::Cabrillo:
        return "Cabrillo";
    case LogFormat::Edi:
        return "EDI";
    case LogFormat::WsjtxLog:
        return "WSJT-X";
    case LogFormat::Unknown:
        break;
    }
    return "unknown";
}

std::uint64_t ContactLog::WithoutLocator() const
{
    return static_cast<std::uint64_t>(std::count_if(contacts.begin(), contacts.end(),
                                                    [](const Contact& c) { return c.grids == 0; }));
}

LogFormat DetectLogFormat(std::string_view bytes)
{
    const std::string_view first = FirstLine(bytes);
    if (StartsWithIgnoringCase(first, "START-OF-LOG:"))
        return LogFormat::Cabrillo;
    if (StartsWithIgnoringCase(first, "[REG1TEST"))
        return LogFormat::Edi;
    if (LooksLikeWsjtxLog(first))
        return LogFormat::WsjtxLog;
    // ADIF: a header ended by <EOH>, or records from the first byte on.
    if (ContainsIgnoringCase(bytes, "<EOH>") ||
        (StartsWithIgnoringCase(first, "<") && ContainsIgnoringCase(bytes, "<EOR>")))
        return LogFormat::Adif;
    return LogFormat::Unknown;
}

LogReader::LogReader(std::string bytes) : m_bytes(std::move(bytes))
{
    m_log.format = DetectLogFormat(m_bytes);
    switch (m_log.format) {
    case LogFormat::Adif:
        m_parser = MakeAdifParser(m_bytes, m_log);
        break;
    case LogFormat::Cabrillo:
        m_parser = MakeCabrilloParser(m_bytes, m_log);
        break;
    case LogFormat::Edi:
        m_parser = MakeEdiParser(m_bytes, m_log);
        break;
    case LogFormat::WsjtxLog:
        m_parser = MakeWsjtxLogParser(m_bytes, m_log);
        break;
    case LogFormat::Unknown:
        break;
    }
}

LogReader::~LogReader() = default;

bool LogReader::Step(std::size_t bytes)
{
    return !m_parser || m_parser->Step(bytes);
}

std::size_t LogReader::Done() const
{
    return m_parser ? m_parser->Done() : m_bytes.size();
}

ContactLog LogReader::Finish()
{
    if (m_parser)
        m_parser->Finish();
    m_parser.reset();
    return std::move(m_log);
}

ContactLog ReadContactLog(std::string bytes)
{
    LogReader reader(std::move(bytes));
    while (!reader.Step(std::size_t{1} << 20)) {
    }
    return reader.Finish();
}

void LogReader::Parser::Finish()
{
    if (m_log.own.length > 0 || m_owns.empty())
        return;
    // The one given most often, the first of those given as often.
    const auto most =
        std::max_element(m_owns.begin(), m_owns.end(), [](const auto& a, const auto& b) {
            return a.second.first < b.second.first ||
                   (a.second.first == b.second.first && a.second.second > b.second.second);
        });
    m_log.own = m_log.grids[most->second.second];
}

void LogReader::Parser::AddContact(Contact contact, const Grid* grids, std::size_t count)
{
    contact.firstGrid = static_cast<std::uint32_t>(m_log.grids.size());
    contact.grids = static_cast<std::uint8_t>(std::min<std::size_t>(count, 255));
    m_log.grids.insert(m_log.grids.end(), grids, grids + contact.grids);
    m_log.contacts.push_back(std::move(contact));
}

std::uint32_t LogReader::Parser::OwnGrid(const Grid& grid)
{
    auto [own, added] = m_owns.try_emplace(std::string(grid.View()), 0, 0);
    if (added) {
        own->second.second = static_cast<std::uint32_t>(m_log.grids.size());
        m_log.grids.push_back(grid);
    }
    ++own->second.first;
    return own->second.second;
}

std::uint16_t LogReader::Parser::ModeOf(std::string_view mode)
{
    if (mode.empty())
        return 0;
    const std::string name = UpperCased(mode);
    auto [found, added] = m_modes.try_emplace(name, static_cast<std::uint16_t>(m_log.modes.size()));
    if (added)
        m_log.modes.push_back(name);
    return found->second;
}

std::size_t AfterByteOrderMark(std::string_view bytes)
{
    return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

} // namespace quorlan
