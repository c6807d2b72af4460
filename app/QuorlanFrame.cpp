#include "app/QuorlanFrame.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

#include "app/BuildInfo.h"

QuorlanFrame::QuorlanFrame(wxWindow* parent)
    : GUIFrame(parent, wxID_ANY, "Quorlan", wxDefaultPosition, wxSize(620, 466),
               wxDEFAULT_FRAME_STYLE | wxTAB_TRAVERSAL)
{
    statusBar->SetStatusText(_("Quorlans from text files"), 0);
    statusBar->SetStatusText(BuildInfo(Short), 1);
}

void QuorlanFrame::OnCloseWindow(wxCloseEvent&)
{
    Destroy();
}

void QuorlanFrame::OnMenuQuit(wxCommandEvent&)
{
    Destroy();
}

void QuorlanFrame::OnMenuAbout(wxCommandEvent&)
{
    wxMessageBox(BuildInfo(Long), _("Welcome to..."), wxOK | wxCENTRE, nullptr, -1, -1);
}
