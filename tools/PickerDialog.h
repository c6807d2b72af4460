// Choosing a file in a picker's own dialog, as a user does, for the tests,
// the benchmark and the tools.
#pragma once

#include <functional>

#include <wx/filedlg.h>
#include <wx/filepicker.h>

// Clicks `picker`'s browse button and answers the file dialog that it opens
// by choosing `path` and confirming, so that the picker takes the path and
// reports the change exactly as after a user's choice. `inspect`, if given,
// sees the dialog first. Returns false if no file dialog opened or if it
// could not take the path (then it is cancelled, as a user would).
bool ConfirmPickerDialog(wxFilePickerCtrl* picker, const wxString& path,
                         const std::function<void(wxFileDialog&)>& inspect = {});

// The same for any file dialog: calls `open`, which opens one (by clicking a
// button, say), and answers it with `path`.
bool AnswerFileDialog(const std::function<void()>& open, const wxString& path,
                      const std::function<void(wxFileDialog&)>& inspect = {});
