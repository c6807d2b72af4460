#include "log/ContactJoining.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <tuple>
#include <utility>

namespace quorlan {
namespace {

// How far apart, in seconds, the starts of two copies of one contact may
// lie.
constexpr std::int64_t kSameContactSeconds = 120;
// How many copies after one, within those two minutes, are looked at for
// a copy of it in another file: no station is worked a thousand times in
// two minutes on one band and mode, and a log that says so (a hostile
// one, or a generator's) is joined in time linear in its contacts, not
// quadratic.
constexpr std::size_t kMostLookedAt = 1024;

// Days since 1970-01-01 of a date YYYYMMDD (the civil calendar's count).
std::int64_t DaysOf(std::uint32_t date)
{
    std::int64_t year = date / 10000;
    const std::int64_t month = date / 100 % 100;
    const std::int64_t day = date % 100;
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t ofEra = year - era * 400;
    const std::int64_t ofYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t ofEraDays = ofEra * 365 + ofEra / 4 - ofEra / 100 + ofYear;
    return era * 146097 + ofEraDays - 719468;
}

bool HasTime(const Contact& contact)
{
    return contact.time != Contact::kNoTime;
}

// When a contact started, in seconds, where its log says (a contact with a
// date but no time stands at the start of its day).
std::int64_t StartOf(const Contact& contact)
{
    std::int64_t start = DaysOf(contact.date) * 86400;
    if (HasTime(contact)) {
        start += std::int64_t{contact.time / 100} * 3600 + std::int64_t{contact.time % 100} * 60;
        if (contact.second != Contact::kNoSecond)
            start += contact.second;
    }
    return start;
}

// Whether two contacts of one call, band and mode started near enough to
// be one; how far apart.
bool Near(const Contact& a, const Contact& b, std::int64_t& apart)
{
    if (a.date == 0 || b.date == 0 || HasTime(a) != HasTime(b))
        return false;
    apart = std::llabs(StartOf(a) - StartOf(b));
    return HasTime(a) ? apart <= kSameContactSeconds : apart == 0;
}

// Whether two copies are made from places in other squares (a rover
// working a station again from the other side of a grid line).
bool FromOtherPlaces(const ContactLog& log, const Contact& a, const Contact& b)
{
    return a.ownGrid != kNoGrid && b.ownGrid != kNoGrid &&
           log.grids[a.ownGrid].View().substr(0, 4) != log.grids[b.ownGrid].View().substr(0, 4);
}

std::uint64_t KeyOf(const ContactLog& log, const Contact& contact)
{
    // FNV-1a of the call (upper case as read), then the category and mode.
    std::uint64_t key = 14695981039346656037ull;
    const auto add = [&key](unsigned value) {
        key ^= value;
        key *= 1099511628211ull;
    };
    for (const char c : log.CallOf(contact))
        add(static_cast<unsigned char>(c));
    add(0x100u + contact.Category());
    add(0x200u + (contact.mode & 0xFFu));
    add(0x300u + (contact.mode >> 8));
    return key;
}

// The squares a contact's locators lie in.
std::vector<std::string_view> SquaresOf(const ContactLog& log, const Contact& contact)
{
    std::vector<std::string_view> squares;
    for (std::size_t i = 0; i < contact.grids; ++i)
        squares.push_back(log.GridsOf(contact)[i].View().substr(0, 4));
    std::sort(squares.begin(), squares.end());
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    return squares;
}

// Two copies of other files (by their places in a list of each file's
// copies), how far apart they started, and whether they name other squares.
struct Pair
{
    bool otherSquares;
    std::int64_t apart;
    std::size_t a;
    std::size_t b;
};

// The pairs of copies in `copies` (each file's, earliest first) that may be
// of one contact: those naming the same squares first (a rover's contacts
// on each side of a grid line, in both logs, pair each with its own), then
// the nearest. (Copies come in an order the order of reading does not
// change: so the pairs, too.)
std::vector<Pair> PairsNear(const ContactLog& log,
                            const std::vector<std::vector<std::uint32_t>>& copies)
{
    std::vector<Pair> pairs;
    // Copies of one file alone have nothing to pair with.
    if (copies.empty())
        return pairs;
    const std::uint16_t file = log.contacts[copies.front().front()].file;
    if (std::all_of(copies.begin(), copies.end(), [&](const std::vector<std::uint32_t>& copy) {
            return log.contacts[copy.front()].file == file;
        }))
        return pairs;
    for (std::size_t a = 0; a < copies.size(); ++a) {
        const std::size_t last = std::min(copies.size(), a + 1 + kMostLookedAt);
        for (std::size_t b = a + 1; b < last; ++b) {
            const Contact& x = log.contacts[copies[a].front()];
            const Contact& y = log.contacts[copies[b].front()];
            // (Those after lie later still: none is near.)
            std::int64_t apart = 0;
            if (StartOf(y) - StartOf(x) > kSameContactSeconds)
                break;
            if (x.file != y.file && Near(x, y, apart) && !FromOtherPlaces(log, x, y)) {
                const bool otherSquares =
                    x.grids > 0 && y.grids > 0 && SquaresOf(log, x) != SquaresOf(log, y);
                pairs.push_back({otherSquares, apart, a, b});
            }
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& p, const Pair& q) {
        return std::tie(p.otherSquares, p.apart) < std::tie(q.otherSquares, q.apart);
    });
    return pairs;
}

} // namespace

ContactJoining::ContactJoining(ContactLog log) : m_log(std::move(log))
{
    m_log.otherCopies.clear();
    m_log.repeated = 0;
    m_log.relogged = 0;
}

bool ContactJoining::Step()
{
    switch (m_pass) {
    case Pass::Restore:
        RestorePart();
        break;
    case Pass::Keys:
        KeyPart();
        break;
    case Pass::SortRuns:
        SortPart();
        break;
    case Pass::MergeRuns:
        MergePart();
        break;
    case Pass::Join:
        JoinPart();
        break;
    case Pass::Compact:
        CompactPart();
        break;
    case Pass::Done:
        break;
    }
    return m_pass == Pass::Done;
}

ContactLog ContactJoining::Finish()
{
    return std::move(m_log);
}

void ContactJoining::RestorePart()
{
    // A contact joined before is where one of its copies was: it is left
    // out, and all its copies come back.
    ContactArray& contacts = m_log.contacts;
    const std::size_t end = std::min(contacts.size(), m_at + kContactsAPart);
    if (m_log.copies.empty()) {
        m_at = contacts.size();
        m_kept = m_at;
    }
    for (; m_at < end; ++m_at) {
        if (!m_log.IsJoined(contacts[m_at]))
            contacts[m_kept++] = contacts[m_at];
    }
    if (m_at < contacts.size())
        return;
    contacts.resize(m_kept);
    contacts.insert(contacts.end(), m_log.copies.begin(), m_log.copies.end());
    m_log.copies = ContactArray();
    // The marked duplicates after them, joined only with each other, and
    // left out again once counted.
    m_duplicatesFrom = contacts.size();
    contacts.insert(contacts.end(), m_log.markedDuplicates.begin(), m_log.markedDuplicates.end());
    m_gone.assign(contacts.size(), false);
    m_keys.reserve(contacts.size());
    m_pass = Pass::Keys;
    m_at = 0;
    m_kept = 0;
}

void ContactJoining::KeyPart()
{
    const std::size_t end = std::min(m_log.contacts.size(), m_at + kContactsAPart);
    for (; m_at < end; ++m_at) {
        const std::uint64_t key = KeyOf(m_log, m_log.contacts[m_at]) ^ (IsMarked(m_at) ? ~0ull : 0);
        m_keys.push_back((key & ~std::uint64_t{0xFFFFFFFF}) | m_at);
    }
    if (m_at == m_log.contacts.size()) {
        m_pass = Pass::SortRuns;
        m_at = 0;
    }
}

void ContactJoining::SortPart()
{
    const std::size_t end = std::min(m_keys.size(), m_at + kContactsAPart);
    std::sort(m_keys.begin() + static_cast<std::ptrdiff_t>(m_at),
              m_keys.begin() + static_cast<std::ptrdiff_t>(end));
    m_at = end;
    if (m_at == m_keys.size()) {
        m_pass = Pass::MergeRuns;
        m_at = 0;
        m_run = kContactsAPart;
        m_merged.resize(m_keys.size());
    }
}

void ContactJoining::MergePart()
{
    // Runs of m_run sorted keys, merged two by two, one pair a part: the
    // last pair of a pass is the whole list, gone through once.
    if (m_run >= m_keys.size()) {
        m_merged = std::vector<Keyed>();
        m_pass = Pass::Join;
        m_at = 0;
        return;
    }
    const auto at = [this](std::size_t i) {
        return static_cast<std::ptrdiff_t>(std::min(i, m_keys.size()));
    };
    std::merge(m_keys.begin() + at(m_at), m_keys.begin() + at(m_at + m_run),
               m_keys.begin() + at(m_at + m_run), m_keys.begin() + at(m_at + 2 * m_run),
               m_merged.begin() + at(m_at));
    m_at += 2 * m_run;
    if (m_at >= m_keys.size()) {
        m_keys.swap(m_merged);
        m_run *= 2;
        m_at = 0;
    }
}

void ContactJoining::JoinPart()
{
    const std::size_t until = std::min(m_keys.size(), m_at + kContactsAPart);
    while (m_at < until) {
        std::size_t end = m_at + 1;
        while (end < m_keys.size() && (m_keys[end] >> 32) == (m_keys[m_at] >> 32))
            ++end;
        if (end - m_at > 1)
            JoinGroup(m_keys.data() + m_at, end - m_at);
        m_at = end;
    }
    if (m_at == m_keys.size()) {
        m_keys = std::vector<Keyed>();
        m_pass = Pass::Compact;
        m_at = 0;
        m_log.placeholders = 0;
        m_log.aa00Placeholders = 0;
        m_log.duplicates = 0;
    }
}

void ContactJoining::JoinGroup(const Keyed* first, std::size_t count)
{
    // Contacts of one key are of one call, band and mode but where two
    // keys are the same by chance: told apart here.
    std::vector<std::uint32_t> group(count);
    for (std::size_t i = 0; i < count; ++i)
        group[i] = static_cast<std::uint32_t>(first[i]);
    const auto kindOf = [this](std::uint32_t index) {
        const Contact& contact = m_log.contacts[index];
        return std::make_tuple(IsMarked(index), m_log.CallOf(contact), contact.Category(),
                               contact.mode);
    };
    std::stable_sort(group.begin(), group.end(),
                     [&kindOf](std::uint32_t a, std::uint32_t b) { return kindOf(a) < kindOf(b); });
    std::vector<std::uint32_t> kind;
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (!kind.empty() && kindOf(kind.front()) != kindOf(group[i])) {
            JoinKind(kind);
            kind.clear();
        }
        kind.push_back(group[i]);
    }
    JoinKind(kind);
}

