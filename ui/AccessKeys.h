// Access keys (Alt and the underlined letter) throughout a window.
#pragma once

#include <wx/event.h>
#include <wx/window.h>

// Acts on the access key `key` names, Alt and a letter, for whichever
// control of `window` (a window's outermost panel) it belongs to, wherever
// the keyboard is in it; true if one took it. GTK does this on its own.
// Windows' dialog manager looks only in the innermost group of controls
// round the keyboard (a splitter's pane, say): the buttons outside it would
// not hear their keys.
bool TakeAccessKey(wxWindow* window, const wxKeyEvent& key);
