// The settings on Linux: a file of the program's own in the user's
// configuration folder.
#include "ui/Settings.h"

#include <wx/fileconf.h>
#include <wx/stdpaths.h>

wxString OpenSettingsStore()
{
    // ~/.config (or $XDG_CONFIG_HOME) rather than a dot file in the home
    // folder.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return OpenSettingsFile(wxFileConfig::GetLocalFileName("Quorlan"));
}
