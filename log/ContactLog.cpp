#include "log/ContactLog.h"

#include <algorithm>
#include <cstring>

#include "log/LogFormats.h"
#include "log/LogParsers.h"
#include "text/Counts.h"
#include "text/TextEncoding.h"

namespace quorlan {

std::uint64_t ContactLog::WithoutLocator() const
{
    return static_cast<std::uint64_t>(std::count_if(contacts.begin(), contacts.end(),
                                                    [](const Contact& c) { return c.grids == 0; }));
}

bool ContactLog::IsJoined(const Contact& contact) const
{
    return std::binary_search(copies.begin(), copies.end(), contact, ByPlaceInLogs);
}

std::pair<const ContactLog::OtherCopy*, const ContactLog::OtherCopy*>
ContactLog::OtherCopiesOf(const Contact& contact) const
{
    const auto key = [](const OtherCopy& other) { return std::make_pair(other.file, other.line); };
    const auto place = std::make_pair(contact.file, contact.line);
    const OtherCopy* const begin = otherCopies.data();
    const OtherCopy* const end = begin + otherCopies.size();
    const OtherCopy* const from = std::partition_point(
        begin, end, [&](const OtherCopy& other) { return key(other) < place; });
    const OtherCopy* const to = std::partition_point(
        from, end, [&](const OtherCopy& other) { return key(other) == place; });
    return {from, to};
}

std::string_view StationOfCall(std::string_view call)
{
    std::string_view longest;
    while (!call.empty()) {
        const std::size_t slash = call.find('/');
        const std::string_view part = call.substr(0, slash);
        if (part.size() > longest.size())
            longest = part;
        call = slash == std::string_view::npos ? std::string_view() : call.substr(slash + 1);
    }
    return longest;
}

std::vector<std::string> StationsOf(const ContactLog::FileFacts* first,
                                    const ContactLog::FileFacts* last)
{
    std::vector<std::string> stations;
    for (const ContactLog::FileFacts* facts = first; facts != last; ++facts) {
        const std::string of(StationOfCall(facts->station));
        if (!of.empty() && std::find(stations.begin(), stations.end(), of) == stations.end())
            stations.push_back(of);
    }
    // In the order of their names: the same whatever order the logs came in.
    std::sort(stations.begin(), stations.end());
    return stations;
}

std::vector<std::string> ContactLog::Stations() const
{
    if (fileFacts.empty()) {
        const FileFacts alone{format, station};
        return StationsOf(&alone, &alone + 1);
    }
    return StationsOf(fileFacts.data(), fileFacts.data() + fileFacts.size());
}

std::uint64_t ContactLog::Disagreeing() const
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < otherCopies.size(); ++i) {
        if (i == 0 || otherCopies[i].file != otherCopies[i - 1].file ||
            otherCopies[i].line != otherCopies[i - 1].line)
            ++count;
    }
    return count;
}

std::size_t ContactLog::DisagreeingLogs() const
{
    std::vector<std::uint16_t> logs;
    for (const OtherCopy& other : otherCopies) {
        logs.push_back(other.file);
        logs.push_back(other.copyFile);
    }
    std::sort(logs.begin(), logs.end());
    return static_cast<std::size_t>(std::unique(logs.begin(), logs.end()) - logs.begin());
}

