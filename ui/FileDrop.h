// Files dropped on the window, from a file manager, say: read in a row, and
// never turned into text in an area or a field (which a text control would
// otherwise do with them: insert the file's name or address).
#pragma once

#include <functional>

#include <wx/string.h>
#include <wx/window.h>

// What becomes of a dropped file: read, true, or refused, false (while a
// run holds the window).
using ReadDroppedFile = std::function<bool(const wxString& path)>;

// Files dropped on `window` go to `read`, the first of them where several
// are dropped at once.
void AcceptDroppedFiles(wxWindow* window, const ReadDroppedFile& read);

// Keeps the native control of `window`, which has a drop target of the
// toolkit's, from handling the drop a second time itself; FileDropGtk.cpp
// and FileDropMsw.cpp hold the two ways.
void KeepDropFromTheControl(wxWindow* window);
