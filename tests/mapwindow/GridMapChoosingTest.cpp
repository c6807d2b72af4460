// Choosing in the map window with the mouse as with the keys: a click on a
// row of a list, on a square of the map, a double click on a field; and the
// contacts listed below the squares, which follow whatever is chosen.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <cmath>

#include "map/GridGeometry.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/MapWindowTesting.h"
#include "support/LogFixtures.h"

using namespace testing_support;

namespace {

class GridMapChoosingTest : public MapWindowTest
{
protected:
    // The calls listed below the squares.
    static std::vector<wxString> CallsListed(MapProbe* map)
    {
        std::vector<wxString> calls;
        for (std::size_t row = 0; row < map->m_contactsTable->RowCount(); ++row)
            calls.push_back(map->m_contactsTable->CellShown(row, 0));
        return calls;
    }

    static bool Centred(MapProbe* map, const char* locator)
    {
        const quorlan::GeoRect area = quorlan::LocatorArea(locator);
        return std::abs(map->View().CentreLongitude() - area.CentreLongitude()) < 1e-9 &&
               std::abs(map->View().CentreLatitude() - area.CentreLatitude()) < 1e-9;
    }

    // Whether the whole of `area` shows, and not far more than it.
    static bool Frames(MapProbe* map, const char* locator)
    {
        const quorlan::GeoRect want = quorlan::LocatorArea(locator);
        const quorlan::GeoRect shown = map->View().Visible();
        return shown.west <= want.west && shown.east >= want.east && shown.south <= want.south &&
               shown.north >= want.north && shown.Width() < 8 * want.Width() &&
               shown.Height() < 8 * want.Height();
    }
};

TEST_F(GridMapChoosingTest, AClickOnARowOrOnTheMapChoosesAsTheKeysDo)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    TextTable* squares = map->m_squaresTable;
    ASSERT_EQ(Rows(squares).size(), 3u);
    ASSERT_EQ(squares->CellShown(2, 0), "JO62");

    // A row clicked: chosen, the map goes to it, its contacts are listed.
    ClickRow(squares, 2);
    EXPECT_EQ(squares->SelectedRow(), 2);
    EXPECT_TRUE(Centred(map, "JO62"));
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in JO62");
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"DL1FF"}));
    // Another: its contacts replace those of the first.
    ClickRow(squares, 0);
    EXPECT_EQ(squares->SelectedRow(), 0);
    EXPECT_TRUE(Centred(map, "FN42"));
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42");
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"W1AA", "W1BB", "W1CC", "W1DD"}));

    // A square clicked on the map: its row chosen and its contacts listed,
    // and the map stays where the user has it.
    const double longitude = map->View().CentreLongitude();
    const double latitude = map->View().CentreLatitude();
    const double scale = map->View().PixelsPerDegree();
    ClickAt(map->m_canvas, OnMap(map, "FN43"));
    EXPECT_EQ(squares->SelectedRow(), 1);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN43");
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"W1DD"}));
    EXPECT_EQ(map->View().CentreLongitude(), longitude);
    EXPECT_EQ(map->View().CentreLatitude(), latitude);
    EXPECT_EQ(map->View().PixelsPerDegree(), scale);
    // A button released over the map that was not pressed on it (the end
    // of a double click that chose a file in a dialog over the map)
    // chooses nothing.
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(OnMap(map, "FN42"));
    release.SetEventObject(map->m_canvas);
    map->m_canvas->ProcessWindowEvent(release);
    Settle();
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN43");
    // One that nobody worked: no row, and nothing to list, said so.
    ClickAt(map->m_canvas, OnMap(map, "FN32"));
    EXPECT_EQ(squares->SelectedRow(), -1);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN32: none of those chosen");
    EXPECT_TRUE(CallsListed(map).empty());

    // A field clicked is framed; a double click frames it again after the
    // map was moved away.
    TextTable* fields = map->m_fieldsTable;
    ASSERT_EQ(fields->CellShown(1, 0), "JO");
    ClickRow(fields, 1);
    EXPECT_EQ(fields->SelectedRow(), 1);
    EXPECT_TRUE(Frames(map, "JO"));
    map->m_canvas->FitTo(quorlan::LocatorArea("FN"));
    ASSERT_FALSE(Frames(map, "JO"));
    ClickRow(fields, 1, true);
    EXPECT_TRUE(Frames(map, "JO"));
}