std::string_view ContactJoining::FileName(std::uint16_t file) const
{
    return file < m_log.files.size() ? std::string_view(m_log.files[file]) : std::string_view();
}

bool ContactJoining::InNamedOrder(const Contact& x, const Contact& y) const
{
    if (FileName(x.file) != FileName(y.file))
        return FileName(x.file) < FileName(y.file);
    return ByPlaceInLogs(x, y);
}

bool ContactJoining::Earlier(std::uint32_t a, std::uint32_t b) const
{
    // In time, and where two started together by what they are, never by
    // where their logs came in the order read.
    const Contact& x = m_log.contacts[a];
    const Contact& y = m_log.contacts[b];
    const std::int64_t startX = x.date == 0 ? -1 : StartOf(x);
    const std::int64_t startY = y.date == 0 ? -1 : StartOf(y);
    if (startX != startY)
        return startX < startY;
    if (HasTime(x) != HasTime(y))
        return !HasTime(x);
    return InNamedOrder(x, y);
}

void ContactJoining::JoinKind(std::vector<std::uint32_t>& kind)
{
    if (kind.size() < 2)
        return;
    std::sort(kind.begin(), kind.end(),
              [this](std::uint32_t a, std::uint32_t b) { return Earlier(a, b); });
    const bool marked = IsMarked(kind.front());
    for (const std::vector<std::uint32_t>& contact : JoinAcrossFiles(CopiesInEachFile(kind))) {
        if (contact.size() < 2)
            continue;
        // A marked duplicate in several copies of a log is one, counted
        // once: nothing of it is shown.
        if (marked) {
            for (std::size_t i = 1; i < contact.size(); ++i)
                m_gone[contact[i]] = true;
        } else {
            Speak(contact);
        }
    }
}

