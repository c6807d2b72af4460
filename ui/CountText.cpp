/*
 * Converts the counts that text/Counts.h writes from UTF-8 to wxString, leaving grouping and word
 * choice to it.
 */
#include "ui/CountText.h"

#include "text/Counts.h"

wxString CountText(std::uint64_t count)
{
    return wxString::FromUTF8(quorlan::GroupedCount(count));
}

wxString CountOf(std::uint64_t count, const char* one, const char* many)
{
    return wxString::FromUTF8(quorlan::CountOf(count, one, many));
}
