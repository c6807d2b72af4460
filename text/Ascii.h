// Bytes compared, cased and cut as text the same way whatever the user's
// locale: the rules of locators and of logs speak of the letters a to z and
// A to Z alone, and GTK sets the process's locale, which the C library's
// own case functions follow.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan {

// a-z as A-Z; every other byte as it is.
constexpr char AsciiUpper(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A-Z as a-z; every other byte as it is.
constexpr char AsciiLower(char c) noexcept
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// a-z become A-Z in place; every other byte stays as it is.
void UpperCaseInPlace(char* bytes, std::size_t size) noexcept;
inline void UpperCaseInPlace(std::string& bytes) noexcept
{
    UpperCaseInPlace(bytes.data(), bytes.size());
}
// A copy with a-z as A-Z.
std::string UpperCased(std::string_view text);

// Comparisons in which a-z and A-Z are the same letters. Inline: readers
// of logs ask them for every field.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i]))
            return false;
    }
    return true;
}
inline bool StartsWithIgnoringCase(std::string_view text, std::string_view start) noexcept
{
    return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}
bool ContainsIgnoringCase(std::string_view text, std::string_view what) noexcept;

// Without the spaces and tabs at either end.
std::string_view Trimmed(std::string_view text) noexcept;

// The fields between each `separator`, empty ones included: "a;;b" is
// "a", "", "b"; an empty text is one empty field.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The runs of characters between spaces and tabs: "  a b\tc " is "a", "b",
// "c".
std::vector<std::string_view> Words(std::string_view text);

} // namespace quorlan
