// How a multi-line text area best takes large amounts of text: what differs
// between the toolkit's GTK and Windows controls.
#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/textctrl.h>

// Lets `area` hold as much text as memory allows. The Windows edit control
// starts with a limit of 30,000 characters; the toolkit raises it when an
// insertion hits it, but not under every implementation of the control
// (Wine's cuts the text off instead), so it is lifted once, here. GTK's text
// buffer has no such limit.
void LiftTextLimit(wxTextCtrl* area);

// Keeps `area`'s text whole when the window goes, as the program ends: GTK
// takes a second and more to take apart the text of a run of hundreds of
// megabytes piece by piece, where the end of the process gives all its
// memory back at once; and it lays a large text out in the background for
// minutes after it is shown, deleting no window until it is done, which a
// text kept out of the window no longer holds up. The Windows control gives
// its text back as one block and lays it out at once: nothing to do there.
void KeepTextUntilTheEnd(wxTextCtrl* area);

// How many characters to hand to an area in one call when filling it. Each
// call has a cost of its own besides the cost of its characters, which
// pieces of this size make negligible.
std::size_t AppendPieceChars();

// How many lines at most to hand to an area in one call: the window is
// repainted, and Escape looked for, only between calls, and a control that
// lays out each line as it takes it would be held by a piece of many short
// lines far longer than by one of as many characters in long lines.
std::size_t AppendPieceLines();

// Appends `piece` to `area`, which nothing but the caller writes to and whose
// insertion point nothing else moves, in the way that costs least.
void AppendPiece(wxTextCtrl* area, const wxString& piece);

// The most characters a text area holds: both toolkits count them in 32
// bits (GTK's text buffer in gint offsets, the Windows edit control in int
// positions).
inline constexpr std::uint64_t kMaxAreaChars = 0x7FFFFFFF - 1;

// What the area needs of memory, about: for each character held, and for
// each line besides its characters.
std::uint64_t AreaBytesPerChar();
std::uint64_t AreaBytesPerLine();

// The memory the process may still take before it fails or the system
// starts ending processes: what the system has free (swap included), and
// what the process's own limits leave.
std::uint64_t AvailableMemory();
