// What the user asks of a run while it holds the window: its input waits
// until the run is over (keys typed meanwhile go where they were typed,
// afterwards, in order), all but the few keys that speak to the run itself.
// RunInputGtk.cpp and RunInputMsw.cpp look for them in each toolkit's queue.
#pragma once

#include <wx/toplevel.h>

// In the order of their weight: of several waiting, the weightiest counts.
enum class RunRequest
{
    None,
    // A key that edits the text of the field that named the file the run
    // reads, the field having the keyboard: the name is changing, and the
    // run of the old one is to stop. The key stays waiting, and is typed
    // once the run is over.
    Renamed,
    // Escape, in the window that runs.
    Stop,
    // The Quit accelerator (Alt+F4) in that window, or its close box where
    // the close box waits in the queue with the rest of the input.
    Quit
};

// Takes such a request out of the input that waits for `window`, and
// leaves all other input waiting as it was. `nameField`, if any, is the
// text field that named the run's file.
RunRequest TakeRunRequest(wxTopLevelWindow* window, const wxWindow* nameField = nullptr);
