// A window's context menu as the user works it: opened with the right
// mouse button and answered from the keyboard. ContextMenuGtk.cpp and
// ContextMenuMsw.cpp hold the two ways: GTK's menu opens and then takes
// keys, Windows' takes the keys waiting when it opens.
#pragma once

#include <wx/window.h>

namespace testing_support {

// Opens `window`'s context menu with a click of the right button at `at`
// (in the window) and chooses its last command.
void ChooseLastInContextMenu(wxWindow* window, wxPoint at);

} // namespace testing_support
