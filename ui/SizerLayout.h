// Laying a window's controls out only where it would move something.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/window.h>

// What decides where the sizer of `window` puts its controls: the size it
// places them in and, for every item of the sizer and of the sizers in it,
// which control or sizer it is, whether it is shown, its least size, its
// proportion, flags and border. Two equal results lay the controls out
// alike. Empty for a window without a sizer.
//
// Laying out is not free where nothing moves: the sizer tells each control
// its size again, and under Windows each table then sets its scroll bars
// and draws itself anew.
std::vector<std::intptr_t> LayoutInputsOf(const wxWindow& window);
