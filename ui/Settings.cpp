#include "ui/Settings.h"

#include <optional>

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "text/SettingsText.h"
#include "ui/SettingsStore.h"

namespace {

std::unique_ptr<SettingsStore>& Store()
{
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// The settings in a file: read once, all of them in memory, and the whole
// file written again, in one step, each time one is kept.
class FileStore : public SettingsStore
{
public:
    FileStore(const wxString& path, quorlan::SettingsText settings, bool writable)
        : m_path(path), m_settings(std::move(settings)), m_writable(writable)
    {}

    wxString Read(const wxString& key) const override
    {
        return wxString::FromUTF8(m_settings.Read(key.utf8_string()));
    }

    void Write(const wxString& key, const wxString& value) override
    {
        if (m_settings.Read(key.utf8_string()) == value.utf8_string())
            return;
        m_settings.Write(key.utf8_string(), value.utf8_string());
        if (!m_writable)
            return;
        // A disk full since the start: the value stays for this run.
        const wxLogNull quiet;
        quorlan::SaveFileSafely(m_path, m_settings.Text(), _("The settings"));
    }

private:
    wxString m_path;
    quorlan::SettingsText m_settings;
    bool m_writable;
};

// The settings the file at `path` holds; none where it is no settings
// file, and `readable` false.
quorlan::SettingsText ReadSettingsFile(const wxString& path, bool& readable)
{
    readable = true;
    if (!wxFileName::FileExists(path))
        return quorlan::SettingsText();
    std::string bytes;
    {
        // A file too large to be the program's is not read at all.
        const wxLogNull quiet;
        readable = quorlan::ReadFileBytes(path, bytes, quorlan::SettingsText::kMostBytes);
    }
    std::optional<quorlan::SettingsText> settings;
    if (readable)
        settings = quorlan::SettingsText::Parse(bytes);
    readable = settings.has_value();
    return settings ? std::move(*settings) : quorlan::SettingsText();
}

} // namespace

void UseSettingsStore(std::unique_ptr<SettingsStore> store)
{
    // Nothing of the toolkit's may make a store of its own on demand, to
    // be written as the program ends.
    wxConfigBase::DontCreateOnDemand();
    Store() = std::move(store);
}

wxString OpenSettingsFile(const wxString& path)
{
    const wxFileName file(path);
    const wxString folder = file.GetPath();
    {
        const wxLogNull quiet; // a folder that cannot be made is told below
        if (!wxFileName::DirExists(folder))
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // A folder where the file should be (or anything but a file) cannot be
    // written over.
    const bool writable = wxFileName::DirExists(folder) && wxFileName::IsDirWritable(folder) &&
                          !wxFileName::DirExists(path);
    bool readable = true;
    quorlan::SettingsText settings =
        wxFileName::DirExists(path) ? quorlan::SettingsText() : ReadSettingsFile(path, readable);
    UseSettingsStore(std::make_unique<FileStore>(path, std::move(settings), writable));
    // Short: it shares the status bar with the toolkit's version.
    if (!writable)
        return wxString::Format(_("Settings not kept: %s cannot be written"), path);
    if (!readable) {
        return wxString::Format(_("Settings not read: %s is no settings file; it is replaced as "
                                  "one is kept"),
                                path);
    }
    return wxString();
}

void CloseSettingsStore()
{
    Store().reset();
}

wxString KeptSetting(const wxString& key)
{
    return Store() ? Store()->Read(key) : wxString();
}

void KeepSetting(const wxString& key, const wxString& value)
{
    if (Store())
        Store()->Write(key, value);
}
