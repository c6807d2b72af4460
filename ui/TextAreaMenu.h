// A text area's context menu, with a command of the program's own added
// after the editing commands: GTK's own menu on Linux, a menu of the same
// editing commands on Windows (whose edit control's menu takes no more).
// TextAreaMenuGtk.cpp and TextAreaMenuMsw.cpp hold the two ways.
#pragma once

#include <wx/textctrl.h>

// Adds the command `id`, labelled `label` ("&" before its access key), to
// what `area`'s context menu offers. Choosing it sends `id` as a menu
// command from `area`, which goes on to its window as the menu bar's do.
void AddToContextMenu(wxTextCtrl* area, int id, const wxString& label);
