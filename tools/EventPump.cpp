/*
 * Dispatches queued messages, then pending events and one idle pass.
 */
#include "tools/EventPump.h"

#include <wx/app.h>
#include <wx/evtloop.h>

void PumpEvents(unsigned long milliseconds)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    // Only the first dispatch waits; 1000 bounds a steady stream.
    for (int i = 0; i < 1000 && loop->DispatchTimeout(milliseconds) == 1; ++i)
        milliseconds = 0;
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}
