#include "ui/DialogFolders.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

wxString KeyOf(const wxString& dialog)
{
    return "/Folders/" + dialog;
}

} // namespace

void OpenSettingsStore()
{
    // ~/.config (or $XDG_CONFIG_HOME) rather than a dot file in the home
    // folder; Windows keeps it in the registry whatever the layout.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    delete wxConfigBase::Set(new wxConfig("Quorlan"));
}

wxString RememberedFolder(const wxString& dialog)
{
    const wxConfigBase* store = wxConfigBase::Get(false);
    if (!store)
        return wxString();
    const wxString folder = store->Read(KeyOf(dialog), wxString());
    return !folder.empty() && wxFileName::DirExists(folder) ? folder : wxString();
}

void RememberFolder(const wxString& dialog, const wxString& path)
{
    wxConfigBase* store = wxConfigBase::Get(false);
    if (!store || path.empty())
        return;
    wxFileName file(path);
    file.MakeAbsolute();
    store->Write(KeyOf(dialog), file.GetPath());
    store->Flush();
}
