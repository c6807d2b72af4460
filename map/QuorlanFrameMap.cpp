// The main window's View > Grid Map.
#include <wx/app.h>

#include "app/QuorlanFrame.h"
#include "map/GridMapFrame.h"

void QuorlanFrame::OnMenuGridMap(wxCommandEvent&)
{
    // One map at a time: choosing it again brings it to the front. One that
    // was closed may still wait to be deleted.
    GridMapFrame* map = GridMapFrame::Of(this);
    if (map && !wxTheApp->IsScheduledForDestruction(map)) {
        map->Raise();
        map->FocusMap();
        return;
    }
    map = new GridMapFrame(this, resultText);
    map->Show();
    // The keyboard on the map at once: + and the arrow keys work from the
    // start.
    map->FocusMap();
}
