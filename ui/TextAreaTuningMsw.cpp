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
    // Each insertion costs the edit control about 20 ms of its own besides
    // its lines. Measured under Wine, a 10 MB log's run took 6.7 s in pieces
    // of 4M characters, each holding the window 2 s; 6.85 s in pieces of 1M
    // (half a second each), 7.3 s in pieces of 512K and 8.0 s in 256K.
    return std::size_t{1} << 20;
}

std::size_t AppendPieceLines()
{
    // The control measures each line it takes (under Wine about 30
    // microseconds a line): a list of short locators would otherwise go in
    // as one piece of seconds.
    return std::size_t{1} << 14;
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
