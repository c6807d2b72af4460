// What the program keeps between runs (the folder each file dialog last
// used, the map's home locator), in the toolkit's configuration store: a
// file under ~/.config on Linux (Quorlan.conf, or under $XDG_CONFIG_HOME),
// the registry on Windows (HKEY_CURRENT_USER\Software\Quorlan).
#pragma once

#include <wx/string.h>

// Opens the program's store, once, as it starts, and makes its folder if it
// is missing (a new account has no ~/.config). Returns what to tell the
// user where the settings cannot be written there: they are still read,
// and kept for this run, but no dialog ever says so again. Empty when they
// are kept. Without a store (in the tests) nothing is remembered.
wxString OpenSettingsStore();

// The setting kept under `key`; empty for none.
wxString KeptSetting(const wxString& key);

// Keeps `value` under `key` for this run and the next ones. A store that
// cannot be written fails quietly: it said so as it was opened.
void KeepSetting(const wxString& key, const wxString& value);
