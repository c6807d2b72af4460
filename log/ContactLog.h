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
#include <utility>
#include <vector>

#include "log/Bands.h"
#include "log/GridField.h"
#include "log/GrowingArray.h"

namespace quorlan {

class Utf16Decoder;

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

inline constexpr std::uint32_t kNoGrid = 0xFFFFFFFF;

// Where a contact's confirmation comes from, a bit each: ARRL's Logbook of
// The World, a card (QSL_RCVD), eQSL.
enum ConfirmedBy : std::uint8_t
{
    kByLotw = 1,
    kByCard = 2,
    kByEqsl = 4,
    // What the grid awards of ARRL and AMSAT accept, and the map counts as
    // confirmed unless told otherwise.
    kByLotwOrCard = kByLotw | kByCard,
    kByAny = kByLotw | kByCard | kByEqsl
};

// One contact. Plain bytes throughout, its call kept in the log's pool of
// calls, so that a log of a million contacts grows without copying a
// string.
struct Contact
{
    // The line of the file it starts on, from 1.
    std::uint64_t line = 0;
    // The call, in ContactLog::calls.
    std::uint32_t callAt = 0;
    // YYYYMMDD; 0 where the log gives none.
    std::uint32_t date = 0;
    // The locators worked (more than one for a contact on a grid line or
    // corner): `grids` of them from `firstGrid` on in ContactLog::grids.
    std::uint32_t firstGrid = 0;
    // The operator's own locator for this contact, in ContactLog::grids
    // (a rover's changes from contact to contact); kNoGrid for none.
    std::uint32_t ownGrid = kNoGrid;
    // The distance the log gives for it (EDI's km); -1 for none.
    std::int16_t km = -1;
    // HHMM; kNoTime where the log gives none. Its seconds, where it gives
    // them (kNoSecond where it does not).
    std::uint16_t time = kNoTime;
    // Into ContactLog::modes; 0 is none.
    std::uint16_t mode = 0;
    // Which of the logs read together it comes from (ContactLog::files).
    std::uint16_t file = 0;
    std::uint8_t callLength = 0;
    Band band = kNoBand;
    // Its confirmations, as ConfirmedBy bits.
    std::uint8_t confirmedBy = 0;
    std::uint8_t grids = 0;
    // (Bits of one byte, which keeps a contact 40 bytes.)
    // Made through a satellite: a category of its own for awards.
    std::uint8_t satellite : 1;
    // Made through a repeater or the internet (ADIF's PROP_MODE RPT or
    // INTERNET), which no grid award counts.
    std::uint8_t relayed : 1;
    // Received on another band than it was sent on (ADIF's BAND_RX).
    std::uint8_t crossband : 1;
    // A logger's placeholder for a place unknown given for it, read as no
    // locator: kJj00 or kAa00; 0 for none.
    std::uint8_t placeholder : 2;
    // How much its locator is to be believed where copies of it in several
    // logs disagree, as Voice bits: the copy with the most speaks.
    std::uint8_t voice : 3;
    std::uint8_t second = kNoSecond;

    static constexpr std::uint16_t kNoTime = 0xFFFF;
    static constexpr std::uint8_t kNoSecond = 0xFF;
    enum Placeholder : std::uint8_t
    {
        kJj00 = 1,
        kAa00 = 2
    };
    // Whose locator it is, from least believed to most: a locator a
    // program decoded on the air (WSJT-X's log) was sent by the station
    // itself, where a logger may have looked one up in a callbook; one
    // confirmed by a card was checked by the operator; one in a record of
    // the Logbook of The World is what the other station signed.
    enum Voice : std::uint8_t
    {
        kDecodedOnAir = 1,
        kOnACard = 2,
        kInLotw = 4
    };

    Contact() : satellite(0), relayed(0), crossband(0), placeholder(0), voice(0) {}

