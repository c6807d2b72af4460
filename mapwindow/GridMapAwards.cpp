// What the map window does for the award chosen: lists the squares it still
// needs and the contacts that earn it no credit, and saves its award list.
#include <wx/translation.h>

#include "io/SafeSave.h"
#include "mapwindow/GridMapFrame.h"
#include "mapwindow/ListDialog.h"
#include "mapwindow/SaveTarget.h"
#include "ui/CountText.h"

// Works with or without an award: with none chosen, the heading names the category entry selected
// in the model instead.
void GridMapFrame::ShowNeeded()
{
    // Comes before the first reading of the model, here and in the other handlers below; keep that
    // order.
    FinishJoining();
    const quorlan::NeededRows rows = m_model.Needed();
    const quorlan::NeededList list(rows);
    const quorlan::Award* award = m_model.AwardChosen();
    const wxString towards =
        award ? wxString::FromUTF8(award->Title())
              : wxString::FromUTF8(m_model.CategoryEntries()[m_model.CategoryEntry()]);
    ListDialog needed(this, _("Needed Squares"),
                      wxString::Format(_("%s still needed for %s:"),
                                       CountOf(rows.rows.size(), "square", "squares"), towards),
                      list, "needed-squares.csv", _("The list of squares needed"));
    // Returns only when the dialog is closed, so the local rows and list outlive its use of them.
    needed.ShowModal();
}

void GridMapFrame::ShowNotCounted()
{
    FinishJoining();
    const quorlan::Award* award = m_model.AwardChosen();
    // Without an award there is nothing for a contact to fail to count towards, so no dialog
    // opens.
    if (!award)
        return;
    const quorlan::NotCountedRows rows = m_model.NotCounted();
    const quorlan::NotCountedList list(rows);
    ListDialog notCounted(
        this, _("Not Counted"),
        wxString::Format(_("%s no credit towards %s:"),
                         CountOf(rows.contacts.size(), "contact earns", "contacts earn"),
                         wxString::FromUTF8(award->Title())),
        list, "not-counted.csv", _("The list of contacts not counted"));
    notCounted.ShowModal();
}

// Neither calls FinishJoining nor checks that an award is chosen: the caller does both first, as
// OnSaveAwardListButton does. The rows are gathered anew from the model at each save.
bool GridMapFrame::SaveAwardList(const wxString& path)
{
    const quorlan::ConfirmedRows rows = m_model.AwardConfirmations();
    return quorlan::SaveFileSafely(path, quorlan::CsvOf(quorlan::AwardList(rows)),
                                   _("The award list"));
}

void GridMapFrame::OnSaveAwardListButton()
{
    FinishJoining();
    const quorlan::Award* award = m_model.AwardChosen();
    if (!award)
        return;
    // The suggested file name comes from the title: "Two Words" would give "two-words.csv".
    wxString name = wxString::FromUTF8(award->Title()).Lower();
    name.Replace(" ", "-");
    const wxString path = ChooseSaveTarget(this, _("Save the award list"), name + ".csv",
                                           _("CSV table (*.csv)|*.csv"), {"csv"}, "MapList");
    // An empty path means no file to write, and nothing is saved.
    if (!path.empty())
        SaveAwardList(path);
}
