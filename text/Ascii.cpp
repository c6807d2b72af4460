/*
 * Cases, searches and cuts bytes without asking the locale. Trimmed, SplitAt and Words return
 * views into the caller's bytes, which must outlive them; UpperCased makes a copy.
 */
#include "text/Ascii.h"

#include <algorithm>

namespace quorlan {
namespace {

constexpr bool IsBlank(char c) noexcept
{
    return c == ' ' || c == '\t';
}

bool SameLetter(char a, char b) noexcept
{
    return AsciiUpper(a) == AsciiUpper(b);
}

} // namespace

void UpperCaseInPlace(char* bytes, std::size_t size) noexcept
{
    // Without a branch, so that the compiler can work on many bytes at once.
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The subtraction wraps round below 'a', so one comparison tests both ends: 'a' gives 0,
        // 'z' 25 and 'A' 224. Flipping 0x20 then turns 'a' (0x61) into 'A' (0x41).
        const bool lower = static_cast<unsigned char>(byte - 'a') < 26;
        bytes[i] = static_cast<char>(byte ^ (lower ? 0x20 : 0));
    }
}

std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    UpperCaseInPlace(upper);
    return upper;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view what) noexcept
{
    // An empty `what` is found at the start of a text that has characters; in an empty text the
    // start is the end, and the answer is false.
    return std::search(text.begin(), text.end(), what.begin(), what.end(), SameLetter) !=
           text.end();
}

std::string_view Trimmed(std::string_view text) noexcept
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find(separator);
        fields.push_back(text.substr(0, end));
        // The last field has no separator after it; after a final separator it is empty, so "a;"
        // gives "a" and "".
        if (end == std::string_view::npos)
            return fields;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i]))
            ++i;
        if (i > start)
            words.push_back(text.substr(start, i - start));
    }
    return words;
}

} // namespace quorlan
