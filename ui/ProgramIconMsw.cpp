#include "ui/ProgramIcon.h"

#include <windows.h>

#include <wx/iconbndl.h>

void UseProgramIcon(wxTopLevelWindow* window)
{
    // Only a program file that carries the icon has it: asked for where it
    // is missing, the toolkit reports an error.
    const HMODULE program = ::GetModuleHandleW(nullptr);
    if (!::FindResourceW(program, L"AAAA", MAKEINTRESOURCEW(14))) // RT_GROUP_ICON
        return;
    // Every size of the group, so that the title bar takes the small one and
    // Alt+Tab a large one, each at the display's DPI.
    const wxIconBundle icons("AAAA", program);
    if (!icons.IsEmpty())
        window->SetIcons(icons);
}
