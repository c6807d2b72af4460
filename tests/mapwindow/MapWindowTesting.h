// The map window opened as the user opens it, and driven as the user drives
// it: its buttons, its choices, a log opened or added through the file
// dialog, a row of a list clicked with the real pointer.
#pragma once

#include <gtest/gtest.h>

#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

#include "map/GridGeometry.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/TextTable.h"
#include "windowtesting/GuiTesting.h"

namespace testing_support {

// Answers a message box with `answer`, keeping what it said.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    ExpectMessage(wxString& said, int answer) : m_said(said), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_said = dialog->GetMessage();
        return m_answer;
    }

private:
    wxString& m_said;
    int m_answer;
};

class MapWindowTest : public WindowTest
{
protected:
    // Opens the map as the user does: View > Grid Map.
    MapProbe* OpenMap()
    {
        ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
        Settle();
        return MapProbe::Of(frame.Get());
    }

    static void Click(wxButton* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->HandleWindowEvent(click);
    }

    // Opens `path` with Open Log (or Add Log), as the user does, and waits
    // until it shows.
    static void OpenLog(MapProbe* map, const std::string& path)
    {
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_openLog); }, path));
        ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }, 30));
        Settle();
    }
    // Where the middle of `locator` is on the map, in its own coordinates.
    static wxPoint OnMap(MapProbe* map, const char* locator)
    {
        const quorlan::GeoRect area = quorlan::LocatorArea(locator);
        return wxPoint(static_cast<int>(map->View().X(area.CentreLongitude())),
                       static_cast<int>(map->View().Y(area.CentreLatitude())));
    }

    static void AddLog(MapProbe* map, const std::string& path)
    {
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_addLog); }, path));
        ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }, 30));
        Settle();
    }

    // Chooses entry `index` of a choice, as the user does.
    static void Choose(wxChoice* choice, int index)
    {
        choice->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetEventObject(choice);
        chosen.SetInt(index);
        choice->HandleWindowEvent(chosen);
        Settle();
    }
    static void Choose(wxChoice* choice, const wxString& entry)
    {
        const int index = choice->FindString(entry);
        ASSERT_NE(index, wxNOT_FOUND) << entry;
        Choose(choice, index);
    }

    // Clicks row `row` of a list with the real pointer (twice, for a double
    // click), in its first column.
    static void ClickRow(TextTable* table, std::size_t row, bool twice = false)
    {
        // The toolkit places the rows when it first draws them.
        ASSERT_TRUE(WaitFor([&] { return !table->RowRect(row).IsEmpty(); }))
            << "row " << row << " is out of sight";
        const wxRect at = table->RowRect(row);
        const wxPoint middle(at.x + std::min(at.width / 2, 20), at.y + at.height / 2);
        if (twice)
            DoubleClickAt(table, middle);
        else
            ClickAt(table, middle);
        // The click may come to the table in a later round of the loop
        // than the one that sent it; what it chose is checked by the test.
        WaitFor([&] { return table->SelectedRow() == static_cast<long>(row); }, 1.0);
    }

    // What Save List writes now.
    std::string SavedList(MapProbe* map)
    {
        const std::string path = dir.File("list.csv");
        EXPECT_TRUE(AnswerFileDialog([map] { Click(map->m_saveList); }, path, {},
                                     [](wxDialog&) { return wxID_YES; }));
        return ReadBytes(path);
    }

    // Each row of a list as it shows, its cells between bars.
    static std::vector<wxString> Rows(TextTable* table)
    {
        std::vector<wxString> rows;
        for (std::size_t row = 0; row < table->RowCount(); ++row) {
            wxString text;
            for (unsigned column = 0; column < table->ColumnsShown(); ++column)
                text += (column ? " | " : "") + table->CellShown(row, column);
            rows.push_back(text);
        }
        return rows;
    }
};

} // namespace testing_support
