#include "ui/TextAreaTuning.h"

#include <windows.h>

#include <algorithm>
#include <limits>

void LiftTextLimit(wxTextCtrl* area)
{
    // 0 asks the edit control for its own maximum: for a multi-line control
    // that is as much as its memory takes.
    area->SetMaxLength(0);
}

void KeepTextUntilTheEnd(wxTextCtrl*)
{
    // The edit control frees its text in one block as it is destroyed.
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

std::uint64_t AreaBytesPerChar()
{
    // UTF-16 in the control, and the copy the toolkit makes of each piece
    // with its line ends as CR LF.
    return 4;
}

std::uint64_t AreaBytesPerLine()
{
    // The control's record of each line and its layout.
    return 64;
}

std::uint64_t AvailableMemory()
{
    // What may still be committed (memory and paging file together), and
    // what the process's address space leaves.
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status))
        return std::numeric_limits<std::uint64_t>::max();
    return std::min<std::uint64_t>(status.ullAvailPageFile, status.ullAvailVirtual);
}
