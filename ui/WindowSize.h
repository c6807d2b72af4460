// The size a top-level window opens at.
#pragma once

#include <wx/gdicmn.h>
#include <wx/window.h>

// `size`, given in pixels of a 96 DPI display, at the DPI of the display
// that `near` is on (the main display for none), and no larger than that
// display's work area: at 192 DPI a window of 820 pixels becomes 1640, more
// than some screens have.
wxSize WindowSizeOnDisplay(const wxSize& size, const wxWindow* near);
