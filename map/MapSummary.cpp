/*
 * Turns counts already made into the sentences the map window shows: a GridTally gives the summary
 * of a list, a LogTally that of logs. LogSummary() starts with contacts and squares and then
 * appends clauses, each bringing its own "; " in front, so any of them may be missing. The helpers
 * that find nothing to say return an empty string, and their callers append it unchecked. Progress
 * towards an award is worded by ProgressText() alone, which AwardText() calls before adding what
 * earned no credit. Nothing here changes the tallies.
 */
#include "map/MapSummary.h"

#include <algorithm>
#include <cmath>

#include "text/Counts.h"
#include "text/TextEncoding.h"

namespace quorlan {
namespace {

std::string KmText(double km)
{
    // Halves round away from zero, so 1234.5 km becomes 1235. The distance must not be negative,
    // as the cast to unsigned would wrap it round to a huge number.
    return GroupedCount(static_cast<std::uint64_t>(std::lround(km)));
}

// The loggers' placeholders for a place unknown, among the contacts
// without a locator: " (379 of them QRZ's JJ00aa and 6 AA00 for a place
// unknown)".
std::string Placeholders(const ContactLog& log)
{
    std::vector<std::string> kinds;
    if (log.placeholders > 0)
        kinds.push_back(GroupedCount(log.placeholders) + " of them QRZ's JJ00aa");
    // "of them" is said once, by whichever kind comes first: "379 of them QRZ's JJ00aa" is
    // followed by "6 AA00", but alone the latter reads "6 of them AA00".
    if (log.aa00Placeholders > 0)
        kinds.push_back(GroupedCount(log.aa00Placeholders) + (kinds.empty() ? " of them" : "") +
                        " AA00");
    if (kinds.empty())
        return std::string();
    return " (" + WordsListed(kinds) + " for a place unknown)";
}

// The areas the logs were worked from, where there are more than one and
// an award of theirs counts one: "worked from 2 areas more than 200 km
// apart: counted from around FN31, 812 contacts; 40 contacts from around
// DM79 not counted for VUCC".
std::string AreasText(const LogTally& logs)
{
    const std::vector<WorkArea>& areas = logs.Areas();
    std::vector<std::string> awards;
    for (const AwardProgress& progress : logs.Progress()) {
        // An award's name may come up in several entries of the progress, one for each category;
        // it is listed once, in the order first met.
        const std::string name(progress.award->name);
        if (progress.award->within200Km &&
            std::find(awards.begin(), awards.end(), name) == awards.end())
            awards.push_back(name);
    }
    // With a single area nothing is left out, and without an award bound to 200 km the areas make
    // no difference to any count.
    if (areas.size() < 2 || awards.empty())
        return std::string();
    const auto around = [](const WorkArea& area) {
        // The first four characters of a locator are its square: FN31pr is named as FN31.
        return "around " + std::string(area.around.View().substr(0, 4));
    };
    const WorkArea& counted = areas[logs.CountedArea()];
    std::string text = "; worked from " + GroupedCount(areas.size()) +
                       " areas more than 200 km apart: counted from " + around(counted) + ", " +
                       CountOf(counted.contacts, "contact", "contacts") + "; ";
    // A rover's log may have been worked from thousands of areas: the few
    // with most contacts are named, the rest summed up.
    constexpr std::size_t kAreasNamed = 3;
    std::string others;
    std::size_t named = 0;
    std::size_t restAreas = 0;
    std::uint64_t restContacts = 0;
    // The first three areas other than the counted one are named, in the order of Areas(); they
    // are those with most contacts only as long as Areas() puts these first. Of six areas, one is
    // counted, three are named and two are summed up.
    for (std::size_t area = 0; area < areas.size(); ++area) {
        if (area == logs.CountedArea())
            continue;
        if (named == kAreasNamed) {
            ++restAreas;
            restContacts += areas[area].contacts;
            continue;
        }
        // Only the first area says "contacts"; those after it give the bare number: "40 contacts
        // from around DM79 and 12 from around EM10".
        others += others.empty() ? CountOf(areas[area].contacts, "contact", "contacts")
                                 : " and " + GroupedCount(areas[area].contacts);
        others += " from " + around(areas[area]);
        ++named;
    }
    if (restAreas > 0)
        others += " and " + GroupedCount(restContacts) + " from " +
                  CountOf(restAreas, "area", "areas") + " more";
    return text + others + " not counted for " + WordsListed(awards);
}

// The award's progress, and the contacts that earn it nothing.
std::string AwardText(const LogTally& logs, const Award& award)
{
    const std::vector<AwardProgress>& all = logs.Progress();
    // The award is matched by its address, not its name: `award` must be the very object the
    // progress points to, as a copy of it would find nothing and leave the clause out.
    const auto progress = std::find_if(
        all.begin(), all.end(), [&award](const AwardProgress& p) { return p.award == &award; });
    if (progress == all.end())
        return std::string();
    std::string text = "; " + ProgressText(*progress);
    if (progress->NotCounted() > 0) {
        text += "; " +
                CountOf(progress->NotCounted(), "contact does not count", "contacts do not count") +
                " for " + award.Title() + ":";
        const char* separator = " ";
        // The index is itself the NoCredit value, so the array has to keep the order of that
        // enumeration. Entry 0 is never listed.
        for (std::size_t cause = 1; cause < progress->notCounted.size(); ++cause) {
            if (progress->notCounted[cause] == 0)
                continue;
            text += separator + GroupedCount(progress->notCounted[cause]) + " " +
                    NoCreditText(static_cast<NoCredit>(cause), award.fromDate);
            // A space follows the colon before the first cause, a comma parts the later ones;
            // causes without contacts leave no stray separator.
            separator = ", ";
        }
    }
    // Told apart from the causes above, and also where no contact was refused credit.
    if (progress->unaccepted > 0) {
        text += "; " + CountOf(progress->unaccepted, "contact is", "contacts are") +
                " confirmed only by a source " + award.Title() + " does not accept (eQSL)";
    }
    return text;
}

// What the logs' contacts lack, or count once: for the summary, each after
// "; ".
std::string WhatLogsLeaveOut(const LogTally& logs)
{
    const ContactLog& log = logs.Log();
    std::string text;
    if (logs.WithoutLocator() > 0) {
        text += "; " + CountOf(logs.WithoutLocator(), "contact has no locator",
                               "contacts have no locator");
        // The placeholders are counted for the whole log, and are "of them"
        // only where those without a locator are the whole log's too.
        const LogChoice chosen = logs.Chosen();
        if (chosen.category == kNoBand && chosen.confirmedBy == 0)
            text += Placeholders(log);
    }
    // This and the counts below come from the log as a whole, so they stay the same whichever band
    // or confirmation is chosen.
    if (log.duplicates > 0) {
        text += "; " + CountOf(log.duplicates, "duplicate the contest log marks is left out",
                               "duplicates the contest log marks are left out");
    }
    if (log.repeated > 0) {
        text += "; " + CountOf(log.repeated, "contact in more than one log counts once",
                               "contacts in more than one log count once");
    }
    if (log.relogged > 0) {
        text += "; " + CountOf(log.relogged, "contact logged again within two minutes counts once",
                               "contacts logged again within two minutes count once");
    }
    if (const std::uint64_t disagreeing = log.Disagreeing(); disagreeing > 0) {
        const std::size_t logsOf = log.DisagreeingLogs();
        text += "; " + CountOf(disagreeing, "contact names", "contacts name") +
                " different squares in " + (logsOf == 1 ? "one log" : NumberWord(logsOf) + " logs");
    }
    return text;
}

} // namespace

std::string ListSummary(const GridTally& tally)
{
    std::string summary = CountOf(tally.locators, "locator", "locators") + ", " +
                          CountOf(tally.distinctSquares, "distinct square", "distinct squares") +
                          " in " + CountOf(tally.fields, "field", "fields");
    if (tally.skipped > 0) {
        summary += "; " + CountOf(tally.skipped, "line is not a locator and is skipped",
                                  "lines are not locators and are skipped");
    }
    return summary;
}

std::string PointerText(std::uint32_t square, std::uint64_t count, bool contacts,
                        std::string_view subsquare)
{
    std::string text = SquareLocator(square);
    // An empty square shows its name alone, without ": 0 contacts".
    if (count > 0)
        text += ": " + (contacts ? CountOf(count, "contact", "contacts")
                                 : CountOf(count, "locator", "locators"));
    if (!subsquare.empty())
        text += " (" + std::string(subsquare) + ")";
    return text;
}

std::string LogSummary(const LogTally& logs, std::string_view home, const Award* award)
{
    // Content() must be set by now. The tally gives the squares and fields on the map, while the
    // log gives files, calls and contacts; as the contacts themselves are read below, a summary
    // wanted while the log is handed over has to be made beforehand.
    const GridTally& tally = logs.Content()->tally;
    const ContactLog& log = logs.Log();
    std::string summary;
    if (log.files.size() > 1) {
        // Where they are of several stations, which.
        std::vector<std::string> stations = log.Stations();
        // Converted in place, by reference, before WordsListed() joins them. A single station is
        // not named: the text is then just "3 logs: ".
        for (std::string& station : stations)
            station = BytesAsUtf8(station);
        summary = GroupedCount(log.files.size()) + " logs" +
                  (stations.size() > 1 ? " of " + WordsListed(stations) : std::string()) + ": ";
    }
    summary += CountOf(logs.Contacts(), "contact", "contacts") + ", " +
               CountOf(tally.distinctSquares, "distinct square", "distinct squares") + " in " +
               CountOf(tally.fields, "field", "fields");
    summary += WhatLogsLeaveOut(logs);
    for (const ContactLog::MisspeltHeader& misspelt : log.misspeltHeaders) {
        // The file is named only where there are several logs to tell apart, and the header is
        // then set off by commas.
        const std::string header = "\"" + BytesAsUtf8(misspelt.header) + "\"";
        summary += "; the EDI header " +
                   (log.files.size() > 1 ? "of " + misspelt.file + ", " + header + "," : header) +
                   " is misspelt: read as [REG1TEST;1]";
    }
    const FarthestContact& farthest = logs.Farthest();
    if (farthest.found) {
        // `contact` is an index into the log's contacts and is read only once `found` says there
        // is one.
        summary += "; farthest " + BytesAsUtf8(log.CallOf(log.contacts[farthest.contact])) + " " +
                   std::string(farthest.to.View()) + ", " + KmText(farthest.km) + " km";
        // The texts are compared as they stand: a home of FN31 differs from a start at FN31pr, so
        // "from FN31pr" is added. With an empty home the start is always told.
        if (farthest.from.View() != home)
            summary += " from " + std::string(farthest.from.View());
    }
    if (logs.StartsChosen() > 1)
        summary += "; made from " + GroupedCount(logs.StartsChosen()) + " locators";
    summary += AreasText(logs);
    if (award)
        summary += AwardText(logs, *award);
    return summary;
}

std::string ProgressText(const AwardProgress& progress)
{
    const Award& award = *progress.award;
    // 0 means that no step is left, which is tested for awards that name their squares.
    const std::uint32_t next = award.NextStep(progress.confirmed);
    if (award.namesSquares) {
        const std::string all = GroupedCount(AwardSquareCount());
        if (next == 0)
            return award.Title() + ": all " + all + " confirmed";
        return award.Title() + ": " + GroupedCount(progress.confirmed) + " of " + all +
               " confirmed, " + GroupedCount(progress.worked) + " worked, " +
               GroupedCount(progress.neverWorked) + " never worked";
    }
    // The difference relies on NextStep() giving a step above what is confirmed: with 118
    // confirmed and 125 next, 7 are to go.
    return award.Title() + ": " + GroupedCount(progress.confirmed) + " confirmed, next " +
           GroupedCount(next) + ": " + GroupedCount(next - progress.confirmed) + " to go (" +
           GroupedCount(progress.worked) + " worked)";
}

std::string SkippedLinesText(const GridTally& tally)
{
    std::string text =
        "These lines of the Result area are not locators and are left out of the map:\n";
    // The line number is written without grouping, as 1204 and not 1,204, unlike the counts.
    for (const SkippedLine& line : tally.firstSkipped)
        text += "\nLine " + std::to_string(line.number) + ": \"" + BytesAsUtf8(line.text) + "\"";
    // `firstSkipped` holds only the first of the lines and `skipped` counts them all: 30 skipped
    // with 20 kept ends in "and 10 more". The test also keeps the unsigned difference from
    // wrapping.
    if (tally.skipped > tally.firstSkipped.size())
        text += "\nand " + GroupedCount(tally.skipped - tally.firstSkipped.size()) + " more";
    return text;
}

std::string LogNames(const LogTally& logs)
{
    const std::vector<std::string>& files = logs.Log().files;
    // Only a single log is called by its file's name; any other number, none included, is given as
    // a count.
    if (files.size() == 1)
        return files[0];
    return GroupedCount(files.size()) + " logs";
}

} // namespace quorlan