std::vector<std::vector<std::uint32_t>>
ContactJoining::CopiesInEachFile(const std::vector<std::uint32_t>& kind)
{
    // Each joins the earliest of its file within two minutes before it,
    // unless the two name other squares, or are made from other places: a
    // rover worked again across a grid line is two contacts.
    const ContactArray& contacts = m_log.contacts;
    std::vector<std::vector<std::uint32_t>> copies;
    std::vector<std::pair<std::uint16_t, std::size_t>> headOfFile;
    for (const std::uint32_t index : kind) {
        const Contact& contact = contacts[index];
        if (contact.date == 0)
            continue; // undated: nothing to tell a copy by
        // Each the log marks is one: two a minute apart are the contest's
        // third and fourth contact of a station.
        if (IsMarked(index)) {
            copies.push_back({index});
            continue;
        }
        auto head = std::find_if(headOfFile.begin(), headOfFile.end(),
                                 [&contact](const auto& h) { return h.first == contact.file; });
        std::int64_t apart = 0;
        const Contact* first =
            head != headOfFile.end() ? &contacts[copies[head->second].front()] : nullptr;
        if (first && Near(*first, contact, apart) && !FromOtherPlaces(m_log, *first, contact) &&
            !(first->grids > 0 && contact.grids > 0 &&
              SquaresOf(m_log, *first) != SquaresOf(m_log, contact))) {
            copies[head->second].push_back(index);
            ++m_log.relogged;
            continue;
        }
        if (head == headOfFile.end())
            headOfFile.emplace_back(contact.file, copies.size());
        else
            head->second = copies.size();
        copies.push_back({index});
    }
    return copies;
}

