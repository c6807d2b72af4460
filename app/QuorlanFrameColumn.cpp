// The main window's way from the Source area to the Start Column: where the
// caret is, and File > Use Column, which takes its column and reads the
// Fixed file again there.
#include <wx/translation.h>

#include "app/BuildInfo.h"
#include "app/QuorlanFrame.h"
#include "ui/CountText.h"

void QuorlanFrame::FollowTheCaret()
{
    // The caret moves with keys and clicks; where it went is known once the
    // area has handled them.
    const auto moved = [this](wxEvent& event) {
        event.Skip();
        CallAfter(&QuorlanFrame::ShowCaretColumn);
    };
    sourceText->Bind(wxEVT_KEY_DOWN, moved);
    sourceText->Bind(wxEVT_LEFT_DOWN, moved);
    sourceText->Bind(wxEVT_LEFT_UP, moved);
    sourceText->Bind(wxEVT_SET_FOCUS, moved);
    sourceText->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        // The window that closes takes the keyboard away as its status bar
        // is already gone.
        if (!IsBeingDeleted())
            HideCaretColumn();
    });
}

long QuorlanFrame::CaretColumn() const
{
    long column = 0;
    long line = 0;
    if (!sourceText->PositionToXY(sourceText->GetInsertionPoint(), &column, &line))
        return 0;
    return column;
}

void QuorlanFrame::ShowCaretColumn()
{
    long column = 0;
    long line = 0;
    if (!sourceText->HasFocus() ||
        !sourceText->PositionToXY(sourceText->GetInsertionPoint(), &column, &line))
        return;
    // In the second field, where the build information otherwise stands:
    // the first keeps what a run or a save said.
    statusBar->SetStatusText(wxString::Format(_("Line %s, column %s"),
                                              CountText(static_cast<std::uint64_t>(line) + 1),
                                              CountText(static_cast<std::uint64_t>(column))),
                             1);
}

void QuorlanFrame::HideCaretColumn()
{
    statusBar->SetStatusText(BuildInfo(Short), 1);
}

void QuorlanFrame::OnMenuUseColumn(wxCommandEvent&)
{
    startColumnText->SetValue(wxString::Format("%ld", CaretColumn()));
    // Read again as choosing the same file again in its dialog would.
    if (fixedFilePicker->GetPath().empty())
        return;
    wxFileDirPickerEvent chosen(wxEVT_FILEPICKER_CHANGED, fixedFilePicker, fixedFilePicker->GetId(),
                                fixedFilePicker->GetPath());
    fixedFilePicker->GetEventHandler()->ProcessEvent(chosen);
}
