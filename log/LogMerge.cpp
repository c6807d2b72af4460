/*
 * Puts several logs into one, and adds further contacts to a log that is already there. A log's
 * contacts point by index or offset into its own tables of files, locators, calls and modes, so
 * the tables are appended and the contacts' numbers shifted, or for modes translated, to match.
 * Append does this for one log at a time: AppendedLogs folds the later logs into the first with
 * it, and ContinuedLog uses it for more contacts of a file already listed. MergedLogs hands the
 * appended log to ContactJoining and steps that to its end.
 */
#include <string_view>
#include <unordered_map>

#include "log/ContactJoining.h"
#include "log/ContactLog.h"

namespace quorlan {
namespace {

// Appends `log` to `merged`, its files after those there.
void Append(ContactLog& merged, ContactLog&& log)
{
    // Taken before the tables below grow: with 100 locators already in `merged`, a firstGrid of 5
    // in `log` becomes 105.
    const auto fileOffset = static_cast<std::uint16_t>(merged.files.size());
    const auto gridOffset = static_cast<std::uint32_t>(merged.grids.size());
    const auto callOffset = static_cast<std::uint32_t>(merged.calls.size());
    // Each mode found by its text: a log may hold thousands.
    std::unordered_map<std::string_view, std::uint16_t> known;
    for (std::size_t i = 1; i < merged.modes.size(); ++i)
        known.emplace(merged.modes[i], static_cast<std::uint16_t>(i));
    // Maps the mode numbers of `log` to those of `merged`: where `merged` has FT8 as 1 and CW as
    // 2, and `log` has CW as 1 and SSB as 2, this ends as 0, 2, 3. Number 0 stays 0, and so does a
    // new mode once 65536 entries use up what 16 bits can number.
    std::vector<std::uint16_t> modes(log.modes.size(), 0);
    for (std::size_t i = 1; i < log.modes.size(); ++i) {
        const auto found = known.find(log.modes[i]);
        if (found != known.end()) {
            modes[i] = found->second;
        } else if (merged.modes.size() <= 0xFFFF) {
            modes[i] = static_cast<std::uint16_t>(merged.modes.size());
            merged.modes.push_back(log.modes[i]);
            known.emplace(merged.modes.back(), modes[i]);
        }
    }
    merged.grids.insert(merged.grids.end(), log.grids.begin(), log.grids.end());
    merged.calls += log.calls;
    const auto moved = [&](Contact contact) {
        contact.file = static_cast<std::uint16_t>(contact.file + fileOffset);
        contact.firstGrid += gridOffset;
        // kNoGrid marks a contact without an own locator; shifted, it would pass for an index.
        if (contact.ownGrid != kNoGrid)
            contact.ownGrid += gridOffset;
        contact.callAt += callOffset;
        contact.mode = modes[contact.mode];
        return contact;
    };
    merged.contacts.reserve(merged.contacts.size() + log.contacts.size());
    for (const Contact& contact : log.contacts)
        merged.contacts.push_back(moved(contact));
    for (const Contact& copy : log.copies)
        merged.copies.push_back(moved(copy));
    for (const Contact& duplicate : log.markedDuplicates)
        merged.markedDuplicates.push_back(moved(duplicate));
    // Only a log of one file can say whose problem it is; the problems of several files are kept
    // as they stand.
    for (const std::string& problem : log.problems) {
        merged.problems.push_back(log.files.size() == 1 ? log.files[0] + ": " + problem : problem);
    }
    merged.files.insert(merged.files.end(), log.files.begin(), log.files.end());
    merged.fileFacts.insert(merged.fileFacts.end(), log.fileFacts.begin(), log.fileFacts.end());
    merged.duplicates += log.duplicates;
    merged.placeholders += log.placeholders;
    merged.aa00Placeholders += log.aa00Placeholders;
    for (ContactLog::MisspeltHeader& misspelt : log.misspeltHeaders) {
        if (misspelt.file.empty() && log.files.size() == 1)
            misspelt.file = log.files[0];
        merged.misspeltHeaders.push_back(std::move(misspelt));
    }
    // The first log that has an own locator gives it; later ones do not replace it.
    if (merged.own.length == 0)
        merged.own = log.own;
    if (merged.format == LogFormat::Unknown)
        merged.format = log.format;
}

} // namespace

// Needs at least one log. Names go to logs by position, and only to those that list no files yet;
// a missing name counts as empty.
ContactLog AppendedLogs(std::vector<ContactLog> logs, std::vector<std::string> names)
{
    names.resize(logs.size());
    for (std::size_t i = 0; i < logs.size(); ++i) {
        if (logs[i].files.empty())
            logs[i].files = {names[i]};
        if (logs[i].fileFacts.empty())
            logs[i].fileFacts = {{logs[i].format, logs[i].station}};
    }
    // A single log returns before its problems are given a file name, as there is no other file to
    // confuse it with.
    if (logs.size() == 1)
        return std::move(logs[0]);
    // The first as it is (it may be a large log shown, copied once
    // already), its problems and headers said of its file; the others after
    // it.
    ContactLog merged = std::move(logs[0]);
    if (merged.files.size() == 1) {
        for (std::string& problem : merged.problems)
            problem.insert(0, merged.files[0] + ": ");
        for (ContactLog::MisspeltHeader& misspelt : merged.misspeltHeaders) {
            if (misspelt.file.empty())
                misspelt.file = merged.files[0];
        }
    }
    for (std::size_t i = 1; i < logs.size(); ++i)
        Append(merged, std::move(logs[i]));
    return merged;
}

ContactLog ContinuedLog(ContactLog shown, ContactLog more, std::uint16_t file,
                        std::uint64_t linesBefore)
{
    if (file >= shown.files.size())
        return shown;
    // Lends `more` the file's name, so that Append puts it before the problems; this second entry
    // for the file is dropped again at the end.
    more.files = {shown.files[file]};
    more.fileFacts = {file < shown.fileFacts.size()
                          ? shown.fileFacts[file]
                          : ContactLog::FileFacts{more.format, more.station}};
    for (Contact& contact : more.contacts)
        contact.line += linesBefore;
    for (Contact& duplicate : more.markedDuplicates)
        duplicate.line += linesBefore;
    // Sizes from before Append, which tell the added contacts from those already there.
    const std::size_t before = shown.contacts.size();
    const std::size_t duplicatesBefore = shown.markedDuplicates.size();
    Append(shown, std::move(more));
    // The file's, as if it had been read whole.
    for (std::size_t i = before; i < shown.contacts.size(); ++i)
        shown.contacts[i].file = file;
    for (std::size_t i = duplicatesBefore; i < shown.markedDuplicates.size(); ++i)
        shown.markedDuplicates[i].file = file;
    shown.files.pop_back();
    shown.fileFacts.pop_back();
    return shown;
}

ContactLog MergedLogs(std::vector<ContactLog> logs, std::vector<std::string> names)
{
    ContactJoining joining(AppendedLogs(std::move(logs), std::move(names)));
    // Step returns true once the joining is done, and only then is Finish called.
    while (!joining.Step()) {
    }
    return joining.Finish();
}

} // namespace quorlan
