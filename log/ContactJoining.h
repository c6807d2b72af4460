// The copies of each contact in a log, or in several logs of one station
// read together, joined into one contact, a part at a time so that a large
// log never holds the window for long.
//
// Copies are of one contact when their calls, bands (or satellite) and
// modes agree, their starts lie within two minutes and they are not made
// from places in other squares (a rover working a station again across a
// grid line). A file's own copies join first (a program that logs a
// contact again a minute later), each to the earliest of them, unless the
// two name other squares (a rover worked on each side of a line); then
// each copy is joined with the nearest in time of every other file, those
// naming the same squares first, never two of one file in a contact. The copy whose locator is most
// believed speaks for the contact (Contact::Voice; a copy with a locator before one without, a
// longer locator before a shorter one, then the file's name and the line, so that the order the
// logs are read in never matters); it is confirmed by what confirms any of its copies. Every copy
// is kept (ContactLog::copies): a log joined again with another is joined from its copies as they
// were read.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "log/ContactLog.h"

namespace quorlan {

class ContactJoining
{
public:
    // `log`: contacts one after another (log/ContactLog.h, AppendedLogs),
    // some of them copies of others.
    explicit ContactJoining(ContactLog log);

    // Joins a part more; true once all are joined.
    bool Step();
    // The log joined, once Step() said so.
    ContactLog Finish();

    // The most contacts a part goes through in each of its passes.
    static constexpr std::size_t kContactsAPart = std::size_t{1} << 16;

private:
    // A contact by its kind: a hash of its call, band and mode in the high
    // half, the contact's place in the low half (eight bytes a contact,
    // sorted as a number).
    using Keyed = std::uint64_t;
    enum class Pass
    {
        Restore,
        Keys,
        SortRuns,
        MergeRuns,
        Join,
        Compact,
        Done
    };

    void RestorePart();
    void KeyPart();
    void SortPart();
    void MergePart();
    void JoinPart();
    void CompactPart();
    // Joins the copies among `count` contacts of one key from `first` on.
    void JoinGroup(const Keyed* first, std::size_t count);
    // Joins the copies among contacts of one call, band and mode.
    void JoinKind(std::vector<std::uint32_t>& kind);
    // Each file's copies of one contact, in the order Earlier() gives, and
    // those of several files as one.
    std::vector<std::vector<std::uint32_t>>
    CopiesInEachFile(const std::vector<std::uint32_t>& kind);
    std::vector<std::vector<std::uint32_t>>
    JoinAcrossFiles(const std::vector<std::vector<std::uint32_t>>& copies);
    // The copy that speaks for the others, and what they all say.
    bool Earlier(std::uint32_t a, std::uint32_t b) const;
    // By their logs' names, then by where they are in them.
    bool InNamedOrder(const Contact& x, const Contact& y) const;
    std::string_view FileName(std::uint16_t file) const;
    void Speak(const std::vector<std::uint32_t>& copies);

    ContactLog m_log;
    Pass m_pass = Pass::Restore;
    std::size_t m_at = 0;
    std::size_t m_kept = 0;
    std::vector<Keyed> m_keys;
    std::vector<Keyed> m_merged;
    std::size_t m_run = 0;
    // Contacts joined into another, left out.
    std::vector<bool> m_gone;
    // Where the marked duplicates begin among the contacts joined.
    std::size_t m_duplicatesFrom = 0;
    bool IsMarked(std::size_t index) const { return index >= m_duplicatesFrom; }
};

} // namespace quorlan
