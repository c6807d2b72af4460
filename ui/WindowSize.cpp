#include "ui/WindowSize.h"

#include <wx/display.h>

wxSize WindowSizeOnDisplay(const wxSize& size, const wxWindow* near)
{
    wxSize scaled = wxWindow::FromDIP(size, near);
    const int index = near ? wxDisplay::GetFromWindow(near) : 0;
    const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
    scaled.DecTo(display.GetClientArea().GetSize());
    return scaled;
}

void SizeFromInside(wxTopLevelWindow* window)
{
    window->SetClientSize(window->GetClientSize());
}

void KeepControlsWhole(wxTopLevelWindow* window, wxSizer* controls)
{
    // Set anew whenever the window is sized: GTK knows the heights of the
    // menu bar and the status bar, and the window manager's frame round the
    // window, only once it is on screen; and controls shown later may need
    // more room.
    const auto keep = [window, controls] {
        wxSize least = window->ClientToWindowSize(controls->CalcMin());
        // Never more than the screen has room for: a window larger than its
        // screen cannot be seen whole, nor moved to be.
        const int display = wxDisplay::GetFromWindow(window);
        if (display != wxNOT_FOUND)
            least.DecTo(wxDisplay(static_cast<unsigned>(display)).GetClientArea().GetSize());
        if (least == window->GetMinSize())
            return;
        window->SetMinSize(least);
        wxSize size = window->GetSize();
        if (size.x < least.x || size.y < least.y) {
            size.IncTo(least);
            window->SetSize(size);
        }
    };
    keep();
    window->Bind(wxEVT_SIZE, [keep](wxSizeEvent& event) {
        keep();
        event.Skip();
    });
}
