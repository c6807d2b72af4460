// How much text a multi-line area may hold.
#pragma once

#include <wx/textctrl.h>

// Lets `area` hold as much text as memory allows. The Windows edit control
// starts with a limit of 30,000 characters; the toolkit raises it when an
// insertion hits it, but not under every implementation of the control
// (Wine's cuts the text off instead), so it is lifted once, here. GTK's text
// buffer has no such limit.
void LiftTextLimit(wxTextCtrl* area);
