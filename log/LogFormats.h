// The formats of logs that the map reads, in one table: what each is
// called, the names its files go by, how its first bytes tell it, and what
// reads it. Detection, the reader, the window's messages and its file
// dialog all read this table.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "log/ContactLog.h"
#include "log/LogParsers.h"

namespace quorlan {

// What the first bytes of a file say of one format.
enum class FormatSign
{
    // Not this format (another may be).
    Other,
    // This format.
    This,
    // Plainly no log at all: no other format need be asked.
    NoLog,
    // Too few bytes yet to tell.
    More
};

struct LogFormatInfo
{
    LogFormat format;
    // As the window names it: "ADIF".
    std::string_view name;
    // As the window says it reads it: "ADIF (.adi)".
    std::string_view described;
    // The names its files go by, for a file dialog: "*.adi;*.adif".
    std::string_view patterns;
    // Whether it is told by its first line, which is then asked for whole
    // (or as much of it as tells the formats apart).
    bool byFirstLine;
    // What the file's first bytes say: `text` starts at its first byte that
    // is no blank and no line break, `line` is its first line; `atEnd`,
    // they are all of it.
    FormatSign (*sign)(std::string_view text, std::string_view line, bool atEnd);
    // What reads it.
    std::unique_ptr<LogReader::Parser> (*makeParser)(ContactLog& log);
};

// Every format, in the order their signs are asked. A file that none of
// them tells is taken for ADIF with a header of text, which the ADIF
// reader then finds to end, or not.
const std::vector<LogFormatInfo>& LogFormats();
// The row of a format.
const LogFormatInfo& FormatInfo(LogFormat format);

// What the map reads, for a message: "ADIF (.adi), Cabrillo, EDI (.edi)
// and WSJT-X's own log (wsjtx.log)".
std::string LogFormatsRead();
// The names of the files of every format, once each: "*.adi;*.adif;...";
// `bothCases`, in lower and then in upper case, for a file dialog's filter
// (GTK's tells them apart).
std::string LogFilePatterns(bool bothCases);

} // namespace quorlan
