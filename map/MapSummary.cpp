#include "map/MapSummary.h"

#include <cmath>

#include "text/Counts.h"
#include "text/TextEncoding.h"

namespace quorlan {
namespace {

std::string KmText(double km)
{
    return GroupedCount(static_cast<std::uint64_t>(std::lround(km)));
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
        if (log.placeholders > 0 && chosen.category == kNoBand && !chosen.confirmedOnly) {
            text += " (" + GroupedCount(log.placeholders) +
                    " of them QRZ's JJ00aa for a place unknown)";
        }
    }
    if (log.duplicates > 0) {
        text += "; " + CountOf(log.duplicates, "duplicate the contest log marks is left out",
                               "duplicates the contest log marks are left out");
    }
    if (log.repeated > 0) {
        text += "; " + CountOf(log.repeated, "contact in more than one log counts once",
                               "contacts in more than one log count once");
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

std::string LogSummary(const LogTally& logs, std::string_view home)
{
    const GridTally& tally = logs.Content()->tally;
    const ContactLog& log = logs.Log();
    std::string summary;
    if (log.files.size() > 1)
        summary = GroupedCount(log.files.size()) + " logs: ";
    summary += CountOf(logs.Contacts(), "contact", "contacts") + ", " +
               CountOf(tally.distinctSquares, "distinct square", "distinct squares") + " in " +
               CountOf(tally.fields, "field", "fields");
    summary += WhatLogsLeaveOut(logs);
    const FarthestContact& farthest = logs.Farthest();
    if (farthest.found) {
        summary += "; farthest " + BytesAsUtf8(log.CallOf(log.contacts[farthest.contact])) + " " +
                   std::string(farthest.to.View()) + ", " + KmText(farthest.km) + " km";
        if (farthest.from.View() != home)
            summary += " from " + std::string(farthest.from.View());
    }
    if (logs.StartsChosen() > 1)
        summary += "; made from " + GroupedCount(logs.StartsChosen()) + " locators";
    return summary;
}

std::string SkippedLinesText(const GridTally& tally)
{
    std::string text =
        "These lines of the Result area are not locators and are left out of the map:\n";
    for (const SkippedLine& line : tally.firstSkipped)
        text += "\nLine " + std::to_string(line.number) + ": \"" + BytesAsUtf8(line.text) + "\"";
    if (tally.skipped > tally.firstSkipped.size())
        text += "\nand " + GroupedCount(tally.skipped - tally.firstSkipped.size()) + " more";
    return text;
}

std::string LogNames(const LogTally& logs)
{
    const std::vector<std::string>& files = logs.Log().files;
    if (files.size() == 1)
        return files[0];
    return GroupedCount(files.size()) + " logs";
}

} // namespace quorlan
