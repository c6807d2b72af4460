#include "tools/PickerDialog.h"

bool ConfirmPickerDialog(wxFilePickerCtrl* picker, const wxString& path)
{
    wxControl* button = picker->GetPickerCtrl();
    auto* widget = dynamic_cast<wxFileDirPickerWidgetBase*>(button);
    if (!widget)
        return false;
    widget->SetPath(path);
    wxFileDirPickerEvent event(wxEVT_FILEPICKER_CHANGED, button, button->GetId(), path);
    button->GetEventHandler()->ProcessEvent(event);
    return true;
}
