#include "ui/ProgramIcon.h"

#include <wx/artprov.h>
#include <wx/iconbndl.h>

void UseProgramIcon(wxTopLevelWindow* window)
{
    // Found in the icon theme where the package installed it; run from a
    // build folder, the window keeps the desktop's own. (Asking for a bundle
    // of an icon the theme lacks trips an assertion: the icon is asked for
    // first.)
    if (!wxArtProvider::GetIcon("quorlan", wxART_FRAME_ICON).IsOk())
        return;
    window->SetIcons(wxArtProvider::GetIconBundle("quorlan", wxART_FRAME_ICON));
}
