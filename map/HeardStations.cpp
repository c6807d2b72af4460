/*
 * Keeps the table of calls heard on the air and judges each call's square against the logs, the
 * award and the home given. A Status sets the band and mode that later decodes take on; a decode
 * goes to Decoded, which finds or makes the call's row, has Judge fill in need and distance, lets
 * Announce queue news, and puts the row in front. JudgeBy rebuilds the lookups that Judge reads
 * and judges the rows again, so a change of logs, award or home needs another call of it.
 * HeardList reads the rows through a reference, so its HeardStations must outlive it.
 */
#include "map/HeardStations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "live/DecodeText.h"
#include "map/Awards.h"
#include "map/GridGeometry.h"
#include "map/GridTally.h"
#include "map/LogTally.h"
#include "text/Ascii.h"

namespace quorlan {
namespace {

// The key of a category's square; kNoBand's stands for any band.
std::uint32_t KeyOf(Band category, std::uint32_t square)
{
    // Square numbers stay below 32,400 (180 * 180), so they fit the low 16 bits and never touch
    // the category: category 3 and square 100 give 196,708.
    return static_cast<std::uint32_t>(category) << 16 | square;
}

constexpr std::uint8_t kWorked = 1;
constexpr std::uint8_t kConfirmed = 2;

std::string TimeOfDay(std::uint32_t ms)
{
    // The remainder keeps the time within one day: 45,296,000 ms is 45,296 s, shown as 12:34:56,
    // and 86,400,000 ms shows as 00:00:00 again.
    const std::uint32_t seconds = ms / 1000 % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

} // namespace

HeardStations::HeardStations() = default;
HeardStations::~HeardStations() = default;

// The award is kept as a bare pointer that Announce and NeedWord read later, so it must live until
// another call replaces it. Squares already told of stay told, and judging the rows again
// announces nothing.
void HeardStations::JudgeBy(std::shared_ptr<const LogTally> logs, const Award* award,
                            const std::string& home)
{
    m_logs = std::move(logs);
    m_award = award;
    m_home = UpperCased(home);
    m_worked.clear();
    m_needed.clear();
    if (m_logs) {
        const ContactLog& log = m_logs->Log();
        for (const Contact& contact : log.contacts) {
            const std::uint8_t bits =
                contact.IsConfirmedBy(kByLotwOrCard) ? kWorked | kConfirmed : kWorked;
            const Grid* grids = log.GridsOf(contact);
            for (std::uint8_t i = 0; i < contact.grids; ++i) {
                const std::uint32_t square = SquareNumber(grids[i].View().substr(0, 4));
                // Bits are added, never replaced, so a later unconfirmed contact can't undo a
                // confirmation. The second entry, under kNoBand, is what Judge finds for a row
                // heard before the sender's band was known.
                m_worked[KeyOf(contact.Category(), square)] |= bits;
                m_worked[KeyOf(kNoBand, square)] |= bits;
            }
        }
    }
    if (m_award) {
        const std::vector<bool>& named = AwardSquares();
        std::vector<SquareNeed> needs;
        if (m_logs)
            needs = m_logs->NeedsOf(*m_award);
        m_needed.resize(named.size());
        for (std::size_t square = 0; square < named.size(); ++square) {
            // Without logs `needs` is empty and nothing counts as confirmed, so every square the
            // award asks for is needed. An award that names no squares takes any unconfirmed one.
            const bool confirmed = square < needs.size() && needs[square] == SquareNeed::Confirmed;
            m_needed[square] = !confirmed && (!m_award->namesSquares || named[square]);
        }
    }
    for (HeardRow& row : m_rows)
        Judge(row);
}

void HeardStations::Judge(HeardRow& row) const
{
    // Reset first, since a row judged before may hold figures from a home that is now empty.
    row.km = -1;
    row.bearing = -1;
    if (row.grid.empty()) {
        row.need = HeardNeed::Unknown;
        return;
    }
    const std::uint32_t square = SquareNumber(std::string_view(row.grid).substr(0, 4));
    // The award goes first, so a square worked but not confirmed for it reads as needed rather
    // than worked. It applies only on the award's own band; on others the logs alone decide.
    if (m_award && m_award->Category() == row.band && square < m_needed.size() &&
        m_needed[square]) {
        row.need = HeardNeed::Needed;
    } else {
        const auto found = m_worked.find(KeyOf(row.band, square));
        const std::uint8_t bits = found == m_worked.end() ? 0 : found->second;
        row.need = (bits & kConfirmed) != 0 ? HeardNeed::Confirmed
                   : (bits & kWorked) != 0  ? HeardNeed::Worked
                                            : HeardNeed::New;
    }
    if (!m_home.empty()) {
        // (Measured between locators in capitals, as the map reads them.)
        const std::string to = UpperCased(row.grid);
        row.km = std::lround(DistanceKm(m_home, to));
        // A bearing of 359.7 rounds to 360, which the remainder turns into 0.
        row.bearing = std::lround(BearingDegrees(m_home, to)) % 360;
    }
}

bool HeardStations::Hear(const WsjtxMessage& message)
{
    switch (message.kind) {
    case WsjtxMessage::Kind::Status:
        m_senderId = message.id;
        m_band = BandOfMegahertz(static_cast<double>(message.dialHz) / 1e6);
        m_mode = message.mode;
        return false;
    case WsjtxMessage::Kind::Decode:
        m_senderId = message.id;
        Decoded(message);
        return true;
    case WsjtxMessage::Kind::Clear:
        Clear();
        return true;
    default:
        return false;
    }
}

// The period count and the squares told of are kept, so a square announced before a Clear is not
// announced again after it.
void HeardStations::Clear()
{
    m_rows.clear();
}

void HeardStations::Decoded(const WsjtxMessage& message)
{
    const HeardText heard = HeardInText(message.text);
    if (heard.call.empty())
        return;
    // The decodes of one period share its time: a new time is a new period.
    if (!m_heardAny || message.timeMs != m_periodTime) {
        // The first decode opens period 0 without counting up. It needs its own flag because a
        // time of 0 is a valid one, midnight, and can't stand for "none yet".
        if (m_heardAny)
            ++m_period;
        m_heardAny = true;
        m_periodTime = message.timeMs;
        // Done before the call is looked up: the erasing would make `found` invalid, and a call
        // that comes back after its row has expired starts afresh, without its old square.
        DropOld();
    }
    auto found = std::find_if(m_rows.begin(), m_rows.end(),
                              [&heard](const HeardRow& row) { return row.call == heard.call; });
    HeardRow row;
    if (found != m_rows.end()) {
        // The old row is taken out and reused, so a decode that gives no square keeps the one
        // heard earlier, and a call never has two rows.
        row = std::move(*found);
        m_rows.erase(found);
    }
    // Kept to compare after the update: only a changed square or band can be news, not each repeat
    // of a call.
    const std::string before = row.grid;
    const Band bandBefore = row.band;
    row.call = heard.call;
    if (!heard.grid.empty())
        row.grid = heard.grid;
    row.band = m_band;
    // Until a Status has named a mode, the decode's own symbol stands in.
    row.mode = m_mode.empty() ? message.modeSymbol : m_mode;
    row.snr = message.snr;
    row.timeMs = message.timeMs;
    row.period = m_period;
    row.decode = message;
    Judge(row);
    if (row.grid != before || row.band != bandBefore)
        Announce(row);
    // Every row heard goes to the front, so the rows cut off at the end are those heard longest
    // ago.
    m_rows.insert(m_rows.begin(), std::move(row));
    if (m_rows.size() > kMostRows)
        m_rows.resize(kMostRows);
}

void HeardStations::Announce(const HeardRow& row)
{
    if (row.need != HeardNeed::New && row.need != HeardNeed::Needed)
        return;
    const std::uint32_t square = SquareNumber(std::string_view(row.grid).substr(0, 4));
    // emplace fails where the key is already there, so each square is told once a band, whichever
    // call sends it. One told as new is not told again when an award later needs it.
    if (!m_told.emplace(KeyOf(row.band, square), true).second)
        return;
    std::string news;
    if (row.need == HeardNeed::Needed) {
        // Judge sets Needed only with an award chosen, and Decoded has just called it, so m_award
        // is not null here.
        news = "Needed for " + m_award->Title();
    } else {
        news = "New";
        if (row.band != kNoBand)
            news += " on " + std::string(BandName(row.band));
    }
    news += ": " + row.grid.substr(0, 4) + ", " + row.call;
    m_news.push_back(std::move(news));
}

void HeardStations::DropOld()
{
    // A row's period is never later than m_period, so the unsigned difference can't wrap. A row
    // last heard in period 3 is still kept in period 12 and goes in period 13.
    m_rows.erase(std::remove_if(
                     m_rows.begin(), m_rows.end(),
                     [this](const HeardRow& row) { return m_period - row.period >= kKeptPeriods; }),
                 m_rows.end());
}

std::string HeardStations::TakeNews()
{
    std::string news;
    for (const std::string& item : m_news)
        news += (news.empty() ? "" : "; ") + item;
    m_news.clear();
    return news;
}

std::string HeardStations::NeedWord(const HeardRow& row) const
{
    switch (row.need) {
    case HeardNeed::New:
        return "new";
    case HeardNeed::Worked:
        return "worked";
    case HeardNeed::Confirmed:
        return "confirmed";
    case HeardNeed::Needed:
        return m_award ? "needed for " + m_award->Title() : "needed";
    default:
        return std::string();
    }
}

namespace {

const std::vector<ListColumn>& HeardColumns()
{
    // The order here must match the case numbers in HeardList::CellAt, which counts columns from
    // 0.
    static const std::vector<ListColumn> columns = {
        {"Call", "call", false, "PJ4/K1ABC", true},
        {"Square", "square", false, "JO22db"},
        {"Band", "band", false, "70cm"},
        {"Mode", "mode", false, "MSK144", true},
        {"SNR", "snr", true, "-24"},
        {"UTC", "utc", false, "00:00:00"},
        {"km", "km", true, "20,000"},
        {"Bearing", "bearing", true, "360\xC2\xB0"},
        {"Square is", "need", false, "confirmed", true}};
    return columns;
}

} // namespace

std::vector<ListColumn> HeardList::Columns() const
{
    return HeardColumns();
}

Cell HeardList::CellAt(std::size_t index, std::size_t column) const
{
    if (index >= m_heard.Count())
        return Cell();
    const HeardRow& row = m_heard.Rows()[index];
    switch (column) {
    case 0:
        return Cell::Words(row.call);
    case 1:
        return Cell::Words(row.grid);
    case 2:
        return row.band == kNoBand ? Cell::Words(std::string()) : Cell::Category(row.band);
    case 3:
        return Cell::Words(row.mode);
    case 4:
        // Only values above zero need a sign added: 5 gives "+5", 0 gives "0" and -12 its own
        // minus.
        return Cell::Words((row.snr > 0 ? "+" : "") + std::to_string(row.snr));
    case 5:
        return Cell::Words(TimeOfDay(row.timeMs));
    case 6:
        // The -1 that means unknown is caught before the cast, which would make a huge count of
        // it.
        return row.km < 0 ? Cell::Words(std::string())
                          : Cell::Count(static_cast<std::uint64_t>(row.km));
    case 7:
        return row.bearing < 0 ? Cell::Words(std::string())
                               : Cell::Degrees(static_cast<std::uint64_t>(row.bearing));
    case 8:
        return Cell::Words(m_heard.NeedWord(row));
    default:
        return Cell();
    }
}

} // namespace quorlan
