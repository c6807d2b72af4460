#include "ui/TextAreaTuning.h"

void LiftTextLimit(wxTextCtrl* area)
{
    // 0 asks the edit control for its own maximum: for a multi-line control
    // that is as much as its memory takes.
    area->SetMaxLength(0);
}

std::size_t AppendPieceChars()
{
    // The edit control lays out what each insertion adds and more: measured
    // under Wine, 16M characters took 46 s in pieces of 64K, 37 s in pieces
    // of 256K, 21 s in pieces of 1M and 16 s in pieces of 4M.
    return std::size_t{1} << 22;
}

void AppendPiece(wxTextCtrl* area, const wxString& piece)
{
    // Setting the whole text of an empty control is cheaper than inserting
    // it: measured under Wine, 12M characters of a log took 9.8 s where
    // insertions alone took 13.4 s.
    if (area->IsEmpty()) {
        area->SetValue(piece);
        area->SetInsertionPointEnd();
    } else {
        area->WriteText(piece);
    }
}
