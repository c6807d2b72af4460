// Choosing a file in a picker's own dialog, as a user does, for the tests,
// the benchmark and the tools.
#pragma once

#include <functional>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filepicker.h>

// Clicks `picker`'s browse button and answers the file dialog that it opens
// by choosing `path` and confirming, so that the picker takes the path and
// reports the change exactly as after a user's choice. Returns false if no
// file dialog opened or if it
// could not take the path (then it is cancelled, as a user would).
// `inspect`, if given, sees the dialog holding the path before it is
// confirmed, and may do what else the user does there.
bool ConfirmPickerDialog(wxFilePickerCtrl* picker, const wxString& path,
                         const std::function<void(wxFileDialog&)>& inspect = {});

// What answers any other dialog that opens meanwhile (a question about
// replacing a file, say): its answer, such as wxID_YES.
using OtherDialogAnswer = std::function<int(wxDialog&)>;

// The same for any file dialog: calls `open`, which opens one (by clicking a
// button, say), and answers it with `path`. Any other dialog is answered by
// `others`, or cancelled.
bool AnswerFileDialog(const std::function<void()>& open, const wxString& path,
                      const std::function<void(wxFileDialog&)>& inspect = {},
                      const OtherDialogAnswer& others = {});
