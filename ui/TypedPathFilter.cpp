#include "ui/TypedPathFilter.h"

#include <wx/filename.h>
#include <wx/textctrl.h>

bool TypedPathCountsAsPick(const wxString& typed, const wxString& current)
{
    return typed != current && wxFileName::FileExists(typed);
}

void FilterTypedPaths(wxFilePickerCtrl* picker)
{
    wxTextCtrl* field = picker->GetTextCtrl();
    if (!field)
        return;
    // Bound after the picker's own handler, so it runs first; it consumes
    // the event and the picker never sees a keystroke.
    field->Bind(wxEVT_TEXT, [picker, field](wxCommandEvent&) {
        const wxString typed = field->GetValue();
        if (!TypedPathCountsAsPick(typed, picker->GetPath()))
            return;
        picker->SetPath(typed);
        wxFileDirPickerEvent changed(wxEVT_FILEPICKER_CHANGED, picker, picker->GetId(), typed);
        picker->GetEventHandler()->ProcessEvent(changed);
    });
}
