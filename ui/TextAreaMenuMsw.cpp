#include "ui/TextAreaMenu.h"

#include <wx/menu.h>

void AddToContextMenu(wxTextCtrl* area, int id, const wxString& label)
{
    // The edit control's own menu, made again with the toolkit: the text
    // control carries out each of these commands itself, and greys out
    // what cannot be done (Paste with nothing to paste).
    area->Bind(wxEVT_CONTEXT_MENU, [area, id, label](wxContextMenuEvent&) {
        wxMenu menu;
        menu.Append(wxID_UNDO, "&Undo");
        menu.AppendSeparator();
        menu.Append(wxID_CUT, "Cu&t");
        menu.Append(wxID_COPY, "&Copy");
        menu.Append(wxID_PASTE, "&Paste");
        menu.Append(wxID_CLEAR, "&Delete");
        menu.AppendSeparator();
        menu.Append(wxID_SELECTALL, "Select &All");
        menu.AppendSeparator();
        menu.Append(id, label);
        area->PopupMenu(&menu);
    });
}
