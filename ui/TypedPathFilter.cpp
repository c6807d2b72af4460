#include "ui/TypedPathFilter.h"

#include <wx/textctrl.h>

#include "io/FileSystem.h"

bool TypedPathCountsAsPick(const wxString& typed, const wxString& current)
{
    // Looked at without opening it: on Windows "C:\logs\con" on the way
    // to "C:\logs\contest.adi" is a device, and opening a device or a
    // named pipe may do things of its own.
    return typed != current && quorlan::fsys::KindOf(typed) == quorlan::fsys::Kind::Regular;
}

namespace {

// Tells the picker's owner that `path` is chosen.
void ReportPick(wxFilePickerCtrl* picker, const wxString& path)
{
    picker->SetPath(path);
    wxFileDirPickerEvent changed(wxEVT_FILEPICKER_CHANGED, picker, picker->GetId(), path);
    picker->GetEventHandler()->ProcessEvent(changed);
}

} // namespace

void FilterTypedPaths(wxFilePickerCtrl* picker)
{
    wxTextCtrl* field = picker->GetTextCtrl();
    if (!field)
        return;
    // Bound after the picker's own handler, so it runs first; it consumes
    // the event and the picker never sees a keystroke.
    field->Bind(wxEVT_TEXT, [picker, field](wxCommandEvent&) {
        const wxString typed = field->GetValue();
        if (TypedPathCountsAsPick(typed, picker->GetPath()))
            ReportPick(picker, typed);
    });
    // Whatever the path names is read, or refused with the reason: the user
    // asked for it. An empty field names nothing.
    field->SetWindowStyleFlag(field->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
    field->Bind(wxEVT_TEXT_ENTER, [picker, field](wxCommandEvent&) {
        if (!field->IsEmpty())
            ReportPick(picker, field->GetValue());
    });
}
