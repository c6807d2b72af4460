#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "log/ContactLog.h"
#include "text/Ascii.h"

namespace quorlan {
namespace {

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

// When a contact started, in minutes, where its log says; -1 where it says
// no date. A contact with a date but no time stands for its whole day.
std::int64_t StartOf(const Contact& contact)
{
    if (contact.date == 0)
        return -1;
    const std::int64_t day = DaysOf(contact.date) * 1440;
    if (contact.time == Contact::kNoTime)
        return day;
    return day + std::int64_t{contact.time / 100} * 60 + contact.time % 100;
}

// Appends `log` to `merged`, its files after those there.
void Append(ContactLog& merged, ContactLog&& log)
{
    const auto fileOffset = static_cast<std::uint16_t>(merged.files.size());
    const auto gridOffset = static_cast<std::uint32_t>(merged.grids.size());
    const auto callOffset = static_cast<std::uint32_t>(merged.calls.size());
    std::vector<std::uint16_t> modes(log.modes.size(), 0);
    for (std::size_t i = 1; i < log.modes.size(); ++i) {
        const auto known = std::find(merged.modes.begin() + 1, merged.modes.end(), log.modes[i]);
        modes[i] = static_cast<std::uint16_t>(known - merged.modes.begin());
        if (known == merged.modes.end())
            merged.modes.push_back(log.modes[i]);
    }
    merged.grids.insert(merged.grids.end(), log.grids.begin(), log.grids.end());
    merged.calls += log.calls;
    merged.contacts.reserve(merged.contacts.size() + log.contacts.size());
    for (Contact contact : log.contacts) {
        contact.file = static_cast<std::uint16_t>(contact.file + fileOffset);
        contact.firstGrid += gridOffset;
        if (contact.ownGrid != kNoGrid)
            contact.ownGrid += gridOffset;
        contact.callAt += callOffset;
        contact.mode = modes[contact.mode];
        merged.contacts.push_back(contact);
    }
    for (const std::string& problem : log.problems) {
        merged.problems.push_back(log.files.size() == 1 ? log.files[0] + ": " + problem : problem);
    }
    merged.files.insert(merged.files.end(), log.files.begin(), log.files.end());
    merged.duplicates += log.duplicates;
    merged.placeholders += log.placeholders;
    merged.aa00Placeholders += log.aa00Placeholders;
    for (ContactLog::MisspeltHeader& misspelt : log.misspeltHeaders) {
        if (misspelt.file.empty() && log.files.size() == 1)
            misspelt.file = log.files[0];
        merged.misspeltHeaders.push_back(std::move(misspelt));
    }
    merged.repeated += log.repeated;
    if (merged.own.length == 0)
        merged.own = log.own;
    if (merged.format == LogFormat::Unknown)
        merged.format = log.format;
}

// Counts each contact that two logs hold once: merges the later ones into
// the first and leaves them out.
void CountRepeatedOnce(ContactLog& log)
{
    std::vector<std::uint32_t> order(log.contacts.size());
    std::iota(order.begin(), order.end(), 0);
    const auto category = [](const Contact& c) { return c.satellite ? kSatellite : c.band; };
    const auto sameKind = [&](const Contact& a, const Contact& b) {
        return category(a) == category(b) && a.mode == b.mode &&
               EqualsIgnoringCase(log.CallOf(a), log.CallOf(b));
    };
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t x, std::uint32_t y) {
        const Contact& a = log.contacts[x];
        const Contact& b = log.contacts[y];
        const std::string_view callA = log.CallOf(a);
        const std::string_view callB = log.CallOf(b);
        if (callA != callB)
            return callA < callB;
        if (category(a) != category(b))
            return category(a) < category(b);
        if (a.mode != b.mode)
            return a.mode < b.mode;
        return StartOf(a) < StartOf(b);
    });
    std::vector<bool> repeated(log.contacts.size(), false);
    std::size_t kept = order.size();
    for (const std::uint32_t index : order) {
        Contact& contact = log.contacts[index];
        if (kept < order.size()) {
            Contact& first = log.contacts[kept];
            const std::int64_t from = StartOf(first);
            const std::int64_t start = StartOf(contact);
            const bool bothTimed =
                first.time != Contact::kNoTime && contact.time != Contact::kNoTime;
            const bool sameStart = from >= 0 && start >= 0 &&
                                   (bothTimed ? std::llabs(start - from) <= 2
                                              : first.time == contact.time && start == from);
            if (sameKind(first, contact) && first.file != contact.file && sameStart) {
                first.confirmedBy |= contact.confirmedBy;
                if (first.grids == 0) {
                    first.firstGrid = contact.firstGrid;
                    first.grids = contact.grids;
                }
                if (first.ownGrid == kNoGrid)
                    first.ownGrid = contact.ownGrid;
                repeated[index] = true;
                ++log.repeated;
                continue;
            }
        }
        kept = index;
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < log.contacts.size(); ++i) {
        if (!repeated[i])
            log.contacts[out++] = log.contacts[i];
    }
    log.contacts.resize(out);
}

} // namespace

ContactLog MergedLogs(std::vector<ContactLog> logs, std::vector<std::string> names)
{
    names.resize(logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (logs[i].files.empty())
            logs[i].files = {names[i]};
    }
    if (logs.size() == 1)
        return std::move(logs[0]);
    ContactLog merged;
    for (ContactLog& log : logs)
        Append(merged, std::move(log));
    CountRepeatedOnce(merged);
    return merged;
}

} // namespace quorlan
