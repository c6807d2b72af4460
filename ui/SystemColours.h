// Native parts drawn in the colours the user chose for the system.
#pragma once

class wxWindow;

// Has `control` and the native parts within it (a table's headings, a
// status bar) drawn in the system's colours where the user chose colours
// that the visual style's own would make unreadable, now and whenever the
// colours change: high contrast, or any scheme whose text is lighter than
// its buttons. A light style would draw its light backgrounds behind the
// user's light text, white on white (Wine keeps its style whatever colours
// are chosen). With other colours the style is kept.
void FollowSystemColours(wxWindow* control);
