// Driving a file picker without its native dialog, for the tests, the
// benchmark and the screenshot tool.
#pragma once

#include <wx/filepicker.h>

// Does what confirming `picker`'s dialog with `path` does: the browse button
// takes the path and reports it, and the picker passes that on as its own
// change. Returns false if the picker has no such button.
bool ConfirmPickerDialog(wxFilePickerCtrl* picker, const wxString& path);
