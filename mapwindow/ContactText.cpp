/*
 * Turns calls and band categories into window text, reading bytes as ISO 8859-1, where every byte
 * value is a character, so no call fails to convert.
 */
#include "mapwindow/ContactText.h"

#include "map/LogTally.h"

wxString CallText(std::string_view call)
{
    return wxString(call.data(), wxConvISO8859_1, call.size());
}

wxString CategoryText(const quorlan::Contact& contact)
{
    const quorlan::Band category = quorlan::LogTally::CategoryOf(contact);
    if (category == quorlan::kNoBand)
        return wxString();
    const std::string_view name = quorlan::CategoryName(category);
    return wxString(name.data(), wxConvISO8859_1, name.size());
}
