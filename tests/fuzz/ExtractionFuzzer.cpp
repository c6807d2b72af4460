// Checks the line model, upper-casing, the number rule, cutting and the scans
// of both rows against the plain reference implementation, on any input.
//
// The input's first byte chooses the locator length; the bytes after it, up
// to the first NUL (at most 24), are the start column's text; the rest is
// the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "extract/Locator.h"
#include "extract/Scan.h"
#include "support/ReferenceRules.h"
#include "text/Ascii.h"
#include "text/LineModel.h"
#include "text/Numbers.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const std::int32_t kLengths[] = {4, 6, 4, 6, 0, 5, 3, 7, -1, 2147483647};
    const std::int32_t length = kLengths[data[0] % 10];
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t headerEnd =
        std::min(input.find('\0'), std::min<std::size_t>(24, input.size()));
    const std::string header = input.substr(0, headerEnd);
    const std::string file = input.substr(std::min(input.size(), headerEnd + 1));

    const std::int32_t start = quorlan::ParseNumber(header);
    Check(start == reference::Number(header));

    const std::vector<std::string> expectedLines = reference::Lines(file);
    std::string upperFile = file;
    quorlan::UpperCaseInPlace(upperFile);
    quorlan::LineCursor cursor(upperFile);
    std::size_t index = 0;
    for (std::string_view line; cursor.Next(line); ++index) {
        Check(index < expectedLines.size());
        const std::string upper = reference::Upper(expectedLines[index]);
        Check(line == upper);

        std::vector<std::string> hits;
        quorlan::ScanFree(line, length, [&hits](std::string_view hit) { hits.emplace_back(hit); });
        Check(hits == reference::FreeHits(upper, length));

        const std::string_view fixed = quorlan::FixedColumnHit(line, start, length);
        const std::vector<std::string> expectedFixed = reference::FixedHits(upper, start, length);
        Check(fixed.empty() ? expectedFixed.empty()
                            : expectedFixed.size() == 1 && expectedFixed[0] == fixed);

        const std::string_view cut = quorlan::CutCandidate(line, start, length);
        Check(cut == reference::Cut(upper, start, length));
        Check(quorlan::IsLocatorText(cut) == reference::IsLocator(std::string(cut)));
    }
    Check(index == expectedLines.size());
    return 0;
}
