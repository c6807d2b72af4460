// The program's icon on its windows' title bars and in the task switcher.
#pragma once

#include <wx/toplevel.h>

// Gives `window` the program's icon in all its sizes: on Windows the icon
// group "AAAA" of the program file; on Linux the icon the desktop's theme
// has for the program once it is installed ("quorlan").
void UseProgramIcon(wxTopLevelWindow* window);
