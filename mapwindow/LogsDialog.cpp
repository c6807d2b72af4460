/*
 * Lists the logs and lets one be picked for removal. The dialog removes nothing itself: it ends
 * with wxID_OK, and its caller then reads the row from Removed().
 */
#include "mapwindow/LogsDialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "mapwindow/ListDialog.h"
#include "mapwindow/ListTable.h"
#include "ui/Accessibility.h"
#include "ui/WindowSize.h"

LogsDialog::LogsDialog(wxWindow* parent, const quorlan::LogsList& list)
    : wxDialog(parent, wxID_ANY, _("Logs Shown"), wxDefaultPosition,
               WindowSizeOnDisplay(wxSize(560, 300), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* heading = new wxStaticText(this, wxID_ANY, _("&Logs shown on the map:"));
    m_table = new ListTable(this, list);
    m_table->ShowList();
    // An empty list has no row 0 to select.
    if (list.RowCount() > 0)
        m_table->SelectRow(0);
    auto* remove = new wxButton(this, wxID_REMOVE, _("&Remove"));
    auto* close = new wxButton(this, wxID_CLOSE, _("Close"));
    SetEscapeId(wxID_CLOSE);

    LayOutListDialog(this, heading, m_table, {remove}, close);
    NameControls({{m_table, _("Logs shown"), {heading}}});

    remove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // With no row selected this is negative, and the dialog stays open. EndModal() may be
        // called only while the dialog is modal, hence the check here and in Close.
        m_removed = m_table->SelectedRow();
        if (m_removed >= 0 && IsModal())
            EndModal(wxID_OK);
    });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (IsModal())
            EndModal(wxID_CLOSE);
    });
    m_table->SetFocus();
}
