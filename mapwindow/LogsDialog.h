// The logs the map shows, each as it was read (its name, format, contacts
// and station), from which the user may remove one.
#pragma once

#include <wx/dialog.h>

#include "map/MapLists.h"

class ListTable;

class LogsDialog : public wxDialog
{
public:
    // Shows `list`, which outlives the dialog.
    LogsDialog(wxWindow* parent, const quorlan::LogsList& list);

    // The row of the log the user removed; -1 for none.
    long Removed() const { return m_removed; }

private:
    ListTable* m_table;
    long m_removed = -1;
};
