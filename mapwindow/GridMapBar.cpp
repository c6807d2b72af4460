#include "mapwindow/GridMapBar.h"

#include <wx/sizer.h>
#include <wx/translation.h>

#include "ui/Accessibility.h"

namespace {

wxString Ellipsis(const char* label)
{
    // From UTF-8 explicitly: a narrow literal would go through the locale's
    // encoding, which need not have the ellipsis.
    return wxString::FromUTF8(label) + wxString::FromUTF8("\xE2\x80\xA6");
}

} // namespace

GridMapBar::GridMapBar(wxWindow* parent, const quorlan::GridMapModel& model)
    : wxPanel(parent), m_model(model)
{
    // Made in the order the keyboard goes through them, each label before
    // what it labels (Windows gives a label's access key to the control
    // after it). Every access key is one of its own in the window.
    //
    // A log's summary may be longer than the window is wide: cut short with
    // "…", and whole in its tip and to a screen reader.
    m_summary = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                 wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    m_openLog = new wxButton(this, wxID_ANY, Ellipsis("Open &Log"));
    m_addLog = new wxButton(this, wxID_ANY, Ellipsis("A&dd Log"));
    m_logs = new wxButton(this, wxID_ANY, Ellipsis("&Your Logs"));
    m_resultArea = new wxButton(this, wxID_ANY, _("&Result Area"));
    m_skipped = new wxButton(this, wxID_ANY, Ellipsis("S&kipped Lines"));
    m_whole = new wxButton(this, wxID_ANY, _("Whol&e List"));
    m_save = new wxButton(this, wxID_ANY, Ellipsis("Save &Picture"));
    auto* bandLabel = new wxStaticText(this, wxID_ANY, _("&Band:"));
    m_band = new wxChoice(this, wxID_ANY);
    auto* whichLabel = new wxStaticText(this, wxID_ANY, _("&Contacts:"));
    m_which = new wxChoice(this, wxID_ANY);
    for (const std::string& entry : quorlan::GridMapModel::ContactsEntries())
        m_which->Append(wxString::FromUTF8(entry));
    m_which->SetSelection(0);
    auto* homeLabel = new wxStaticText(this, wxID_ANY, _("&Home:"));
    m_home = new wxTextCtrl(this, wxID_ANY);
    // Room for the longest locator in the field's own font, however large
    // the text is made (GDK_DPI_SCALE=1.5 once cut it to "FN25E").
    m_home->SetInitialSize(m_home->GetSizeFromTextSize(m_home->GetTextExtent("MM88MMW").x));
    m_homeOnly = new wxCheckBox(this, wxID_ANY, _("Every contact from ho&me"));
    LayOut({{bandLabel, m_band}, {whichLabel, m_which}, {homeLabel, m_home}});
    NameControls({
        {m_band, _("Band"), {bandLabel}},
        {m_which, _("Worked or confirmed contacts"), {whichLabel}},
        {m_home, _("Home locator"), {homeLabel}},
    });
}

void GridMapBar::LayOut(std::initializer_list<Labelled> choices)
{
    const int border = FromDIP(5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* button : {m_openLog, m_addLog, m_logs, m_resultArea, m_skipped, m_whole, m_save})
        buttons->Add(button, 0, wxALL, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [row, border](const Labelled& labelled) {
        row->Add(labelled.first, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, border);
        row->Add(labelled.second, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3 * border);
    };
    for (const Labelled& labelled : choices)
        add(labelled);
    row->Add(m_homeOnly, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, border);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The summary has a line of its own: a log's, with the contacts without
    // a locator and the farthest one, is as wide as the window.
    column->Add(m_summary, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, border);
    column->Add(buttons, 0, wxEXPAND);
    column->Add(row, 0, wxEXPAND | wxBOTTOM, border);
    SetSizer(column);
}

void GridMapBar::ShowModel(unsigned parts)
{
    if (parts & quorlan::kModePart)
        ShowMode();
    if (parts & quorlan::kHomeFieldPart) {
        m_home->ChangeValue(wxString::FromUTF8(m_model.Home()));
        MarkHome(false);
    }
    if (parts & quorlan::kSummaryPart) {
        const wxString summary = wxString::FromUTF8(m_model.Summary());
        m_summary->SetLabel(summary);
        m_summary->SetToolTip(summary);
        m_skipped->Enable(m_model.HasLeftOut());
    }
}

void GridMapBar::ShowMode()
{
    const bool logs = m_model.ShowsLogs();
    for (wxWindow* control :
         {static_cast<wxWindow*>(m_resultArea), static_cast<wxWindow*>(m_addLog),
          static_cast<wxWindow*>(m_logs), static_cast<wxWindow*>(m_band),
          static_cast<wxWindow*>(m_which), static_cast<wxWindow*>(m_homeOnly)})
        control->Enable(logs);
    // Words given only where they change: Windows lays a control out again
    // for each.
    const wxString skipped = logs ? wxString::FromUTF8("&Without Locator\xE2\x80\xA6")
                                  : wxString::FromUTF8("S&kipped Lines\xE2\x80\xA6");
    if (m_skipped->GetLabel() != skipped)
        m_skipped->SetLabel(skipped);
    // All at once: Windows' list sizes itself again after each change.
    wxArrayString entries;
    for (const std::string& entry : m_model.CategoryEntries())
        entries.push_back(wxString::FromUTF8(entry));
    if (m_band->GetStrings() != entries)
        m_band->Set(entries);
    m_band->SetSelection(static_cast<int>(m_model.CategoryEntry()));
    m_which->SetSelection(static_cast<int>(m_model.ContactsEntry()));
}

void GridMapBar::MarkHome(bool invalid)
{
    if (invalid == m_homeMarked)
        return;
    m_homeMarked = invalid;
    m_home->SetBackgroundColour(invalid ? wxColour(0xF8, 0xD7, 0xDA) : wxNullColour);
    m_home->Refresh();
}
