#include "ui/ProgramIcon.h"

#include <windows.h>

#include <wx/iconbndl.h>

void UseProgramIcon(wxTopLevelWindow* window)
{
    // Every size of the group, so that the title bar takes the small one and
    // Alt+Tab a large one, each at the display's DPI.
    const wxIconBundle icons("AAAA", ::GetModuleHandleW(nullptr));
    if (!icons.IsEmpty())
        window->SetIcons(icons);
}
