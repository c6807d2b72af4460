// The size a top-level window opens at.
#pragma once

#include <wx/gdicmn.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// `size`, given in pixels of a 96 DPI display, at the DPI of the display
// that `near` is on (the main display for none), and no larger than that
// display's work area: at 192 DPI a window of 820 pixels becomes 1640, more
// than some screens have.
wxSize WindowSizeOnDisplay(const wxSize& size, const wxWindow* near);

// Takes the size `window` has now as the size of its inside, the frame the
// window manager draws round it coming on top: GTK otherwise first shows
// the window at 2 by 1 pixels while it learns that frame's size, and the
// menu bar and scroll bars complain on the terminal of having no room.
void SizeFromInside(wxTopLevelWindow* window);

// Keeps `window` from being made smaller than the least size of `controls`,
// the sizer of all that fills its inside: every control whole, as far as
// its screen has room. A window smaller than that grows to it; a size event
// sets it anew after controls were shown or hidden.
void KeepControlsWhole(wxTopLevelWindow* window, wxSizer* controls);
