#include "tools/LoopRound.h"

#include <wx/evtloop.h>

void RunOneLoopRound()
{
    // GTK's loop does the toolkit's idle work from an idle source of its
    // own, after everything more urgent (laying out text, say), and only
    // while that source is installed.
    wxEventLoopBase::GetActive()->DispatchTimeout(5);
}
