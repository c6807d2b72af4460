// Choosing a menu item, for the tests, the benchmark and the tools.
#pragma once

#include <wx/frame.h>

// Sends `frame` the command of its menu item `id`, as the menu bar does when
// the user chooses it: an exception that leaves a handler goes to the
// application, not to the caller.
void ChooseMenuItem(wxFrame* frame, int id);
