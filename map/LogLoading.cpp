/*
 * Carries one log from its source to a finished tally as a state machine driven by repeated Step()
 * calls. Bytes go from the source into the reader's own room, and at the end of the input the
 * parsed log either goes straight on to counting or waits in m_read until JoinWith() hands over
 * the logs shown. Counting first runs the joining to its end, then feeds the joined log to the
 * tally builder. Each helper is dropped once its result is taken, so m_stage decides which of them
 * may be used.
 */
#include "map/LogLoading.h"

#include <algorithm>
#include <utility>

#include "text/Counts.h"

namespace quorlan {
namespace {

// How much of the file is read at a time.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

} // namespace

// At the end of the text the minimum is 0, which is how the caller learns that nothing is left: 10
// bytes read 4 at a time give 4, 4, 2, then 0.
bool TextLogSource::Read(char* into, std::size_t size, std::size_t& got)
{
    got = std::min(size, m_text.size() - m_done);
    std::copy_n(m_text.data() + m_done, got, into);
    m_done += got;
    return true;
}

LogLoading::LogLoading(std::unique_ptr<LogSource> source, std::string name, LoadOptions options)
    : m_source(std::move(source)), m_name(std::move(name)), m_options(std::move(options)),
      m_reader(std::make_unique<LogReader>())
{
    m_reader->Expect(m_source->Size());
    if (m_options.continues >= 0)
        m_reader->ReadAs(m_options.format);
}

LogLoading::~LogLoading() = default;

LoadStage LogLoading::Step(std::chrono::milliseconds budget)
{
    // The time is looked at only between pieces, so a budget of zero still does one piece, and a
    // long piece can overrun the budget.
    const auto until = std::chrono::steady_clock::now() + budget;
    do {
        if (m_stage == LoadStage::Reading)
            ReadPiece();
        else if (m_stage == LoadStage::Counting)
            CountPart();
    } while ((m_stage == LoadStage::Reading || m_stage == LoadStage::Counting) &&
             std::chrono::steady_clock::now() < until);
    return m_stage;
}

int LogLoading::PercentRead() const
{
    // At least 1, as a source that told no size would otherwise divide by zero; the cap of 100
    // below covers a file that grew past its first size.
    const std::uint64_t size = std::max<std::uint64_t>(1, m_source->Size());
    return static_cast<int>(std::min<std::uint64_t>(100, m_source->Done() * 100 / size));
}

void LogLoading::ReadPiece()
{
    std::size_t got = 0;
    char* const into = m_reader->Room(kPieceBytes);
    if (!m_source->Read(into, kPieceBytes, got)) {
        m_stage = LoadStage::Failed;
        return;
    }
    // Only line ends are counted, so a last line without one adds nothing: "a\nb" counts 1.
    m_linesRead += static_cast<std::uint64_t>(std::count(into, into + got, '\n'));
    m_reader->Read(got);
    if (m_reader->IsNoLog())
        m_stage = LoadStage::NotALog;
    else if (got == 0)
        FinishReading();
}

void LogLoading::FinishReading()
{
    ContactLog log = m_reader->Finish();
    m_reader.reset();
    // A file that grew or shrank meanwhile (a logger writing it) is shown
    // as it was read, and said so.
    const std::uint64_t size = m_source->Size();
    // Both numbers are taken before the source is let go below.
    const std::uint64_t read = m_source->Done();
    m_bytesRead = read;
    m_source.reset();
    if (m_options.continues >= 0 && m_options.joins) {
        // The rest of a log shown, joined with it once the logs shown are
        // handed over.
        m_problems = std::move(log.problems);
        log.problems.clear();
        m_read = std::move(log);
        m_stage = LoadStage::ReadToJoin;
        return;
    }
    if (log.format == LogFormat::Unknown) {
        m_stage = LoadStage::NotALog;
        return;
    }
    m_problems = std::move(log.problems);
    log.problems.clear();
    // A size of 0 means the source told none, so there is nothing to compare with.
    if (size > 0 && read != size) {
        m_problems.push_back("It changed size while it was read, from " + GroupedCount(size) +
                             " to " + GroupedCount(read) +
                             " bytes: it is shown as far as it was read.");
    }
    if (m_options.joins) {
        // Beside the logs shown, as one with them, once they are handed
        // over: never a copy of them.
        m_read = std::move(log);
        m_stage = LoadStage::ReadToJoin;
        return;
    }
    // (Moved in, never copied through a list of its own.)
    std::vector<ContactLog> logs;
    logs.push_back(std::move(log));
    m_joining = std::make_unique<ContactJoining>(AppendedLogs(std::move(logs), {m_name}));
    m_stage = LoadStage::Counting;
}

void LogLoading::JoinWith(ContactLog shown)
{
    if (m_stage != LoadStage::ReadToJoin)
        return;
    m_stage = LoadStage::Counting;
    if (m_options.continues >= 0) {
        m_joining = std::make_unique<ContactJoining>(
            ContinuedLog(std::move(shown), std::exchange(m_read, {}),
                         static_cast<std::uint16_t>(m_options.continues), m_options.linesBefore));
        return;
    }
    std::vector<ContactLog> logs;
    logs.push_back(std::move(shown));
    // The names passed below go by position: the logs shown come first with an empty name, then
    // the log read.
    logs.push_back(std::exchange(m_read, {}));
    m_joining =
        std::make_unique<ContactJoining>(AppendedLogs(std::move(logs), {std::string(), m_name}));
    m_stage = LoadStage::Counting;
}

void LogLoading::CountPart()
{
    if (m_joining) {
        if (!m_joining->Step())
            return;
        ContactLog joined = m_joining->Finish();
        m_joining.reset();
        // The log's own locator wins only where it stands alone and names one.
        m_home = m_options.joins || joined.own.length == 0 ? m_options.home
                                                           : std::string(joined.own.View());
        m_builder =
            std::make_unique<LogTallyBuilder>(std::move(joined), m_home, m_options.homeOnly);
        return;
    }
    if (!m_builder->Step())
        return;
    m_logs = std::make_shared<LogTally>(m_builder->Finish());
    m_builder.reset();
    m_stage = LoadStage::Ready;
}

std::shared_ptr<LogTally> LogLoading::TakeLogs()
{
    // The pointer is given away: a second call returns null, though the stage stays Ready.
    return std::move(m_logs);
}

} // namespace quorlan
