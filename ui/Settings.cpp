#include "ui/Settings.h"

#include <memory>

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>

namespace {

const char* const kName = "Quorlan";

// The store in the file `file`, or, where its folder cannot be written, the
// same settings read from it but kept in memory: the toolkit's store would
// otherwise report its failure in a dialog each time it writes.
wxString CheckFileStore(const wxFileName& file)
{
    const wxString folder = file.GetPath();
    {
        const wxLogNull quiet; // a folder that cannot be made is reported below
        if (!wxFileName::DirExists(folder))
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    if (wxFileName::DirExists(folder) && wxFileName::IsDirWritable(folder))
        return wxString();

    std::unique_ptr<wxFileConfig> inMemory;
    if (file.IsFileReadable()) {
        wxFileInputStream kept(file.GetFullPath());
        if (kept.IsOk())
            inMemory = std::make_unique<wxFileConfig>(kept);
    }
    if (!inMemory) {
        inMemory =
            std::make_unique<wxFileConfig>(wxString(), wxString(), wxString(), wxString(), 0L);
    }
    delete wxConfigBase::Set(inMemory.release());
    // Short: it shares the status bar with the toolkit's version.
    return wxString::Format(_("Settings not kept: %s cannot be written"), folder);
}

} // namespace

wxString OpenSettingsStore()
{
    // ~/.config (or $XDG_CONFIG_HOME) rather than a dot file in the home
    // folder; Windows keeps it in the registry whatever the layout.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    auto* store = new wxConfig(kName);
    delete wxConfigBase::Set(store);
    // Only a store in a file needs a folder that can be written.
    if (dynamic_cast<wxFileConfig*>(static_cast<wxConfigBase*>(store)) == nullptr)
        return wxString();
    return CheckFileStore(wxFileConfig::GetLocalFile(kName));
}

wxString KeptSetting(const wxString& key)
{
    const wxConfigBase* store = wxConfigBase::Get(false);
    return store ? store->Read(key, wxString()) : wxString();
}

void KeepSetting(const wxString& key, const wxString& value)
{
    wxConfigBase* store = wxConfigBase::Get(false);
    if (!store)
        return;
    store->Write(key, value);
    // A folder made unwritable since the start: the value stays for this run.
    const wxLogNull quiet;
    store->Flush();
}
