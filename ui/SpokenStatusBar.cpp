/*
 * Hands the joined text of all fields to assistive technology whenever the toolkit updates one of
 * them, after the base class has done its own update.
 */
#include "ui/SpokenStatusBar.h"

#include "ui/Accessibility.h"
#include "ui/SystemColours.h"

SpokenStatusBar::SpokenStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name)
{
    FollowSystemColours(this);
}

wxStatusBar* SpokenStatusBar::Create(wxWindow* parent, int fields, long style, wxWindowID id,
                                     const wxString& name)
{
    auto* status = new SpokenStatusBar(parent, id, style, name);
    status->SetFieldsCount(fields);
    return status;
}

void SpokenStatusBar::DoUpdateStatusText(int number)
{
    wxStatusBar::DoUpdateStatusText(number);
    // Every field, as a screen reader reads a status bar whole.
    wxString text;
    for (int field = 0; field < GetFieldsCount(); ++field) {
        const wxString part = GetStatusText(field);
        if (part.empty())
            continue;
        // Tests the text so far, not the field's number, so an empty first field leaves no leading
        // comma: "", "Ready", "5" gives "Ready, 5".
        if (!text.empty())
            text += ", ";
        text += part;
    }
    // Called with an empty text too, once every field is cleared.
    ShowStatusTextToAssistiveTechnology(this, text);
}