std::string DateText(std::uint32_t date)
{
    if (date == 0)
        return std::string();
    std::string digits = std::to_string(date);
    if (digits.size() != 8)
        return digits;
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

std::string TimeText(std::uint16_t time)
{
    if (time == Contact::kNoTime)
        return std::string();
    const char text[] = {
        static_cast<char>('0' + time / 1000 % 10), static_cast<char>('0' + time / 100 % 10), ':',
        static_cast<char>('0' + time / 10 % 10), static_cast<char>('0' + time % 10)};
    return std::string(text, sizeof text);
}

LogReader::LogReader() = default;

LogReader::~LogReader() = default;

void LogReader::Expect(std::uint64_t bytes)
{
    // No record of a contact and its locator takes fewer bytes than this in
    // any log seen; a log that packs more into its bytes grows as it goes.
    constexpr std::uint64_t kFewestBytesPerContact = 64;
    // Room is made for the contacts of at most a gigabyte: a larger file
    // may hold far fewer than its size allows (a long field, a file of
    // zeros), and room for all it could hold would refuse it before a byte
    // was read.
    constexpr std::uint64_t kMostReserved = (std::uint64_t{1} << 30) / kFewestBytesPerContact;
    const std::uint64_t contacts = std::min(bytes / kFewestBytesPerContact, kMostReserved);
    m_log.contacts.reserve(static_cast<std::size_t>(contacts));
    m_log.grids.reserve(static_cast<std::size_t>(contacts));
}

char* LogReader::Room(std::size_t bytes)
{
    // The buffer only grows: what it held is no longer needed, and filling
    // its new part with zeros again for every piece would cost as much as
    // reading it.
    if (m_buffer.size() < m_used + bytes)
        m_buffer.resize(std::max(m_used + bytes, m_buffer.size() * 2));
    return m_buffer.data() + m_used;
}

void LogReader::Read(std::size_t bytes)
{
    if (m_noLog) {
        m_used = 0;
        return;
    }
    if (!m_started) {
        // The byte-order mark of UTF-16: the rest is decoded, from here on
        // as it comes.
        m_used += bytes;
        if (m_used < 2)
            return;
        m_started = true;
        const TextEncoding encoding = EncodingOf(std::string_view(m_buffer.data(), 2));
        if (encoding != TextEncoding::Bytes) {
            m_decoder = std::make_unique<Utf16Decoder>(encoding);
            m_used = m_decoder->Decode(m_buffer.data() + 2, m_used - 2, m_buffer.data());
        }
    } else if (m_decoder) {
        char* piece = m_buffer.data() + m_used;
        m_used += m_decoder->Decode(piece, bytes, piece);
    } else {
        m_used += bytes;
    }
    Parse(false);
}

void LogReader::Parse(bool atEnd)
{
    if (!m_parser && !m_noLog)
        Detect(atEnd);
    if (!m_parser) {
        if (m_noLog)
            m_used = 0; // of no use any more
        return;
    }
    const std::size_t done = m_parser->Parse(std::string_view(m_buffer.data(), m_used), atEnd);
    // What it could not finish comes first next time.
    std::memmove(m_buffer.data(), m_buffer.data() + done, m_used - done);
    m_used -= done;
}

void LogReader::Detect(bool atEnd)
{
    bool more = false;
    const LogFormat format =
        DetectLogFormat(std::string_view(m_buffer.data(), m_used), atEnd, more);
    if (format == LogFormat::Unknown) {
        m_noLog = !more;
        return;
    }
    m_parser = FormatInfo(format).makeParser(m_log);
    m_log.format = format;
}

void LogReader::ReadAs(LogFormat format)
{
    if (format == LogFormat::Unknown)
        return;
    m_parser = FormatInfo(format).makeParser(m_log);
    m_log.format = format;
}

LogFormat LogReader::Format() const
{
    return m_log.format;
}

bool LogReader::IsNoLog() const
{
    return m_noLog || (m_parser && m_parser->IsPlainlyNoLog());
}

ContactLog LogReader::Finish()
{
    if (!m_started && m_used > 0) {
        // A file of one byte.
        m_started = true;
    }
    if (m_decoder) {
        char* end = Room(1);
        m_used += m_decoder->Finish(end);
    }
    Parse(true);
    if (m_parser) {
        m_parser->Finish();
        m_noLog = !m_parser->IsLog();
    }
    m_parser.reset();
    m_buffer = std::string();
    m_used = 0;
    if (m_noLog)
        m_log = ContactLog();
    return std::move(m_log);
}

ContactLog ReadContactLog(std::string_view bytes, std::size_t piece)
{
    LogReader reader;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t size = std::min(piece, bytes.size() - at);
        std::memcpy(reader.Room(size), bytes.data() + at, size);
        reader.Read(size);
    }
    return reader.Finish();
}

void LogReader::Parser::Finish()
{
    if (m_impossible > 0) {
        Problem(CountOf(m_impossible, "contact gives", "contacts give") +
                " a date or a time that cannot be (such as 2024-13-32 or 25:61), read as none.");
    }
    if (m_log.own.length > 0 || m_owns.empty())
        return;
    // The one given most often, the first of those given as often.
    const auto most =
        std::max_element(m_owns.begin(), m_owns.end(), [](const Own& a, const Own& b) {
            return a.count < b.count || (a.count == b.count && a.index > b.index);
        });
    m_log.own = most->grid;
}

