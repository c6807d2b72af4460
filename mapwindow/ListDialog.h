// A whole list of the map's (the contacts without a locator, the squares
// still needed, the contacts that earn an award no credit), to scroll
// through, copy and save as CSV.
#pragma once

#include <initializer_list>

#include <wx/dialog.h>

#include "map/Lists.h"

class ListTable;

// Lays out a dialog of a list: `heading` above `table`, then the buttons
// `left` and, at the right, `close`; sized to what it holds.
void LayOutListDialog(wxDialog* dialog, wxWindow* heading, wxWindow* table,
                      std::initializer_list<wxWindow*> left, wxWindow* close);

class ListDialog : public wxDialog
{
public:
    // Shows `list`, which outlives the dialog, under `label`; saved, it is
    // offered as `fileName`, and named in a failure as `what` ("The list of
    // contacts").
    ListDialog(wxWindow* parent, const wxString& title, const wxString& label,
               const quorlan::ListOfRows& list, const wxString& fileName, const wxString& what);

    // Copies the list, a line a row and its cells between tabs, as a
    // spreadsheet takes it.
    void CopyList() const;
    // Writes the list as CSV to `path`.
    bool SaveList(const wxString& path) const;

private:
    const quorlan::ListOfRows& m_list;
    ListTable* m_table;
    wxString m_what;
};
