// Where the keyboard is, asked of the platform itself: a control made of
// several native parts (GTK's choice is a button inside a combo box) has
// the keyboard on one of them, which the toolkit does not always say.
#pragma once

#include <wx/window.h>

namespace testing_support {

// Whether `window`, or a native part of it, has the keyboard.
bool HasKeyboard(wxWindow* window);

} // namespace testing_support