void LogReader::Parser::AddContact(Contact contact, std::string_view call, const Grid* given,
                                   std::size_t count, std::uint32_t dxcc)
{
    // Antarctica's entity, the only one with stations in AA00.
    constexpr std::uint32_t kAntarctica = 13;
    Grid grids[8];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count && kept < std::size(grids); ++i) {
        if (given[i].View().substr(0, 4) != "AA00" || dxcc == kAntarctica)
            grids[kept++] = given[i];
    }
    if (kept == 0 && count > 0)
        contact.placeholder = Contact::kAa00;
    count = kept;
    if (contact.placeholder == Contact::kJj00)
        ++m_log.placeholders;
    else if (contact.placeholder == Contact::kAa00)
        ++m_log.aa00Placeholders;
    unsigned voice = 0;
    if (contact.IsConfirmedBy(kByLotw))
        voice |= Contact::kInLotw;
    if (contact.IsConfirmedBy(kByCard))
        voice |= Contact::kOnACard;
    if (m_decodedOnAir)
        voice |= Contact::kDecodedOnAir;
    contact.voice = voice & 7u;
    // A date or a time that cannot be is none: shown as read, it would
    // say what never was, and pair copies of contacts that are none.
    const bool badDate = contact.date != 0 && !IsCalendarDate(contact.date);
    const bool badTime = (contact.time != Contact::kNoTime && !IsClockTime(contact.time)) ||
                         (contact.second != Contact::kNoSecond && contact.second > 59);
    if (badDate)
        contact.date = 0;
    if (badTime) {
        contact.time = Contact::kNoTime;
        contact.second = Contact::kNoSecond;
    }
    m_impossible += badDate || badTime ? 1 : 0;
    contact.callAt = static_cast<std::uint32_t>(m_log.calls.size());
    contact.callLength = static_cast<std::uint8_t>(std::min<std::size_t>(call.size(), 255));
    const std::size_t start = m_log.calls.size();
    m_log.calls.append(call.substr(0, contact.callLength));
    UpperCaseInPlace(m_log.calls.data() + start, contact.callLength);
    contact.firstGrid = static_cast<std::uint32_t>(m_log.grids.size());
    contact.grids = static_cast<std::uint8_t>(std::min<std::size_t>(count, 255));
    m_log.grids.insert(m_log.grids.end(), grids, grids + contact.grids);
    m_log.contacts.push_back(contact);
}

std::uint32_t LogReader::Parser::OwnGrid(const Grid& grid)
{
    if (m_lastOwn >= m_owns.size() || !(m_owns[m_lastOwn].grid == grid)) {
        const auto [known, added] = m_ownOfKey.try_emplace(grid.Key(), m_owns.size());
        if (added) {
            m_owns.push_back({grid, 0, static_cast<std::uint32_t>(m_log.grids.size())});
            m_log.grids.push_back(grid);
        }
        m_lastOwn = known->second;
    }
    ++m_owns[m_lastOwn].count;
    return m_owns[m_lastOwn].index;
}

std::uint16_t LogReader::Parser::ModeOf(std::string_view mode)
{
    if (mode.empty())
        return 0;
    if (m_lastMode != 0 && EqualsIgnoringCase(m_log.modes[m_lastMode], mode))
        return m_lastMode;
    std::string upper = UpperCased(mode);
    const auto known = m_modeOfText.find(upper);
    if (known != m_modeOfText.end()) {
        m_lastMode = known->second;
        return m_lastMode;
    }
    if (m_log.modes.size() > 0xFFFF)
        return 0; // more modes than any log has: the rest are none
    m_lastMode = static_cast<std::uint16_t>(m_log.modes.size());
    m_log.modes.push_back(upper);
    m_modeOfText.emplace(std::move(upper), m_lastMode);
    return m_lastMode;
}

std::size_t LineParser::Parse(std::string_view bytes, bool atEnd)
{
    const std::size_t from = SkipRestOfLongLine(bytes);
    if (from == bytes.size() || m_skipping)
        return bytes.size();
    std::size_t end = bytes.size();
    if (!atEnd) {
        // Up to the last line end that is certain: a CR at the very end may
        // yet be the first half of CR LF.
        end = bytes.find_last_of("\r\n");
        if (end != std::string_view::npos && end + 1 == bytes.size() && bytes[end] == '\r')
            end = end == 0 ? std::string_view::npos : bytes.find_last_of("\r\n", end - 1);
        end = end == std::string_view::npos || end < from ? from : end + 1;
    }
    LineCursor lines(bytes.substr(from, end - from));
    for (std::string_view line; lines.Next(line);) {
        ++m_line;
        ReadLine(line);
    }
    if (end == bytes.size() || bytes.size() - end <= kLongestLine)
        return end;
    // A line longer than any record is none: gone over as it comes, not
    // kept until it ends (a file that is no text has lines of any length).
    ++m_line;
    Problem("Line " + std::to_string(m_line) + " is longer than " +
            std::to_string(kLongestLine / 1024) + " KiB, and is no record: it is left out.");
    // Gone over to its end: the CR that ends the piece ends it too.
    m_skippedCr = bytes.back() == '\r';
    m_skipping = !m_skippedCr;
    return bytes.size();
}

std::size_t LineParser::SkipRestOfLongLine(std::string_view bytes)
{
    std::size_t from = 0;
    // The LF of a CR LF that ended a line skipped.
    if (m_skippedCr && !bytes.empty()) {
        m_skippedCr = false;
        from = bytes[0] == '\n' ? 1 : 0;
    }
    if (!m_skipping)
        return from;
    const std::size_t end = bytes.find_first_of("\r\n", from);
    if (end == std::string_view::npos)
        return bytes.size();
    m_skipping = false;
    if (bytes[end] == '\r' && end + 1 == bytes.size())
        m_skippedCr = true;
    return bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? end + 2
                                                                                  : end + 1;
}

std::size_t AfterByteOrderMark(std::string_view bytes)
{
    return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}

} // namespace quorlan