    // Its category for the map and the awards: Satellite, or its band.
    Band Category() const { return satellite ? kSatellite : band; }
    // Whether one of `sources` (ConfirmedBy bits) confirms it.
    bool IsConfirmedBy(std::uint8_t sources = kByLotwOrCard) const
    {
        return (confirmedBy & sources) != 0;
    }
};

// A log's contacts, one after another.
using ContactArray = GrowingArray<Contact>;

struct ContactLog
{
    LogFormat format = LogFormat::Unknown;
    ContactArray contacts;
    std::vector<Grid> grids;
    std::vector<std::string> modes = {std::string()};
    // Every contact's call, one after another.
    std::string calls;
    // The operator's own locator: what the log's header says, or else the
    // one its contacts give most often; length 0 for none.
    Grid own;
    // The station whose log it is, upper case: Cabrillo's CALLSIGN, EDI's
    // PCall, or ADIF's first STATION_CALLSIGN (else OPERATOR); empty where
    // it does not say.
    std::string station;
    // What could not be read, for the user: a record cut short, say.
    std::vector<std::string> problems;
    // The names of the logs it was read from, where it is several merged,
    // and of each its format and its station.
    std::vector<std::string> files;
    struct FileFacts
    {
        LogFormat format = LogFormat::Unknown;
        std::string station;
    };
    std::vector<FileFacts> fileFacts;
    // Contacts left out, each counted: those a contest log marks as
    // duplicates (a copy of the log joined with it counting each once);
    // those in more than one of several logs, counted once. Those logged
    // twice in one file (a program's re-log a minute later), counted once.
    std::uint64_t duplicates = 0;
    std::uint64_t repeated = 0;
    std::uint64_t relogged = 0;
    // Contacts whose locator is a logger's placeholder for an unknown place,
    // read as having none: QRZ's JJ00aa at 0°, 0°; and AA00, at the South
    // Pole and 180°, for a station anywhere but in Antarctica.
    std::uint64_t placeholders = 0;
    std::uint64_t aa00Placeholders = 0;
    // An EDI log whose first line misspells its header ("[REGITEST;1]" for
    // "[REG1TEST;1]"), read as EDI all the same: that line as written, and
    // the log's file, where it was merged with others.
    struct MisspeltHeader
    {
        std::string file;
        std::string header;
    };
    std::vector<MisspeltHeader> misspeltHeaders;
    // A copy of a contact, joined with it, that names another square than
    // the copy that speaks for it: the contact by its file and line, the
    // copy by its own, and the locator the copy gives. In the order of
    // the contacts' files and lines.
    struct OtherCopy
    {
        std::uint64_t line = 0;
        std::uint64_t copyLine = 0;
        std::uint16_t file = 0;
        std::uint16_t copyFile = 0;
        Grid grid;
    };
    std::vector<OtherCopy> otherCopies;
    // Every copy of the contacts joined, as its log gave it, so that another
    // log added joins with them as if all had been read together: in the
    // order of their files and lines.
    ContactArray copies;
    // The records a contest log marks as duplicates, every file's as read,
    // in no contact: kept so that the copies of one in several logs are
    // told apart from those of another.
    ContactArray markedDuplicates;

