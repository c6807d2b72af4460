/*
 * Formats counts for display, with grouped digits and a singular or plural word.
 */
#include "ui/CountText.h"

#include <string>

#include <wx/translation.h>

wxString CountText(std::uint64_t count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits left: for 2822, three remain at i = 1, so the comma precedes the 8.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

wxString CountOf(std::uint64_t count, const char* one, const char* many)
{
    return CountText(count) + " " +
           wxGetTranslation(one, many, static_cast<unsigned>(count % 1000000));
}
