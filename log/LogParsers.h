// What the reader of each format shares: the log it makes, with the tables
// its contacts point into, and the way it is given the file's bytes, a
// piece at a time. Each format's reader is in a file of its own (Adif.cpp,
// Cabrillo.cpp, Edi.cpp, WsjtxLog.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "log/ContactLog.h"
#include "text/Ascii.h"
#include "text/LineModel.h"
#include "text/Numbers.h"

namespace quorlan {

class LogReader::Parser
{
public:
    explicit Parser(ContactLog& log) : m_log(log) {}
    virtual ~Parser() = default;
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Reads what it can of `bytes`, the file's bytes from where the last
    // call stopped, and returns how many it is done with; the rest comes
    // again at the start of the next call, with more after it. `atEnd`:
    // they are the last, and are read whole.
    virtual std::size_t Parse(std::string_view bytes, bool atEnd) = 0;
    // Once all is read: the operator's own locator, unless the log said it.
    void Finish();
    // Whether what was read is a log of this format after all (an ADIF
    // header must end), and whether it is plainly none already, so that
    // reading on is of no use.
    virtual bool IsLog() const { return true; }
    virtual bool IsPlainlyNoLog() const { return false; }

protected:
    // Adds the contact to the log, with its call and locators (some may be
    // none). `dxcc`: the entity of the station worked, where the log gives
    // it (0 for none): a locator in AA00, next to the South Pole at 180°,
    // is a logger's placeholder for a place unknown unless it is in
    // Antarctica (entity 13), and counts as none.
    void AddContact(Contact contact, std::string_view call, const Grid* grids, std::size_t count,
                    std::uint32_t dxcc = 0);
    // The operator's own locator for a contact, counted towards the log's.
    std::uint32_t OwnGrid(const Grid& grid);
    std::uint16_t ModeOf(std::string_view mode);
    // The station whose log it is, where the log says: the first said.
    void SetStation(std::string_view call)
    {
        call = Trimmed(call);
        if (m_log.station.empty() && !call.empty() && call.size() <= 32)
            m_log.station = UpperCased(call);
    }
    // A problem the user is told of.
    void Problem(std::string text) { m_log.problems.push_back(std::move(text)); }

    ContactLog& m_log;
    // Whether the log is written by a program that decodes digital modes
    // (its locators were sent on the air).
    bool m_decodedOnAir = false;

private:
    // The own locators given, with how often and where each is in the
    // log's grids, found by their keys (Grid::Key); the modes met, upper
    // case, found by their text. A rover's log, or a hostile one, gives a
    // new one with every contact; most give the last one found again.
    struct Own
    {
        Grid grid;
        std::uint64_t count;
        std::uint32_t index;
    };
    std::vector<Own> m_owns;
    std::unordered_map<std::uint64_t, std::size_t> m_ownOfKey;
    std::size_t m_lastOwn = 0;
    std::unordered_map<std::string, std::uint16_t> m_modeOfText;
    std::uint16_t m_lastMode = 0;
    // How many contacts gave a date or a time that cannot be.
    std::uint64_t m_impossible = 0;
};

// The reader of a format of one record a line (Cabrillo, EDI, wsjtx.log):
// takes the whole lines it is given one by one, counting them, and hands
// each to ReadLine.
class LineParser : public LogReader::Parser
{
public:
    using Parser::Parser;

    std::size_t Parse(std::string_view bytes, bool atEnd) override;

protected:
    virtual void ReadLine(std::string_view line) = 0;

    // The number of the line being read, from 1.
    std::uint64_t m_line = 0;

private:
    // The longest line read: no record of any of these formats is near it.
    static constexpr std::size_t kLongestLine = std::size_t{1} << 16;

    // Goes on over the rest of a line too long to read; where reading goes
    // on after it (the bytes' size while it goes on).
    std::size_t SkipRestOfLongLine(std::string_view bytes);

    // Whether a line too long to read is being gone over, and whether the
    // last one gone over ended with a CR that an LF may follow.
    bool m_skipping = false;
    bool m_skippedCr = false;
};

// Whether the file's first bytes say which format it is; `atEnd`: they are
// all of it. Unknown with `more` set where more bytes are needed to tell.
LogFormat DetectLogFormat(std::string_view bytes, bool atEnd, bool& more);

std::unique_ptr<LogReader::Parser> MakeAdifParser(ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeCabrilloParser(ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeEdiParser(ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeWsjtxLogParser(ContactLog& log);

// The bytes after a UTF-8 byte-order mark, if there is one.
std::size_t AfterByteOrderMark(std::string_view bytes);

} // namespace quorlan
