// A log of contacts as the grid map reads it: for each contact the locators
// worked, the band, the mode, the date, the call and whether it is
// confirmed, and the operator's own locator. Read from ADIF, Cabrillo, EDI
// (the IARU Region 1 contest format) and WSJT-X's own wsjtx.log, told apart
// by what the file holds, not by its name. Nothing but a log's grid fields
// is ever taken for a locator.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "log/Bands.h"
#include "log/GridField.h"

namespace quorlan {

enum class LogFormat
{
    Adif,
    Cabrillo,
    Edi,
    WsjtxLog,
    // Anything else: free text, a decoder's record of what it heard (WSJT-X's
    // ALL.TXT), a file that is not text.
    Unknown
};

// How a format is called in the window's messages ("ADIF").
const char* LogFormatName(LogFormat format);

inline constexpr std::uint32_t kNoGrid = 0xFFFFFFFF;

struct Contact
{
    std::string call;
    // YYYYMMDD and HHMM; 0 and kNoTime where the log gives none.
    std::uint32_t date = 0;
    std::uint16_t time = kNoTime;
    Band band = kNoBand;
    // Into ContactLog::modes; 0 is none.
    std::uint16_t mode = 0;
    bool confirmed = false;
    // The locators worked (more than one for a contact on a grid line or
    // corner): `grids` of them from `firstGrid` on in ContactLog::grids.
    std::uint32_t firstGrid = 0;
    std::uint8_t grids = 0;
    // The operator's own locator for this contact, in ContactLog::grids
    // (a rover's changes from contact to contact); kNoGrid for none.
    std::uint32_t ownGrid = kNoGrid;
    // The distance the log gives for it (EDI's km); -1 for none.
    std::int32_t km = -1;
    // The line of the file it starts on, from 1.
    std::uint64_t line = 0;

    static constexpr std::uint16_t kNoTime = 0xFFFF;
};

struct ContactLog
{
    LogFormat format = LogFormat::Unknown;
    std::vector<Contact> contacts;
    std::vector<Grid> grids;
    std::vector<std::string> modes = {std::string()};
    // The operator's own locator: what the log's header says, or else the
    // one its contacts give most often; length 0 for none.
    Grid own;
    // What could not be read, for the user: a record cut short, say.
    std::vector<std::string> problems;

    // The locators a contact worked.
    const Grid* GridsOf(const Contact& contact) const { return grids.data() + contact.firstGrid; }
    // How many contacts give no locator that can be used.
    std::uint64_t WithoutLocator() const;
};

// What a file's content says it is.
LogFormat DetectLogFormat(std::string_view bytes);

// Reads a log a piece at a time, so that a large one never holds the window
// for long: each Step() does a bounded amount of the work.
class LogReader
{
public:
    explicit LogReader(std::string bytes);
    ~LogReader();
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    LogFormat Format() const { return m_log.format; }
    // Reads about `bytes` more of the file; true once it is all read.
    bool Step(std::size_t bytes);
    // How far it is, of how much.
    std::size_t Done() const;
    std::size_t Total() const { return m_bytes.size(); }
    // The log, once Step() has said it is all read.
    ContactLog Finish();

    // What each format's reader is: the bytes, where it is, and what it has
    // made of them (log/LogParsers.h).
    class Parser;

private:
    std::string m_bytes;
    ContactLog m_log;
    std::unique_ptr<Parser> m_parser;
};

// The whole log at once.
ContactLog ReadContactLog(std::string bytes);

} // namespace quorlan
