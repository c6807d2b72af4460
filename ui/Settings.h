// What the program keeps between runs (the folder each file dialog last
// used, the map's home locator): a file under ~/.config on Linux
// (Quorlan.conf, or under $XDG_CONFIG_HOME), the registry on Windows
// (HKEY_CURRENT_USER\Software\Quorlan).
//
// The settings are held in memory and written out whole each time one is
// kept, quietly: nothing is left to be written as the program ends, when
// no window is left to tell of a failure.
#pragma once

#include <wx/string.h>

// Opens the program's store, once, as it starts, and makes its folder if it
// is missing (a new account has no ~/.config). Returns what to tell the
// user, once, in the status line, where the settings cannot be read or
// cannot be written there: a file that is no settings file of the
// program's is left as it is until a setting is next kept, which replaces
// it; settings that cannot be written are kept for this run. Empty when
// all is well. Without a store (in the tests) nothing is remembered.
wxString OpenSettingsStore();

// The same, with the settings in the file `path` (a test's own).
wxString OpenSettingsFile(const wxString& path);

// Closes the store: nothing is remembered from here on.
void CloseSettingsStore();

// The setting kept under `key` ("/Map/Home"); empty for none.
wxString KeptSetting(const wxString& key);

// Keeps `value` under `key` for this run and the next ones. A store that
// cannot be written fails quietly: it said so as it was opened.
void KeepSetting(const wxString& key, const wxString& value);
