// The settings on Windows: the user's part of the registry, written as each
// setting is kept.
#include "ui/Settings.h"

#include <wx/config.h>

#include "ui/SettingsStore.h"

namespace {

class RegistryStore : public SettingsStore
{
public:
    wxString Read(const wxString& key) const override { return m_registry.Read(key, wxString()); }
    void Write(const wxString& key, const wxString& value) override
    {
        m_registry.Write(key, value);
    }

private:
    wxRegConfig m_registry{"Quorlan"};
};

} // namespace

wxString OpenSettingsStore()
{
    UseSettingsStore(std::make_unique<RegistryStore>());
    return wxString();
}