std::vector<std::vector<std::uint32_t>>
ContactJoining::JoinAcrossFiles(const std::vector<std::vector<std::uint32_t>>& copies)
{
    // Each file's copy of a contact with those of other files, the nearest
    // in time first, never two of one file in a contact, and every two
    // within two minutes and made from the same place.
    const ContactArray& contacts = m_log.contacts;
    const auto firstOf = [&](std::size_t i) -> const Contact& {
        return contacts[copies[i].front()];
    };
    const std::vector<Pair> pairs = PairsNear(m_log, copies);
    std::vector<std::size_t> joinedTo(copies.size());
    std::iota(joinedTo.begin(), joinedTo.end(), 0);
    std::vector<std::vector<std::size_t>> members(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i)
        members[i] = {i};
    const auto fit = [&](std::size_t a, std::size_t b) {
        for (const std::size_t x : members[a]) {
            for (const std::size_t y : members[b]) {
                std::int64_t apart = 0;
                if (firstOf(x).file == firstOf(y).file || !Near(firstOf(x), firstOf(y), apart) ||
                    FromOtherPlaces(m_log, firstOf(x), firstOf(y)))
                    return false;
            }
        }
        return true;
    };
    for (const Pair& pair : pairs) {
        const std::size_t a = joinedTo[pair.a];
        const std::size_t b = joinedTo[pair.b];
        if (a == b || !fit(a, b))
            continue;
        for (const std::size_t y : members[b]) {
            joinedTo[y] = a;
            members[a].push_back(y);
        }
        members[b].clear();
        if (!IsMarked(copies[pair.a].front()))
            ++m_log.repeated;
    }
    std::vector<std::vector<std::uint32_t>> joined;
    for (const std::vector<std::size_t>& contact : members) {
        if (contact.empty())
            continue;
        joined.emplace_back();
        for (const std::size_t member : contact)
            joined.back().insert(joined.back().end(), copies[member].begin(), copies[member].end());
    }
    return joined;
}

