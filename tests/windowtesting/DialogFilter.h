// What a file dialog lists, asked of the platform's own dialog.
#pragma once

#include <wx/filedlg.h>

namespace testing_support {

// Whether `dialog`, with its current filter, lists a file named `name`.
bool DialogListsFile(wxFileDialog& dialog, const wxString& name);

} // namespace testing_support
