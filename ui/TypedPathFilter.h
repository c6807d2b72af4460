// Typing into a file picker's text field.
#pragma once

#include <wx/filepicker.h>
#include <wx/string.h>

// Whether the text typed into an open picker's field counts as picking it:
// only the path of an existing regular file that differs from the current
// one does. A half-typed path, or one of a missing file, a folder, a device
// (CON, NUL on Windows) or a named pipe, changes nothing.
bool TypedPathCountsAsPick(const wxString& typed, const wxString& current);

// Makes `picker` report a changed path from its text field only when
// TypedPathCountsAsPick says so, and then once. Without this the toolkit
// reports every keystroke as a new path. Choosing a file in the picker's
// dialog is not affected: that reports every time, the same file included.
// Enter in the field reports the path it holds again, changed or not, as
// choosing the same file in the dialog does: the row reads it again with
// its settings as they are then.
void FilterTypedPaths(wxFilePickerCtrl* picker);
