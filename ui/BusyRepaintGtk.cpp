#include "ui/BusyRepaint.h"

#include <memory>

#include <wx/evtloop.h>

void RepaintWithoutInput()
{
    // GTK's yield keeps the events it may not handle and puts them back
    // into the queue afterwards, in their order.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        loop->YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    // Before the main loop runs (a tool driving the window, say).
    const auto loop = std::make_unique<wxGUIEventLoop>();
    loop->YieldFor(wxEVT_CATEGORY_UI);
}
