// The whole list of some contacts of the logs shown (those without a
// locator), to scroll through, copy and save: by call, date, time, band,
// mode, log and line (quorlan::ContactsList).
#pragma once

#include <cstdint>
#include <vector>

#include <wx/dialog.h>

#include "map/MapLists.h"

class ListTable;

class ContactListDialog : public wxDialog
{
public:
    // Lists `contacts` (indices into the log's contacts) of `tally`'s log.
    ContactListDialog(wxWindow* parent, const wxString& title, const quorlan::LogTally& tally,
                      std::vector<std::uint32_t> contacts);

    // Copies the list, a line a contact and its cells between tabs, as a
    // spreadsheet takes it.
    void CopyList() const;
    // Writes the list as CSV to `path`.
    bool SaveList(const wxString& path) const;

private:
    quorlan::ContactRows m_rows;
    quorlan::ContactsList m_list{m_rows};
    ListTable* m_table;
};
