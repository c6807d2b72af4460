#include "ui/TextAreaTuning.h"

void LiftTextLimit(wxTextCtrl*)
{
    // The GTK text buffer has no limit to lift.
}

std::size_t AppendPieceChars()
{
    // Each call costs a few microseconds whatever its size; the text
    // buffer's own cost is per character. Larger pieces only take memory.
    return std::size_t{1} << 18;
}

void AppendPiece(wxTextCtrl* area, const wxString& piece)
{
    // Writing at the insertion point appends, and it is the cheapest call.
    area->WriteText(piece);
}