// The Result area's list: the same clicks choose the same way.
TEST_F(GridMapChoosingTest, AClickChoosesInTheResultAreasListToo)
{
    frame->resultText->SetValue("KN05\nJO62QM\nJO62QN\nFN31\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    Settle();
    TextTable* squares = map->m_squaresTable;
    ASSERT_EQ(squares->CellShown(1, 0), "JO62");
    ClickRow(squares, 1);
    EXPECT_EQ(squares->SelectedRow(), 1);
    EXPECT_TRUE(Centred(map, "JO62"));
    ClickRow(squares, 2);
    EXPECT_EQ(squares->SelectedRow(), 2);
    EXPECT_TRUE(Centred(map, "KN05"));
    ClickRow(map->m_fieldsTable, 0);
    EXPECT_TRUE(Frames(map, "FN"));
    // The map names the square for the list as well.
    map->m_canvas->FitTo(quorlan::LocatorArea("JO62"));
    Settle();
    ClickAt(map->m_canvas, OnMap(map, "JO62"));
    EXPECT_EQ(squares->SelectedRow(), 1);
    EXPECT_FALSE(map->m_contactsTable->IsShown()) << "a list of locators has no contacts";
}

TEST_F(GridMapChoosingTest, TheContactsFollowTheSquareTheBandTheChoiceAndTheLog)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    WriteBytes(dir.File("other.adi"),
               "<EOH><CALL:4>K2AA<BAND:2>2m<GRIDSQUARE:4>FN20<MY_GRIDSQUARE:4>FN31<EOR>\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in the square chosen: choose one");
    EXPECT_TRUE(CallsListed(map).empty());
    ClickRow(map->m_squaresTable, 0);
    ASSERT_EQ(CallsListed(map).size(), 4u);

    // The band: the square stays chosen, with the contacts of that band.
    Choose(map->m_band, "2m");
    EXPECT_EQ(map->m_squaresTable->SelectedRow(), 0);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42");
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"W1CC", "W1DD"}));
    // A band where it was not worked: said so, nothing listed.
    Choose(map->m_band, "20m");
    EXPECT_EQ(map->m_squaresTable->SelectedRow(), -1);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42: none of those chosen");
    EXPECT_TRUE(CallsListed(map).empty());
    // Back on every band, confirmed only.
    Choose(map->m_band, "All bands");
    Choose(map->m_which, "Confirmed");
    EXPECT_EQ(map->m_squaresTable->SelectedRow(), 0);
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in FN42");
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"W1AA", "W1CC"}));

    // Another log: nothing of the last one stays.
    OpenLog(map, dir.File("other.adi"));
    EXPECT_EQ(map->m_contactsLabel->GetLabelText(), "Contacts in the square chosen: choose one");
    EXPECT_TRUE(CallsListed(map).empty());
    ClickRow(map->m_squaresTable, 0);
    EXPECT_EQ(CallsListed(map), (std::vector<wxString>{"K2AA"}));
}

// The status line's word on the square under the pointer follows the
// band and the contacts chosen while the pointer rests there (it once kept
// the count of the list before until the pointer moved).
TEST_F(GridMapChoosingTest, WhatTheStatusLineSaysOfTheSquareUnderThePointerFollowsTheChoice)
{
    WriteBytes(dir.File("log.adi"), kSmallLog);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    wxUIActionSimulator user;
    user.MouseMove(map->m_canvas->ClientToScreen(OnMap(map, "FN42")));
    const auto said = [map] { return map->GetStatusBar()->GetStatusText(); };
    ASSERT_TRUE(WaitFor([&] { return said().StartsWith("FN42"); })) << said();
    EXPECT_EQ(said(), "FN42: 4 contacts");
    Choose(map->m_band, "2m");
    EXPECT_EQ(said(), "FN42: 2 contacts");
    Choose(map->m_which, "Confirmed");
    EXPECT_EQ(said(), "FN42: 1 contact");
    Choose(map->m_band, "20m");
    EXPECT_EQ(said(), "FN42");
}

} // namespace
