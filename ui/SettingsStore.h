// Where the settings are kept, as Settings.cpp uses it: a file of the
// program's own, or (on Windows) the registry.
#pragma once

#include <memory>

#include <wx/string.h>

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual wxString Read(const wxString& key) const = 0;
    virtual void Write(const wxString& key, const wxString& value) = 0;
};

// Makes `store` the one KeptSetting() and KeepSetting() use.
void UseSettingsStore(std::unique_ptr<SettingsStore> store);