    // The locators a contact worked.
    const Grid* GridsOf(const Contact& contact) const { return grids.data() + contact.firstGrid; }
    std::string_view CallOf(const Contact& contact) const
    {
        return std::string_view(calls).substr(contact.callAt, contact.callLength);
    }
    // How many contacts give no locator that can be used.
    std::uint64_t WithoutLocator() const;
    // Whether `contact` was joined from copies (those in `copies`).
    bool IsJoined(const Contact& contact) const;
    // The copies joined with `contact` that name other squares.
    std::pair<const OtherCopy*, const OtherCopy*> OtherCopiesOf(const Contact& contact) const;
    // The stations whose logs these are, each once, in the order of their
    // names: a call worked portable (GW0POA/P, EA8/GW0POA) is its station's.
    std::vector<std::string> Stations() const;
    // How many contacts have copies that name other squares, and how many
    // logs those copies are in.
    std::uint64_t Disagreeing() const;
    std::size_t DisagreeingLogs() const;
};

// The stations of `facts` (ContactLog::Stations()).
std::vector<std::string> StationsOf(const ContactLog::FileFacts* first,
                                    const ContactLog::FileFacts* last);

// Contacts by where they are in the logs read together: file, line, and on
// one line (ADIF may hold a whole log on one) in the order read, which
// their calls keep in the pool. No two copies are in one place.
inline bool ByPlaceInLogs(const Contact& a, const Contact& b)
{
    if (a.file != b.file)
        return a.file < b.file;
    if (a.line != b.line)
        return a.line < b.line;
    return a.callAt < b.callAt;
}

// The station a call is of: its longest part between slashes ("GW0POA" of
// "EA8/GW0POA/P").
std::string_view StationOfCall(std::string_view call);

// A contact's date as "2024-06-01" and its time as "14:05"; empty where
// the log gives none.
std::string DateText(std::uint32_t date);
std::string TimeText(std::uint16_t time);

// Reads a log as its bytes come, a piece at a time, so that a large one
// never holds the window for long, nor takes memory for the whole file:
// the file is read into Room() and handed over with Read(); what a piece
// cuts short (a tag, a record, a line) waits for the next one. A file
// that starts with a UTF-16 byte-order mark is read as the text it holds,
// as the main window's rows read it.
class LogReader
{
public:
    LogReader();
    ~LogReader();
    LogReader(const LogReader&) = delete;
    LogReader& operator=(const LogReader&) = delete;

    // That the file has about `bytes` bytes: room is made for as many
    // contacts as it can hold, so that the log never moves them all to grow
    // while it is read (room not yet used takes no memory).
    void Expect(std::uint64_t bytes);
    // That the bytes are of a log of `format` whatever they start with: the
    // rest of a file of that format, its header read before.
    void ReadAs(LogFormat format);
    // Where the next `bytes` bytes of the file go: valid until Read().
    char* Room(std::size_t bytes);
    // That `bytes` of them were put into Room(): they are read as far as
    // they go.
    void Read(std::size_t bytes);
    // What the file is, as far as its first bytes tell: Unknown also while
    // they do not tell yet (a header that has not ended so far).
    LogFormat Format() const;
    // Whether the bytes read so far tell that the file is no log, so that
    // reading on would be of no use.
    bool IsNoLog() const;
    // How many of the bytes read wait for the next piece (what a piece cut
    // short): never more than a piece and a record or a line, whatever the
    // file holds.
    std::size_t Kept() const { return m_used; }
    // The end of the file: what is left is read as it stands, and the log
    // made whole; its format is Unknown for a file that is no log.
    ContactLog Finish();

    // What reads each format (log/LogParsers.h).
    class Parser;

private:
    // Makes the parser once the first bytes tell the format.
    void Detect(bool atEnd);
    void Parse(bool atEnd);

    ContactLog m_log;
    std::unique_ptr<Parser> m_parser;
    // Read but not yet taken by the parser: the bytes a piece cut short,
    // and the piece just read.
    std::string m_buffer;
    std::size_t m_used = 0;
    bool m_noLog = false;
    // Whether the first bytes have told the file's encoding; for UTF-16,
    // what decodes it.
    bool m_started = false;
    std::unique_ptr<Utf16Decoder> m_decoder;
};

// Several logs of one station as one (a log a year, a logger's and a
// contest's): their contacts one after another, each knowing its file by
// the name given for it (a log merged before keeps its files' names), the
// copies of each contact joined (log/ContactJoining.h).
ContactLog MergedLogs(std::vector<ContactLog> logs, std::vector<std::string> names);
// The same, the copies still to be joined.
ContactLog AppendedLogs(std::vector<ContactLog> logs, std::vector<std::string> names);
// `more`, the rest of the log of `shown` whose place among its logs is
// `file` (what a logger wrote to it since it was read, after `linesBefore`
// lines), appended to it as that log's, the copies still to be joined.
ContactLog ContinuedLog(ContactLog shown, ContactLog more, std::uint16_t file,
                        std::uint64_t linesBefore);

// The whole log at once, handed over in pieces of `piece` bytes.
ContactLog ReadContactLog(std::string_view bytes, std::size_t piece = std::size_t{1} << 20);

} // namespace quorlan
