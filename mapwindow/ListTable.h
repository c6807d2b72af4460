// A table of the map window that shows one of its lists (map/Lists.h): the
// list's columns, its rows, each column as wide as what it shows.
#pragma once

#include <vector>

#include "map/Lists.h"
#include "ui/TextTable.h"

class ListTable : public TextTable
{
public:
    // Shows `list`, which outlives the table.
    ListTable(wxWindow* parent, const quorlan::ListOfRows& list);

    // Shows the list as it is now: its columns where they changed, its
    // rows, none of them selected, each column as wide as it needs.
    void ShowList();

private:
    const quorlan::ListOfRows& m_list;
    std::vector<quorlan::ListColumn> m_columns;
    // Each row shown's key (ListOfRows::RowKey), which changes with what it
    // says: the rows that changed are told of.
    std::vector<std::size_t> m_rowKeys;
};
