/*
 * Shows a list in a table with buttons that copy it or save it as CSV, and lays out such dialogs
 * for others too. The constructor fills the table once; after that the buttons work on the same
 * list, which is held by reference. Copying takes the cells as the table shows them, while saving
 * makes its CSV from the list itself.
 */
#include "mapwindow/ListDialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "io/SafeSave.h"
#include "mapwindow/ListTable.h"
#include "mapwindow/SaveTarget.h"
#include "ui/Accessibility.h"
#include "ui/WindowSize.h"

void LayOutListDialog(wxDialog* dialog, wxWindow* heading, wxWindow* table,
                      std::initializer_list<wxWindow*> left, wxWindow* close)
{
    const int border = dialog->FromDIP(5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* button : left)
        buttons->Add(button, 0, wxALL, border);
    buttons->AddStretchSpacer();
    buttons->Add(close, 0, wxALL, border);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, 0, wxALL, border);
    // Proportion 1 gives the table all the spare height when the dialog is resized; the heading
    // and buttons keep theirs.
    column->Add(table, 1, wxEXPAND | wxLEFT | wxRIGHT, border);
    column->Add(buttons, 0, wxEXPAND);
    dialog->SetSizer(column);
    SizeFromInside(dialog);
}

ListDialog::ListDialog(wxWindow* parent, const wxString& title, const wxString& label,
                       const quorlan::ListOfRows& list, const wxString& fileName,
                       const wxString& what)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition,
               WindowSizeOnDisplay(wxSize(640, 480), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_list(list), m_what(what)
{
    auto* heading = new wxStaticText(this, wxID_ANY, label);
    m_table = new ListTable(this, m_list);
    m_table->ShowList();
    auto* copy = new wxButton(this, wxID_COPY, _("&Copy"));
    auto* save = new wxButton(this, wxID_SAVE, wxString::FromUTF8("&Save\xE2\x80\xA6"));
    auto* close = new wxButton(this, wxID_CLOSE, _("Close"));
    SetEscapeId(wxID_CLOSE);

    LayOutListDialog(this, heading, m_table, {copy, save}, close);
    NameControls({{m_table, title, {heading}}});

    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyList(); });
    // The file name is captured by value: the constructor's reference may be gone by the time the
    // button is pressed.
    save->Bind(wxEVT_BUTTON, [this, fileName](wxCommandEvent&) {
        const wxString path =
            ChooseSaveTarget(this, wxString::Format(_("Save %s"), GetTitle().Lower()), fileName,
                             _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
        if (!path.empty())
            SaveList(path);
    });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
    m_table->SetFocus();
}

void ListDialog::CopyList() const
{
    wxString text;
    // Columns are counted in the table but rows in the list, so the two must still agree as they
    // did after ShowList().
    const unsigned columns = m_table->ColumnsShown();
    for (std::size_t row = 0; row < m_list.RowCount(); ++row) {
        // A tab goes before each cell but the first: cells A, B and C give "A\tB\tC\n".
        for (unsigned column = 0; column < columns; ++column)
            text += (column == 0 ? "" : "\t") + m_table->CellShown(row, column);
        text += "\n";
    }
    // The locker closes the clipboard again as it leaves scope. If it cannot be opened, nothing is
    // copied and nothing said; otherwise the clipboard takes ownership of the data object.
    const wxClipboardLocker locked;
    if (!!locked)
        wxTheClipboard->SetData(new wxTextDataObject(text));
}

bool ListDialog::SaveList(const wxString& path) const
{
    return quorlan::SaveFileSafely(path, quorlan::CsvOf(m_list), m_what);
}
