/*
 * Works out the expected results step by step: Lines splits the bytes, Upper capitalises each
 * line, and FreeHits or FixedHits cuts candidates from it and keeps those that IsLocator accepts.
 * FreeResult and FixedResult run that chain and write one hit to a line. IsLocator knows capitals
 * only, so lines must pass through Upper first. Number, FromUtf16 and ShownInSource stand apart
 * from the chain, and no function keeps state between calls.
 */
#include "support/ReferenceRules.h"

namespace reference {

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string current;
    bool open = false; // a line has started and not ended
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            open = false;
            // CR LF is one line end, but LF CR is two: "a\n\rb" gives "a", "" and "b".
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    // A last line without an end still counts, while a final line end starts no further line:
    // "a\n" gives one line, and empty input gives none.
    if (open)
        lines.push_back(current);
    return lines;
}

std::string Upper(const std::string& line)
{
    const std::string lower = "abcdefghijklmnopqrstuvwxyz";
    const std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string result = line;
    for (char& c : result) {
        const std::size_t at = lower.find(c);
        if (c != '\0' && at != std::string::npos)
            c = upper[at];
    }
    return result;
}

// Reads blanks, one optional sign and then digits up to the first other character: " -12x" gives
// -12, "+-5" gives 0. Values out of range stop at the nearest limit.
std::int32_t Number(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::string(" \t\n\v\f\r").find(text[i]) != std::string::npos &&
           text[i] != '\0')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        digits += text[i++];
    // Leading zeros must go before the digits are counted, or "00000000012" would pass for a
    // number beyond the range instead of 12.
    while (digits.size() > 1 && digits[0] == '0')
        digits.erase(0, 1);
    if (digits.empty())
        return 0;
    // More than ten digits is beyond the range whatever they are.
    if (digits.size() > 10)
        return negative ? INT32_MIN : INT32_MAX;
    // At most ten digits are left, so the value fits a long long and stoll cannot throw;
    // "2147483648" is then held to INT32_MAX.
    const long long value = std::stoll(digits) * (negative ? -1 : 1);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

std::string Cut(const std::string& line, std::int64_t start, std::int64_t length)
{
    if (start < 0 || length < 0 || start >= static_cast<std::int64_t>(line.size()))
        return "";
    // substr shortens a length that runs past the end: "JO62" cut from 2 for 10 gives "62".
    return line.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

bool IsLocator(std::string candidate)
{
    // The padding is valid for the last two places, so one check serves both sizes: "JO62" is
    // tested as "JO62LL".
    if (candidate.size() == 4)
        candidate += "LL";
    if (candidate.size() != 6)
        return false;
    const std::string field = "ABCDEFGHIJKLMNOPQR";
    const std::string digit = "0123456789";
    const std::string subsquare = "ABCDEFGHIJKLMNOPQRSTUVWX";
    const std::string* classes[] = {&field, &field, &digit, &digit, &subsquare, &subsquare};
    for (std::size_t k = 0; k < 6; ++k) {
        if (candidate[k] == '\0' || classes[k]->find(candidate[k]) == std::string::npos)
            return false;
    }
    return true;
}

std::vector<std::string> FreeHits(const std::string& line, std::int32_t length)
{
    std::vector<std::string> hits;
    for (std::size_t j = 0; j < line.size(); ++j) {
        // Each position is tried, so hits may overlap: with length 6, "JO62QM12AB" gives "JO62QM"
        // and "QM12AB". Near the end Cut shortens the candidate, so "IN JO62" still gives "JO62"
        // with length 6.
        if (IsLocator(Cut(line, static_cast<std::int64_t>(j), length)))
            hits.push_back(Cut(line, static_cast<std::int64_t>(j), length));
    }
    return hits;
}

std::vector<std::string> FixedHits(const std::string& line, std::int32_t start, std::int32_t length)
{
    // Unlike the free search, the whole length must fit: start 3 and length 6 find nothing in "IN
    // JO62", as 9 is more than 7. The sum is taken in 64 bits so that a large start cannot
    // overflow. A negative length gets past this test, but Cut then returns an empty string, which
    // is no locator.
    if (start < 0 ||
        static_cast<std::int64_t>(start) + length > static_cast<std::int64_t>(line.size()))
        return {};
    const std::string candidate = Cut(line, start, length);
    if (IsLocator(candidate))
        return {candidate};
    return {};
}

std::string FreeResult(const std::string& bytes, std::int32_t length)
{
    std::string result;
    for (const std::string& line : Lines(bytes))
        for (const std::string& hit : FreeHits(Upper(line), length))
            result += hit + "\n";
    return result;
}

std::string FixedResult(const std::string& bytes, std::int32_t start, std::int32_t length)
{
    std::string result;
    for (const std::string& line : Lines(bytes))
        for (const std::string& hit : FixedHits(Upper(line), start, length))
            result += hit + "\n";
    return result;
}

std::string FromUtf16(const std::string& units, bool bigEndian, std::size_t& replaced)
{
    std::vector<unsigned> codes;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        const unsigned high = static_cast<unsigned char>(units[bigEndian ? i : i + 1]);
        const unsigned low = static_cast<unsigned char>(units[bigEndian ? i + 1 : i]);
        codes.push_back(high * 256 + low);
    }
    std::string text;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] < 256) {
            text += static_cast<char>(codes[i]);
            continue;
        }
        // A high surrogate followed by a low one is a single character: D83D DE00 gives one '?'
        // and adds one to the count. A lone surrogate gives one '?' too.
        const bool pair = codes[i] >= 0xD800 && codes[i] < 0xDC00 && i + 1 < codes.size() &&
                          codes[i + 1] >= 0xDC00 && codes[i + 1] < 0xE000;
        if (pair)
            ++i;
        text += '?';
        ++replaced;
    }
    // An odd last byte is half a unit and counts as one replacement. The count is only added to,
    // so the caller sets its start value.
    if (units.size() % 2 == 1) {
        text += '?';
        ++replaced;
    }
    return text;
}

Shown ShownInSource(const std::string& bytes, bool rulers, std::size_t markChars)
{
    const std::vector<std::string> lines = Lines(bytes);
    Shown shown;
    shown.lines = lines.size();
    for (const std::string& line : lines)
        shown.chars += (line.size() > 10000 ? 10000 + markChars : line.size()) + 1;
    if (rulers) {
        // Rounds up to whole blocks of ten: 11 lines make 2 blocks, which add 4 lines and 408
        // characters. No lines, no rulers.
        const std::uint64_t blocks = (lines.size() + 9) / 10;
        shown.lines += 2 * blocks;
        shown.chars += 2 * blocks * 102;
    }
    return shown;
}

} // namespace reference
