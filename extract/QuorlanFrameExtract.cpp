// The main window's extraction and saving: the Fixed row, the Adif row and
// the Save picker.
#include <string>

#include <wx/log.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include "app/QuorlanFrame.h"
#include "io/ByteText.h"
#include "extract/ExtractionRun.h"
#include "extract/LineModel.h"
#include "extract/Locator.h"
#include "extract/Scan.h"
#include "io/SafeSave.h"

// Changes the caller's string: "JO62" comes back as "JO62LL" and is then judged as six characters.
// Other lengths are passed on as they are.
bool QuorlanFrame::IsLocator(wxString& candidate) const
{
    if (candidate.length() == 4)
        candidate += "LL";
    return quorlan::IsLocatorText(quorlan::TextToBytes(candidate));
}

// Lists every hit that the free scan reports in each line, in file order. Load() must succeed
// before anything else happens, and the text is upper-cased before it is shown, so the Source area
// holds capitals too.
void QuorlanFrame::OnAdifFileChanged(wxFileDirPickerEvent&)
{
    ExtractionRun run(sourceText, resultText, statusBar);
    std::string bytes;
    if (!run.Load(adifFilePicker->GetPath(), bytes, false))
        return;
    // Upper-casing the whole file at once prepares every line: no line
    // terminator is a letter.
    quorlan::UpperCaseInPlace(bytes);
    // Read once, so one length applies to the whole file.
    const std::int32_t length = quorlan::ParseNumber(adifLengthChoice->GetStringSelection());

    quorlan::LineCursor lines(bytes);
    // Stopped() is asked before each line's work, so a run that had to stop does not search the
    // remaining lines.
    for (std::string_view line; lines.Next(line) && !run.Stopped();) {
        run.AppendSourceLine(line);
        quorlan::ScanFree(line, length, [&run](std::string_view hit) { run.AppendHit(hit); });
        run.Reached(lines.Position());
    }
}

// Tests one column range per line, so a line adds at most one hit.
void QuorlanFrame::OnFixedFileChanged(wxFileDirPickerEvent&)
{
    ExtractionRun run(sourceText, resultText, statusBar);
    std::string bytes;
    if (!run.Load(fixedFilePicker->GetPath(), bytes, true))
        return;
    quorlan::UpperCaseInPlace(bytes);

    quorlan::LineCursor lines(bytes);
    std::size_t index = 0;
    for (std::string_view line; lines.Next(line) && !run.Stopped(); ++index) {
        run.AppendSourceLine(line);
        if (index % 10 == 0) {
            run.AppendSourceLine(quorlan::kUnitsRuler);
            run.AppendSourceLine(quorlan::kTensRuler);
        }
        // Start and length are taken from the controls anew for each line, unlike the length in
        // the Adif row.
        const std::int32_t start = quorlan::ParseNumber(startColumnText->GetValue());
        const std::int32_t length = quorlan::ParseNumber(fixedLengthChoice->GetStringSelection());
        const std::string_view hit = quorlan::FixedColumnHit(line, start, length);
        // An empty view means no hit, so the Result area gets no blank line for it.
        if (!hit.empty())
            run.AppendHit(hit);
        run.Reached(lines.Position());
    }
}

// Saves what the Result area holds at this moment, converted to bytes, and counts the characters
// that had no single-byte form.
void QuorlanFrame::OnSaveFileChanged(wxFileDirPickerEvent&)
{
    wxBusyCursor busy;
    std::size_t replaced = 0;
    const std::string bytes = quorlan::ResultFileBytes(resultText->GetValue(), &replaced);
    // The warning below is only for a list that was saved with replacements; a failed save has
    // logged its own reason.
    if (!quorlan::SaveFileSafely(saveFilePicker->GetPath(), bytes) || replaced == 0)
        return;
    // The cast value only selects singular or plural; the number printed is the uncast count.
    wxLogWarning(wxPLURAL("%zu character of the result list is not a single byte and was "
                          "saved as \"?\".",
                          "%zu characters of the result list are not single bytes and were "
                          "saved as \"?\".",
                          static_cast<unsigned>(replaced)),
                 replaced);
}
