#include "app/QuorlanFrame.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>

#include "app/BuildInfo.h"
#include "mapwindow/GridMapFrame.h"
#include "ui/DialogFolders.h"
#include "ui/ProgramIcon.h"
#include "ui/TextAreaTuning.h"
#include "ui/WindowSize.h"

QuorlanFrame::QuorlanFrame(wxWindow* parent)
    // 620 by 466 pixels at 96 DPI, and as much larger as the display is
    // denser.
    : GUIFrame(parent, wxID_ANY, "Quorlan", wxDefaultPosition,
               WindowSizeOnDisplay(wxSize(620, 466), parent),
               wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
{
    UseProgramIcon(this);
    SizeFromInside(this);
    statusBar->SetStatusText(_("Quorlans from text files"), 0);
    statusBar->SetStatusText(BuildInfo(Short), 1);

    // Each dialog opens where it was last used; the fields start empty.
    fixedFilePicker->SetInitialDirectory(RememberedFolder(kFixedDialog));
    adifFilePicker->SetInitialDirectory(RememberedFolder(kAdifDialog));
    saveFilePicker->SetInitialDirectory(RememberedFolder(kSaveDialog));
    FollowTheCaret();
    AcceptDroppedFilesInRows();
    Bind(wxEVT_CHAR_HOOK, &QuorlanFrame::OnCharHook, this);
}

void QuorlanFrame::OnCharHook(wxKeyEvent& event)
{
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'M') {
        wxCommandEvent gridMap(wxEVT_MENU, ID_MENU_GRID_MAP);
        OnMenuGridMap(gridMap);
        return;
    }
    event.Skip();
}

void QuorlanFrame::OnCloseWindow(wxCloseEvent&)
{
    EndAtOnce();
}

void QuorlanFrame::OnMenuQuit(wxCommandEvent&)
{
    EndAtOnce();
}

void QuorlanFrame::EndAtOnce()
{
    // Gone from the screen now, the map with it; deleted once the toolkit
    // gets to it, which it does only when it has nothing else left to do:
    // the areas' text is kept out of the window, so that nothing of it is
    // laid out or taken apart first (the process's end gives its memory
    // back at once). A window left on the screen until then would take the
    // keyboard: on Windows the release of Alt after Alt+F4 opened the map's
    // system menu, and the program waited in it.
    for (wxWindow* window : wxTopLevelWindows)
        window->Hide();
    for (wxTextCtrl* area : {sourceText, resultText})
        KeepTextUntilTheEnd(area);
    Destroy();
}

void QuorlanFrame::OnMenuAbout(wxCommandEvent&)
{
    wxMessageBox(BuildInfo(Long), _("Welcome to..."), wxOK | wxCENTRE, nullptr, -1, -1);
}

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
    map = CreateGridMap();
    map->Show();
    // The keyboard on the map at once: + and the arrow keys work from the
    // start.
    map->FocusMap();
}

GridMapFrame* QuorlanFrame::CreateGridMap()
{
    return new GridMapFrame(this, resultText);
}
