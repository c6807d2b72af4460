/*
 * Keeps one folder per dialog under its own settings key, checking on reading that it still
 * exists.
 */
#include "ui/DialogFolders.h"

#include <wx/filename.h>

#include "ui/Settings.h"

namespace {

wxString KeyOf(const wxString& dialog)
{
    return "/Folders/" + dialog;
}

} // namespace

wxString RememberedFolder(const wxString& dialog)
{
    const wxString folder = KeptSetting(KeyOf(dialog));
    return !folder.empty() && wxFileName::DirExists(folder) ? folder : wxString();
}

void RememberFolder(const wxString& dialog, const wxString& path)
{
    if (path.empty())
        return;
    wxFileName file(path);
    // Resolved now, since a relative path would mean another folder in a later run started
    // elsewhere.
    file.MakeAbsolute();
    KeepSetting(KeyOf(dialog), file.GetPath());
}
