// The folder each file dialog last used, kept between runs (see
// Settings.h), so that each dialog opens where the user last was with it:
// the Fixed and Adif rows', Save's, and the map window's.
#pragma once

#include <wx/string.h>

// The folder that the dialog named `dialog` last used; empty for none, or
// for one that is gone.
wxString RememberedFolder(const wxString& dialog);

// Keeps the folder of `path`, a file chosen with the dialog named `dialog`
// (or typed or dropped for it).
void RememberFolder(const wxString& dialog, const wxString& path);
