// A folder chosen in GTK's file chooser by its bytes, as a user opens a
// folder whose name is no text in the system's encoding.
#pragma once

#include <string>

#include <wx/filedlg.h>

namespace testing_support {

// Shows GTK's chooser until it shows the folder `bytes` names, which no
// wxString can hold, with `name` typed as the file's name.
void ChooseFolderByBytes(wxFileDialog& dialog, const std::string& bytes, const char* name);

} // namespace testing_support
