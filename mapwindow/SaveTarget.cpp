#include "mapwindow/SaveTarget.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include "ui/DialogFolders.h"

namespace {

// The name a file is saved under: the name given, with the extension of the
// kind chosen in the dialog where it has none of the kinds' own; the default
// name, unchanged by the user, takes the kind chosen.
wxString NameWithExtension(const wxFileDialog& dialog, const wxString& defaultName,
                           const std::vector<wxString>& extensions)
{
    wxFileName name(dialog.GetPath());
    const int index = dialog.GetFilterIndex();
    const wxString chosen =
        extensions[index >= 0 && static_cast<std::size_t>(index) < extensions.size()
                       ? static_cast<std::size_t>(index)
                       : 0];
    bool known = false;
    for (const wxString& extension : extensions)
        known = known || name.GetExt().Lower() == extension;
    if (name.GetFullName() == defaultName || !known)
        name.SetExt(known ? chosen : (name.HasExt() ? name.GetExt() + "." + chosen : chosen));
    return name.GetFullPath();
}

// Asks before a file is replaced; true to go on. Asked here, of the final
// name, rather than by the dialog of the name typed: the extension may have
// been added since.
bool MayReplace(wxWindow* parent, const wxString& path)
{
    if (!wxFileName::Exists(path))
        return true;
    wxMessageDialog question(
        parent,
        wxString::Format(_("\"%s\" already exists. Do you want to replace it?"),
                         wxFileName(path).GetFullName()),
        _("Replace File"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    return question.ShowModal() == wxID_YES;
}

} // namespace

wxString ChooseSaveTarget(wxWindow* parent, const wxString& title, const wxString& defaultName,
                          const wxString& kinds, const std::vector<wxString>& extensions,
                          const wxString& folders)
{
    wxFileDialog dialog(parent, title, RememberedFolder(folders), defaultName, kinds, wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    // A folder or a name in bytes that are no text in the system's encoding
    // comes back as no path at all, or a part of one: saved as it stands,
    // it would land somewhere the user never chose.
    if (!wxFileName(dialog.GetPath()).IsAbsolute() || dialog.GetFilename().empty()) {
        wxLogError(_("Nothing was saved: the name of the folder or file chosen cannot be read "
                     "as text on this system. Choose a folder and a name made of letters it "
                     "can read."));
        return wxString();
    }
    const wxString path = NameWithExtension(dialog, defaultName, extensions);
    if (!MayReplace(parent, path))
        return wxString();
    RememberFolder(folders, path);
    return path;
}
