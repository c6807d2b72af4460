// The stations heard on the air now, as WSJT-X or JTDX decode them: a row a
// call, the newest first, each with the square its text gave (or the one a
// later decode of the call gave), the band of the sender's dial frequency,
// the mode, SNR and time, how far and which way from home, and what its
// square is to the logs shown on that band: new (never worked there),
// worked (not yet confirmed), confirmed, or needed for the award chosen.
// Rows heard no more fade period by period and go; at most kMostRows are
// kept. A plain model: the map window shows it and hands it the messages.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "live/WsjtxMessages.h"
#include "log/Bands.h"
#include "map/Lists.h"

namespace quorlan {

class LogTally;
struct Award;

// What a heard square is to the logs shown.
enum class HeardNeed : std::uint8_t
{
    // No square heard yet.
    Unknown,
    New,
    Worked,
    Confirmed,
    // One the award chosen asks for, not yet confirmed by a contact it
    // credits.
    Needed
};

struct HeardRow
{
    std::string call;
    // As sent: FN42, or JO22db; empty for none yet.
    std::string grid;
    Band band = kNoBand;
    std::string mode;
    std::int32_t snr = 0;
    // When it was decoded, ms since midnight UTC.
    std::uint32_t timeMs = 0;
    // The period it was last heard in, of those counted since listening
    // began.
    std::uint64_t period = 0;
    HeardNeed need = HeardNeed::Unknown;
    // Its km and bearing from home; -1 where either is not known.
    long km = -1;
    long bearing = -1;
    // The last decode of it, to answer with (WsjtxReplyDatagram), and who
    // sent it.
    WsjtxMessage decode;
};

class HeardStations
{
public:
    // The most rows kept, and the periods a row is kept after it was last
    // heard.
    static constexpr std::size_t kMostRows = 200;
    static constexpr std::uint64_t kKeptPeriods = 10;

    HeardStations();
    ~HeardStations();

    // What the rows' squares are judged against: the logs shown (none: each
    // square heard is new), the award chosen (none), the home the distances
    // are from. Every row is judged again.
    void JudgeBy(std::shared_ptr<const LogTally> logs, const Award* award, const std::string& home);

    // Takes a message: a Status gives the band and mode of the decodes that
    // follow, a Decode a row, a Clear empties the table. True where the rows
    // changed.
    bool Hear(const WsjtxMessage& message);
    void Clear();

    // The rows, the newest first.
    const std::vector<HeardRow>& Rows() const { return m_rows; }
    std::size_t Count() const { return m_rows.size(); }
    // The period the last decode was heard in: a row's age is this less its
    // own period.
    std::uint64_t Period() const { return m_period; }
    // The band the sender is on, from its last Status (kNoBand before one).
    Band CurrentBand() const { return m_band; }
    const std::string& SenderId() const { return m_senderId; }
    // What was heard since the last call that the user is to be told of:
    // squares new or needed heard for the first time ("New on 6m: FN42,
    // K1ABC"); empty for none.
    std::string TakeNews();

    // The word a row's need is said in: "new", "worked", "confirmed",
    // "needed for FFMA".
    std::string NeedWord(const HeardRow& row) const;

private:
    void Decoded(const WsjtxMessage& message);
    void Judge(HeardRow& row) const;
    void Announce(const HeardRow& row);
    void DropOld();

    std::vector<HeardRow> m_rows;
    std::shared_ptr<const LogTally> m_logs;
    const Award* m_award = nullptr;
    std::string m_home;
    // Of the logs shown, per category and square (Category() << 16 |
    // square): bit 1 worked, bit 2 confirmed by LoTW or a card.
    std::unordered_map<std::uint32_t, std::uint8_t> m_worked;
    // Of the award chosen, by square number: whether it is needed.
    std::vector<bool> m_needed;
    Band m_band = kNoBand;
    std::string m_mode;
    std::string m_senderId;
    std::uint64_t m_period = 0;
    std::uint32_t m_periodTime = 0;
    bool m_heardAny = false;
    // The squares told of already, per band, and what is to be told.
    std::unordered_map<std::uint32_t, bool> m_told;
    std::vector<std::string> m_news;
};

// The heard rows as the window's table shows them.
class HeardList : public ListOfRows
{
public:
    explicit HeardList(const HeardStations& heard) : m_heard(heard) {}

    std::vector<ListColumn> Columns() const override;
    std::size_t RowCount() const override { return m_heard.Count(); }
    Cell CellAt(std::size_t row, std::size_t column) const override;

private:
    const HeardStations& m_heard;
};

} // namespace quorlan
