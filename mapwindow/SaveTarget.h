// Where the user wants a file of the map window saved: a picture, a list.
#pragma once

#include <vector>

#include <wx/string.h>
#include <wx/window.h>

// Chosen in a save dialog that opens in the folder it was last used in
// (remembered by the name `folders`), given the extension of the kind
// chosen in it (`kinds` is the dialog's wildcard, `extensions` its kinds'
// extensions in the same order) where the name has none of theirs, and
// confirmed if it replaces a file. Empty if the user changed their mind.
wxString ChooseSaveTarget(wxWindow* parent, const wxString& title, const wxString& defaultName,
                          const wxString& kinds, const std::vector<wxString>& extensions,
                          const wxString& folders);
