#include "tools/LoopRound.h"

#include <wx/app.h>
#include <wx/evtloop.h>

void RunOneLoopRound()
{
    // The toolkit's own loop on Windows does its idle work whenever no
    // message waits.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop->Pending()) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    loop->DispatchTimeout(5);
}
