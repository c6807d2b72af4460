#include "windowtesting/DialogFilter.h"

#include <windows.h>

#include <shlwapi.h>

namespace testing_support {

bool DialogListsFile(wxFileDialog& dialog, const wxString& name)
{
    // The dialog's patterns, matched as the Windows shell matches them (so
    // that "*.*" is every file, as in the common dialog).
    const wxString wildcard = dialog.GetWildcard();
    const wxString patterns = wildcard.Contains("|") ? wildcard.AfterFirst('|') : wildcard;
    return ::PathMatchSpecW(name.wc_str(), patterns.BeforeFirst('|').wc_str()) != FALSE;
}

} // namespace testing_support
