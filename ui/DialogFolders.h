// The folder each file dialog last used, kept between runs, so that each
// dialog opens where the user last was with it: the Fixed and Adif rows',
// Save's, and the map window's. Kept in the toolkit's configuration store:
// a file under ~/.config on Linux (Quorlan.conf), the registry on Windows
// (HKEY_CURRENT_USER\Software\Quorlan), beside the map's home locator.
#pragma once

#include <wx/string.h>

// Opens the program's store, once, as it starts. Without it (in the tests)
// nothing is remembered.
void OpenSettingsStore();

// The folder that the dialog named `dialog` last used; empty for none, or
// for one that is gone.
wxString RememberedFolder(const wxString& dialog);

// Keeps the folder of `path`, a file chosen with the dialog named `dialog`
// (or typed or dropped for it).
void RememberFolder(const wxString& dialog, const wxString& path);
