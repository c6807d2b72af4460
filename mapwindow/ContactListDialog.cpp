/*
 * Lists the contacts that have no locator in a table, to be copied as tab-separated text or saved
 * as CSV. The dialog keeps only indices into the log's contacts, and Cell() looks up each text
 * when it is asked for. The table and CopyList() both go through Cell(), so what is copied reads
 * as it is shown, while SaveList() passes the same indices to ContactsCsv().
 */
#include "mapwindow/ContactListDialog.h"

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

#include "io/SafeSave.h"
#include "mapwindow/ContactText.h"
#include "mapwindow/SaveTarget.h"
#include "ui/Accessibility.h"
#include "ui/CountText.h"
#include "ui/TextTable.h"
#include "ui/WindowSize.h"

namespace {

// The order must match the columns given to the table in the constructor, since Cell() gets a
// column by its position. CopyList() runs from kCall to kLine, so a new column belongs between
// these two or needs that loop changed.
enum Column : unsigned
{
    kCall,
    kDate,
    kTime,
    kBand,
    kMode,
    kLog,
    kLine
};

} // namespace

ContactListDialog::ContactListDialog(wxWindow* parent, const wxString& title,
                                     const quorlan::LogTally& tally,
                                     std::vector<std::uint32_t> contacts)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition,
               WindowSizeOnDisplay(wxSize(640, 480), parent),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_tally(tally), m_contacts(std::move(contacts))
{
    // The number is passed twice: as an unsigned to choose the singular or plural, and as text
    // from CountText() to fill the %s. It comes from m_contacts because the parameter has already
    // been moved from.
    const wxString text = wxString::Format(
        wxGetTranslation("%s contact gives no locator, and is on no square of the map:",
                         "%s contacts give no locator, and are on no square of the map:",
                         static_cast<unsigned>(m_contacts.size())),
        CountText(m_contacts.size()));
    auto* label = new wxStaticText(this, wxID_ANY, text);
    // The widest texts: the longest call and mode, the longest file name.
    const quorlan::ContactLog& log = tally.Log();
    // The sample call gives the column a least width; only a longer call from the list replaces
    // it.
    wxString call = "W1AW";
    wxString file;
    for (const std::uint32_t index : m_contacts) {
        const quorlan::Contact& contact = log.contacts[index];
        if (contact.callLength > call.length())
            call = CallText(log.CallOf(contact));
    }
    for (const std::string& name : log.files) {
        if (name.size() > file.length())
            file = wxString::FromUTF8(name);
    }
    // Entries stand in the order of the Column enum. The table belongs to the dialog as its child
    // window, so it is not deleted here.
    m_table = new TextTable(this,
                            {{_("Call"), false, call},
                             {_("Date"), false, "2024-06-01"},
                             {_("Time"), false, "00:00"},
                             {_("Band"), false, "Satellite"},
                             {_("Mode"), false, "MFSK16"},
                             {_("Log"), false, file},
                             {_("Line"), true, CountText(log.contacts.empty() ? 0 : 9999999)}},
                            [this](std::size_t row, unsigned column) { return Cell(row, column); });
    m_table->SetRowCount(m_contacts.size());
    auto* copy = new wxButton(this, wxID_COPY, _("&Copy"));
    auto* save = new wxButton(this, wxID_SAVE, wxString::FromUTF8("&Save\xE2\x80\xA6"));
    auto* close = new wxButton(this, wxID_CLOSE, _("Close"));
    // Escape looks for a Cancel button by default, so Close has to be named for it.
    SetEscapeId(wxID_CLOSE);

    const int border = FromDIP(5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(copy, 0, wxALL, border);
    buttons->Add(save, 0, wxALL, border);
    buttons->AddStretchSpacer();
    buttons->Add(close, 0, wxALL, border);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, 0, wxALL, border);
    // The only part with a proportion of 1, so the table takes the extra height when the dialog is
    // made larger.
    column->Add(m_table, 1, wxEXPAND | wxLEFT | wxRIGHT, border);
    column->Add(buttons, 0, wxEXPAND);
    SetSizer(column);
    SizeFromInside(this);
    SetAccessibleName(m_table, title);
    AddAccessibleLabel(m_table, label);

    copy->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CopyList(); });
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        const wxString path = ChooseSaveTarget(this, _("Save the list of contacts"), "contacts.csv",
                                               _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
        // Nothing is written when the path comes back empty.
        if (!path.empty())
            SaveList(path);
    });
    // EndModal() requires that the dialog was opened with ShowModal().
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); });
    m_table->SetFocus();
}

wxString ContactListDialog::Cell(std::size_t row, unsigned column) const
{
    // A row past the end gives an empty text, but the index stored in the row is used unchecked
    // below: it must be valid in the tally's log for as long as the dialog is open.
    if (row >= m_contacts.size())
        return wxString();
    const quorlan::ContactLog& log = m_tally.Log();
    const quorlan::Contact& contact = log.contacts[m_contacts[row]];
    switch (column) {
    case kCall:
        return CallText(log.CallOf(contact));
    case kDate:
        return quorlan::DateText(contact.date);
    case kTime:
        return quorlan::TimeText(contact.time);
    case kBand:
        return CategoryText(contact);
    case kMode:
        return log.modes[contact.mode];
    case kLog:
        // A file number without a name gives an empty cell.
        return contact.file < log.files.size() ? wxString::FromUTF8(log.files[contact.file])
                                               : wxString();
    case kLine:
        return CountText(contact.line);
    default:
        return wxString();
    }
}

void ContactListDialog::CopyList() const
{
    wxString text;
    for (std::size_t row = 0; row < m_contacts.size(); ++row) {
        // Tabs go between cells and a line feed after each row, so a spreadsheet can paste them as
        // columns; no heading line is copied.
        for (unsigned column = kCall; column <= kLine; ++column)
            text += (column == kCall ? "" : "\t") + Cell(row, column);
        text += "\n";
    }
    // Holds the clipboard open until the end of the method. If it cannot be opened, nothing is
    // copied.
    const wxClipboardLocker locked;
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    if (!!locked)
        wxTheClipboard->SetData(new wxTextDataObject(text));
}

bool ContactListDialog::SaveList(const wxString& path) const
{
    // The rows keep the order of m_contacts, and the result of the save goes back to the caller.
    return quorlan::SaveFileSafely(path, quorlan::ContactsCsv(m_tally.Log(), m_contacts));
}
