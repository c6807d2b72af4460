/*
 * Builds the menu event by hand and handles it before returning.
 */
#include "tools/MenuCommand.h"

#include <wx/menu.h>

void ChooseMenuItem(wxFrame* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame->GetMenuBar());
    frame->HandleWindowEvent(command);
}
