// A log read from its file and counted for the map a piece at a time, so
// that the window answers all the while: reading the file, then counting
// it (beside the logs shown, where it joins them), then ready to be shown.
// Whoever drives it calls Step() between events until it says it is done;
// destroying it stops it wherever it stands.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "log/ContactJoining.h"
#include "log/ContactLog.h"
#include "map/LogTally.h"

namespace quorlan {

// The file a log is read from, a piece at a time.
class LogSource
{
public:
    virtual ~LogSource() = default;
    // Reads the next bytes, at most `size`, into `into`: how many in `got`,
    // 0 at the end. False where reading fails, the user told why.
    virtual bool Read(char* into, std::size_t size, std::size_t& got) = 0;
    // The size the file had when it was opened (0 where it told none), and
    // how much of it is read.
    virtual std::uint64_t Size() const = 0;
    virtual std::uint64_t Done() const = 0;
};

// A log held in memory (a contact a program just logged), read as a file
// is.
class TextLogSource : public LogSource
{
public:
    explicit TextLogSource(std::string text) : m_text(std::move(text)) {}

    bool Read(char* into, std::size_t size, std::size_t& got) override;
    std::uint64_t Size() const override { return m_text.size(); }
    std::uint64_t Done() const override { return m_done; }

private:
    std::string m_text;
    std::size_t m_done = 0;
};

// Where a loading stands.
enum class LoadStage
{
    Reading,
    // Read, to be joined with the logs shown once they are handed over
    // (JoinWith()): whoever shows them may ask the user first.
    ReadToJoin,
    Counting,
    // Counted: the logs are there to be shown.
    Ready,
    // The file is no log that the map reads.
    NotALog,
    // The file could not be read (the source told why).
    Failed
};

struct LoadOptions
{
    // The logs shown, which the log read joins as one with them (handed
    // over once it is read); none for a log shown on its own.
    std::shared_ptr<const LogTally> joins;
    // Where the distances are measured from (LogTally::MeasureFrom): this
    // home where the log joins others or names no locator of its own, its
    // own otherwise.
    std::string home;
    bool homeOnly = false;
    // Where what is read is the rest of one of the logs shown (a file its
    // logger wrote more to, or the contacts logged while listening): that
    // log's place among them, its format, and the lines read of it before;
    // -1 for a log of its own.
    int continues = -1;
    LogFormat format = LogFormat::Unknown;
    std::uint64_t linesBefore = 0;
};

class LogLoading
{
public:
    // Reads the log from `source`, named `name` among the logs shown.
    LogLoading(std::unique_ptr<LogSource> source, std::string name, LoadOptions options);
    ~LogLoading();
    LogLoading(const LogLoading&) = delete;
    LogLoading& operator=(const LogLoading&) = delete;

    // Does the next pieces of the work, for about `budget` (at least one
    // piece), and says where it stands then. Once it is no longer reading
    // or counting, nothing is left to do but, where it is read to join,
    // to hand it the logs shown.
    LoadStage Step(std::chrono::milliseconds budget);
    // Once read to join: the station whose log it is (empty where it does
    // not say), and the logs shown, handed over (GridMapModel::
    // HandOverLogs), to be counted with it.
    const std::string& Station() const { return m_read.station; }
    void JoinWith(ContactLog shown);
    LoadStage Stage() const { return m_stage; }
    // How much of the file is read, in percent; once it is read, how many
    // bytes and lines (line ends) were.
    int PercentRead() const;
    std::uint64_t BytesRead() const { return m_bytesRead; }
    std::uint64_t LinesRead() const { return m_linesRead; }

    const std::string& Name() const { return m_name; }
    // Whether the log joins the logs shown.
    bool Joins() const { return m_options.joins != nullptr; }
    // What of the file could not be read, for the user: a record cut
    // short, say. Known once it is read.
    const std::vector<std::string>& Problems() const { return m_problems; }
    // Once ready: the home the logs are measured from, and the logs.
    const std::string& Home() const { return m_home; }
    std::shared_ptr<LogTally> TakeLogs();

private:
    // The parts of the work, each saying in m_stage where it leaves it.
    void ReadPiece();
    void FinishReading();
    void CountPart();

    std::unique_ptr<LogSource> m_source;
    std::string m_name;
    LoadOptions m_options;
    LoadStage m_stage = LoadStage::Reading;
    std::unique_ptr<LogReader> m_reader;
    // Read, waiting for the logs shown to be handed over.
    ContactLog m_read;
    // Counting: the copies of each contact joined, then the count.
    std::unique_ptr<ContactJoining> m_joining;
    std::unique_ptr<LogTallyBuilder> m_builder;
    std::shared_ptr<LogTally> m_logs;
    std::vector<std::string> m_problems;
    std::string m_home;
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_linesRead = 0;
};

} // namespace quorlan
