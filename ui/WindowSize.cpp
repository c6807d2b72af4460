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
