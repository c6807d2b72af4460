// Checks what becomes of a file's bytes before the rows read it against the
// plain reference implementation, on any input: a UTF-16 file made text in
// place, and the count of what the Source area will hold, fed in pieces as
// the file is read.
//
// The input's first byte chooses the check and, for the count, the sizes of
// the pieces (with the next four bytes); the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "extract/SourceCount.h"
#include "support/ReferenceRules.h"
#include "text/TextEncoding.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckUtf16(const std::string& units, bool bigEndian)
{
    std::string bytes = (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + units;
    Check(quorlan::EncodingOf(bytes) != quorlan::TextEncoding::Bytes);
    std::size_t replaced = 0;
    quorlan::Utf16ToBytesInPlace(bytes, quorlan::EncodingOf(bytes), &replaced);
    std::size_t expectedReplaced = 0;
    Check(bytes == reference::FromUtf16(units, bigEndian, expectedReplaced));
    Check(replaced == expectedReplaced);
}

void CheckCount(const std::string& file, bool rulers, const std::uint8_t* sizes)
{
    quorlan::SourceCount count(rulers);
    std::size_t read = 0;
    for (int piece = 0; read < file.size(); ++piece) {
        read = std::min(file.size(), read + 1 + sizes[piece % 4]);
        count.Feed(std::string_view(file).substr(0, read), false);
    }
    count.Feed(file, true);
    const reference::Shown shown =
        reference::ShownInSource(file, rulers, quorlan::kShortenedMarkCharsAtMost);
    Check(count.Chars() == shown.chars);
    Check(count.Lines() == shown.lines);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 5)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 5, size - 5);
    switch (data[0] % 4) {
    case 0:
    case 1:
        CheckUtf16(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                   data[0] % 4 == 1);
        break;
    default:
        CheckCount(rest, data[0] % 4 == 3, data + 1);
    }
    return 0;
}
