// What the reader of each format shares: the bytes, where it has got to,
// and the log it makes, with the tables its contacts point into. Each
// format's reader is in a file of its own (Adif.cpp, Cabrillo.cpp, Edi.cpp,
// WsjtxLog.cpp).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "log/ContactLog.h"
#include "text/Ascii.h"
#include "text/LineModel.h"
#include "text/Numbers.h"

namespace quorlan {

class LogReader::Parser
{
public:
    Parser(std::string_view bytes, ContactLog& log) : m_bytes(bytes), m_log(log) {}
    virtual ~Parser() = default;
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // Reads on for about `budget` bytes; true once the whole file is read.
    virtual bool Step(std::size_t budget) = 0;
    std::size_t Done() const { return m_at; }
    // Once all is read: the operator's own locator, unless the log said it.
    void Finish();

protected:
    // Adds the contact to the log, with its locators (some may be none).
    void AddContact(Contact contact, const Grid* grids, std::size_t count);
    // The operator's own locator for a contact, counted towards the log's.
    std::uint32_t OwnGrid(const Grid& grid);
    std::uint16_t ModeOf(std::string_view mode);
    // A problem the user is told of.
    void Problem(std::string text) { m_log.problems.push_back(std::move(text)); }

    std::string_view m_bytes;
    ContactLog& m_log;
    std::size_t m_at = 0;

private:
    std::unordered_map<std::string, std::uint16_t> m_modes;
    std::map<std::string, std::pair<std::uint64_t, std::uint32_t>> m_owns;
};

// The reader of a format of one record a line (Cabrillo, EDI, wsjtx.log):
// takes the lines one by one, counting them, and hands each to ReadLine.
class LineParser : public LogReader::Parser
{
public:
    LineParser(std::string_view bytes, ContactLog& log) : Parser(bytes, log), m_lines(bytes) {}

    bool Step(std::size_t budget) override
    {
        const std::size_t until = m_at + budget;
        for (std::string_view line; m_at < until;) {
            if (!m_lines.Next(line)) {
                m_at = m_bytes.size();
                return true;
            }
            ++m_line;
            m_at = m_lines.Position();
            ReadLine(line);
        }
        return false;
    }

protected:
    virtual void ReadLine(std::string_view line) = 0;

    // The number of the line being read, from 1.
    std::uint64_t m_line = 0;

private:
    LineCursor m_lines;
};

std::unique_ptr<LogReader::Parser> MakeAdifParser(std::string_view bytes, ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeCabrilloParser(std::string_view bytes, ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeEdiParser(std::string_view bytes, ContactLog& log);
std::unique_ptr<LogReader::Parser> MakeWsjtxLogParser(std::string_view bytes, ContactLog& log);

// The bytes after a UTF-8 byte-order mark, if there is one.
std::size_t AfterByteOrderMark(std::string_view bytes);

} // namespace quorlan
