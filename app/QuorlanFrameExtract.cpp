// The main window's extraction and saving: the Fixed row, the Adif row and
// the Save picker.
#include <string>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "app/ExtractionRun.h"
#include "app/QuorlanFrame.h"
#include "extract/Locator.h"
#include "extract/Scan.h"
#include "io/ByteText.h"
#include "io/SafeSave.h"
#include "text/Ascii.h"
#include "text/LineModel.h"
#include "text/Numbers.h"
#include "ui/ActionGuard.h"
#include "ui/AreaText.h"
#include "ui/CountText.h"
#include "ui/DialogFolders.h"
#include "ui/FileDrop.h"

void QuorlanFrame::OnAdifFileChanged(wxFileDirPickerEvent&)
{
    const wxString path = adifFilePicker->GetPath();
    RememberFolder(kAdifDialog, path);
    const NamedAction reading(wxString::Format(_("reading \"%s\""), path));
    ExtractionRun run(sourceText, resultText, statusBar, adifFilePicker->GetTextCtrl());
    std::string bytes;
    if (!run.Load(path, bytes, false))
        return;
    // Upper-casing the whole file at once prepares every line: no line
    // terminator is a letter.
    quorlan::UpperCaseInPlace(bytes);
    const std::int32_t length = quorlan::ParseNumber(adifLengthChoice->GetStringSelection());

    quorlan::LineCursor lines(bytes);
    for (std::string_view line; lines.Next(line) && !run.Stopped();) {
        run.AppendSourceLine(line);
        quorlan::ScanFree(line, length, [&run](std::string_view hit) { run.AppendHit(hit); });
        run.Reached(lines.Position());
    }
    run.Finish();
}

void QuorlanFrame::OnFixedFileChanged(wxFileDirPickerEvent&)
{
    const wxString path = fixedFilePicker->GetPath();
    RememberFolder(kFixedDialog, path);
    const NamedAction reading(wxString::Format(_("reading \"%s\""), path));
    ExtractionRun run(sourceText, resultText, statusBar, fixedFilePicker->GetTextCtrl());
    std::string bytes;
    if (!run.Load(path, bytes, true))
        return;
    quorlan::UpperCaseInPlace(bytes);

    quorlan::LineCursor lines(bytes);
    std::size_t index = 0;
    for (std::string_view line; lines.Next(line) && !run.Stopped(); ++index) {
        run.AppendSourceLine(line);
        if (index % 10 == 0)
            run.AppendRulers();
        const std::int32_t start = quorlan::ParseNumber(startColumnText->GetValue());
        const std::int32_t length = quorlan::ParseNumber(fixedLengthChoice->GetStringSelection());
        const std::string_view hit = quorlan::FixedColumnHit(line, start, length);
        if (!hit.empty())
            run.AppendHit(hit);
        run.Reached(lines.Position());
    }
    run.Finish();
}

void QuorlanFrame::OnSaveFileChanged(wxFileDirPickerEvent&)
{
    wxBusyCursor busy;
    const wxString path = saveFilePicker->GetPath();
    const wxString name = wxFileName(path).GetFullName();
    RememberFolder(kSaveDialog, path);
    const NamedAction saving(wxString::Format(_("saving to \"%s\""), path));
    // Read from the area a piece at a time as it is written: a list of
    // millions of lines is never copied whole.
    AreaResultFile list(resultText);
    const bool saved = quorlan::SaveFileSafely(path, list, _("The result list"));
    // Counted as a run counts them: the empty line the area ends with is
    // written, but is no locator.
    statusBar->SetStatusText(
        saved ? wxString::Format(_("%s saved to \"%s\""),
                                 CountOf(list.LinesWithText(), "locator", "locators"), name)
              : wxString::Format(_("Could not save to \"%s\""), name),
        0);
    // What the save logged shows now, not at the next key or click.
    wxWakeUpIdle();
    const std::size_t replaced = list.Replaced();
    if (!saved || replaced == 0)
        return;
    wxLogWarning(wxPLURAL("%zu character of the result list is not a single byte and was "
                          "saved as \"?\".",
                          "%zu characters of the result list are not single bytes and were "
                          "saved as \"?\".",
                          static_cast<unsigned>(replaced)),
                 replaced);
}

void QuorlanFrame::AcceptDroppedFilesInRows()
{
    const auto inRow = [this](wxFilePickerCtrl* picker) {
        return [this, picker](const wxString& path) { return ReadDropped(picker, path); };
    };
    for (wxFilePickerCtrl* row : {fixedFilePicker, adifFilePicker}) {
        AcceptDroppedFiles(row->GetTextCtrl(), inRow(row));
        AcceptDroppedFiles(row->GetPickerCtrl(), inRow(row));
    }
    // Everything else: the panel stands for what takes no drop of its own;
    // the text controls, which would take the file's name as text, and
    // Save's button, which must not overwrite a dropped file, are the Adif
    // row's.
    const std::initializer_list<wxWindow*> others = {
        this, mainPanel, resultText, sourceText, startColumnText, saveFilePicker->GetPickerCtrl()};
    for (wxWindow* other : others)
        AcceptDroppedFiles(other, inRow(adifFilePicker));
}

bool QuorlanFrame::ReadDropped(wxFilePickerCtrl* picker, const wxString& path)
{
    // A drop is handled while a run repaints the window: it waits for no
    // run, and starts none inside another.
    if (ExtractionRun::UnderWay())
        return false;
    picker->SetPath(path);
    wxFileDirPickerEvent chosen(wxEVT_FILEPICKER_CHANGED, picker, picker->GetId(), path);
    picker->GetEventHandler()->ProcessEvent(chosen);
    return true;
}