void ContactJoining::Speak(const std::vector<std::uint32_t>& copies)
{
    ContactArray& contacts = m_log.contacts;
    const auto believedMore = [&](std::uint32_t a, std::uint32_t b) {
        const Contact& x = contacts[a];
        const Contact& y = contacts[b];
        if ((x.grids > 0) != (y.grids > 0))
            return x.grids > 0;
        if (x.voice != y.voice)
            return x.voice > y.voice;
        const std::uint8_t lengthX = x.grids > 0 ? m_log.GridsOf(x)->length : 0;
        const std::uint8_t lengthY = y.grids > 0 ? m_log.GridsOf(y)->length : 0;
        if (lengthX != lengthY)
            return lengthX > lengthY;
        return InNamedOrder(x, y);
    };
    std::vector<std::uint32_t> ranked = copies;
    std::sort(ranked.begin(), ranked.end(), believedMore);
    const std::uint32_t speaker = ranked.front();
    Contact joined = contacts[speaker];
    for (const std::uint32_t copy : ranked) {
        const Contact& contact = contacts[copy];
        joined.confirmedBy |= contact.confirmedBy;
        if (joined.ownGrid == kNoGrid)
            joined.ownGrid = contact.ownGrid;
        if (joined.grids == 0 && joined.placeholder == 0)
            joined.placeholder = contact.placeholder;
    }

    // The copies that name other squares than the one that speaks.
    const std::vector<std::string_view> squares = SquaresOf(m_log, joined);
    for (const std::uint32_t copy : ranked) {
        const Contact& contact = contacts[copy];
        m_log.copies.push_back(contact);
        if (copy == speaker || contact.grids == 0 || SquaresOf(m_log, contact) == squares)
            continue;
        ContactLog::OtherCopy other;
        other.file = joined.file;
        other.line = joined.line;
        other.copyFile = contact.file;
        other.copyLine = contact.line;
        other.grid = *m_log.GridsOf(contact);
        m_log.otherCopies.push_back(other);
    }
    contacts[speaker] = joined;
    for (const std::uint32_t copy : copies) {
        if (copy != speaker)
            m_gone[copy] = true;
    }
}

void ContactJoining::CompactPart()
{
    ContactArray& contacts = m_log.contacts;
    const std::size_t end = std::min(contacts.size(), m_at + kContactsAPart);
    for (; m_at < end; ++m_at) {
        if (m_gone[m_at])
            continue;
        if (IsMarked(m_at)) {
            ++m_log.duplicates;
            continue;
        }
        const Contact& contact = contacts[m_at];
        m_log.placeholders += contact.placeholder == Contact::kJj00 ? 1 : 0;
        m_log.aa00Placeholders += contact.placeholder == Contact::kAa00 ? 1 : 0;
        contacts[m_kept++] = contact;
    }
    if (m_at < contacts.size())
        return;
    contacts.resize(m_kept);
    m_gone = std::vector<bool>();
    std::sort(m_log.copies.begin(), m_log.copies.end(), ByPlaceInLogs);
    // By the contact each is of, then by its log's name: never by the
    // order the logs were read in.
    std::sort(m_log.otherCopies.begin(), m_log.otherCopies.end(),
              [this](const ContactLog::OtherCopy& a, const ContactLog::OtherCopy& b) {
                  return std::make_tuple(a.file, a.line, FileName(a.copyFile), a.copyLine) <
                         std::make_tuple(b.file, b.line, FileName(b.copyFile), b.copyLine);
              });
    m_pass = Pass::Done;
}

} // namespace quorlan
