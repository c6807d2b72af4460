#include "log/LogFormats.h"

#include <algorithm>

#include "text/Ascii.h"

namespace quorlan {
namespace {

// How much of a first line tells which line format it starts, if any.
constexpr std::size_t kSignatureBytes = 64;

// Whether `text`, which starts with "<", starts with a tag that only ADIF
// has: <EOH>, <EOR> or a field <NAME:LENGTH...>. `more` where it is cut
// before that is told.
bool StartsWithAdifTag(std::string_view text, bool atEnd, bool& more)
{
    std::size_t i = 1;
    const auto nameCharacter = [](char c) {
        const char upper = AsciiUpper(c);
        return (upper >= 'A' && upper <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    while (i < text.size() && i <= 64 && nameCharacter(text[i]))
        ++i;
    // Out of text with a name of at most 64 characters so far: the next
    // byte tells (a piece may end right after the 64th).
    if (i >= text.size()) {
        more = !atEnd && i <= 65;
        return false;
    }
    const std::string_view name = text.substr(1, i - 1);
    if (text[i] == '>')
        return EqualsIgnoringCase(name, "EOH") || EqualsIgnoringCase(name, "EOR");
    if (text[i] != ':' || name.empty())
        return false;
    if (i + 1 >= text.size()) {
        more = !atEnd;
        return false;
    }
    return text[i + 1] >= '0' && text[i + 1] <= '9';
}

// ADIF from its first byte: records, or a header of tags. (Text before the
// first tag is a header too: see LogFormats().)
FormatSign AdifSign(std::string_view text, std::string_view, bool atEnd)
{
    if (text[0] != '<')
        return FormatSign::Other;
    bool more = false;
    if (StartsWithAdifTag(text, atEnd, more))
        return FormatSign::This;
    return more ? FormatSign::More : FormatSign::NoLog;
}

FormatSign CabrilloSign(std::string_view, std::string_view line, bool)
{
    return StartsWithIgnoringCase(line, "START-OF-LOG:") ? FormatSign::This : FormatSign::Other;
}

// Where the first line of `text` that starts with `start`, in either case,
// starts; npos for none.
std::size_t LineStarting(std::string_view text, std::string_view start)
{
    for (std::size_t at = 0; at < text.size();) {
        if (StartsWithIgnoringCase(text.substr(at), start))
            return at;
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return std::string_view::npos;
}

// EDI: its first line names it ("[REG1TEST;1]"). A first line in brackets
// that names something else ("[REGITEST;1]", as some loggers misspell it)
// is EDI too where the header that follows is plainly EDI's: the
// operator's locator (PWWLo=) and the section of the contacts
// ([QSORecords;N]), which come within the first few kilobytes.
FormatSign EdiSign(std::string_view text, std::string_view line, bool atEnd)
{
    if (StartsWithIgnoringCase(line, "[REG1TEST"))
        return FormatSign::This;
    if (line.empty() || line[0] != '[')
        return FormatSign::Other;
    constexpr std::size_t kHeaderBytes = 16384;
    const std::string_view header = text.substr(0, kHeaderBytes);
    const std::size_t records = LineStarting(header, "[QSORecords");
    if (records != std::string_view::npos) {
        const bool own =
            LineStarting(header.substr(0, records), "PWWLo=") != std::string_view::npos;
        return own ? FormatSign::This : FormatSign::Other;
    }
    return atEnd || text.size() >= kHeaderBytes ? FormatSign::Other : FormatSign::More;
}

// WSJT-X's own log: "2023-06-01,12:00:00,2023-06-01,12:01:00,K1ABC,...".
FormatSign WsjtxLogSign(std::string_view, std::string_view line, bool)
{
    const std::string_view shape = "dddd-dd-dd,dd:dd:dd,dddd-dd-dd,dd:dd:dd,";
    if (line.size() < shape.size())
        return FormatSign::Other;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        if (shape[i] == 'd' ? !digit : line[i] != shape[i])
            return FormatSign::Other;
    }
    return FormatSign::This;
}

} // namespace

const std::vector<LogFormatInfo>& LogFormats()
{
    static const std::vector<LogFormatInfo> formats = {
        {LogFormat::Adif, "ADIF", "ADIF (.adi)", "*.adi;*.adif", false, AdifSign, MakeAdifParser},
        {LogFormat::Cabrillo, "Cabrillo", "Cabrillo", "*.log;*.cbr;*.txt", true, CabrilloSign,
         MakeCabrilloParser},
        {LogFormat::Edi, "EDI", "EDI (.edi)", "*.edi", true, EdiSign, MakeEdiParser},
        {LogFormat::WsjtxLog, "WSJT-X", "WSJT-X's own log (wsjtx.log)", "*.log", true, WsjtxLogSign,
         MakeWsjtxLogParser},
    };
    return formats;
}

const LogFormatInfo& FormatInfo(LogFormat format)
{
    const std::vector<LogFormatInfo>& formats = LogFormats();
    const auto row =
        std::find_if(formats.begin(), formats.end(),
                     [format](const LogFormatInfo& info) { return info.format == format; });
    // Unknown has no row: it is read as ADIF would be, and found no log.
    return row != formats.end() ? *row : formats.front();
}

std::string LogFormatsRead()
{
    const std::vector<LogFormatInfo>& formats = LogFormats();
    std::string text;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            text += i + 1 == formats.size() ? " and " : ", ";
        text += formats[i].described;
    }
    return text;
}

std::string LogFilePatterns(bool bothCases)
{
    std::vector<std::string> patterns;
    for (const LogFormatInfo& format : LogFormats()) {
        for (const std::string_view pattern : SplitAt(format.patterns, ';')) {
            if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
                patterns.emplace_back(pattern);
        }
    }
    std::string text;
    for (const bool upper : {false, true}) {
        if (upper && !bothCases)
            break;
        for (const std::string& pattern : patterns)
            text += (text.empty() ? "" : ";") + (upper ? UpperCased(pattern) : pattern);
    }
    return text;
}

LogFormat DetectLogFormat(std::string_view bytes, bool atEnd, bool& more)
{
    more = false;
    bytes.remove_prefix(AfterByteOrderMark(bytes));
    // The first byte that is no blank and no line break.
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        more = !atEnd;
        return LogFormat::Unknown;
    }
    const std::string_view text = bytes.substr(first);
    // The first line, or as much of it as tells the line formats apart.
    const std::size_t end = text.find_first_of("\r\n");
    const bool lineWhole = end != std::string_view::npos || atEnd || text.size() >= kSignatureBytes;
    const std::string_view line = text.substr(0, end);
    for (const LogFormatInfo& format : LogFormats()) {
        const FormatSign sign =
            format.byFirstLine && !lineWhole ? FormatSign::More : format.sign(text, line, atEnd);
        if (sign == FormatSign::This)
            return format.format;
        if (sign == FormatSign::NoLog)
            return LogFormat::Unknown;
        if (sign == FormatSign::More) {
            more = true;
            return LogFormat::Unknown;
        }
    }
    // Text before the first tag is an ADIF header, which <EOH> ends: the
    // ADIF reader looks for it.
    return LogFormat::Adif;
}

} // namespace quorlan
