// The grid map window: opened from the menu, following the Result area,
// worked from the keyboard and the mouse, listing the worked squares, and
// saving the picture it shows and the list.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <functional>
#include <set>

#include "map/Coastline.h"
#include "map/MapSummary.h"
#include "map/Shading.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "mapwindow/MapWindowTesting.h"
#include "support/Platform.h"
#include "ui/Settings.h"
#include "windowtesting/KeyboardFocus.h"
#include "windowtesting/MapPixels.h"

using namespace testing_support;

namespace {

class GridMapTest : public MapWindowTest
{
protected:
    std::size_t OpenMaps() const
    {
        std::size_t count = 0;
        for (const wxWindow* window : wxTopLevelWindows)
            count += window->GetName() == GridMapFrame::kName && window->IsShown();
        return count;
    }

    // Waits until the map shows what the Result area holds.
    static void WaitUntilCounted(MapProbe* map)
    {
        ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
        Settle();
    }

    // Types into the Result area at its end, as the user does.
    void TypeIntoResult(const char* text)
    {
        frame->resultText->SetInsertionPointEnd();
        AimAt(frame->resultText);
        wxUIActionSimulator user;
        for (const char* c = text; *c; ++c) {
            if (*c == '\n')
                user.Char(WXK_RETURN);
            else
                user.Text(std::string(1, *c).c_str());
        }
        Settle();
    }

    // Presses `key` on the map, which has the keyboard.
    static void PressOnMap(MapProbe* map, int key, int modifiers = wxMOD_NONE)
    {
        AimAt(map->m_canvas);
        wxUIActionSimulator user;
        user.Char(key, modifiers);
        Settle();
    }

    // Whether the whole of `area` shows, and not far more than it.
    static bool Frames(const quorlan::MapView& view, const char* area)
    {
        const quorlan::GeoRect want = quorlan::LocatorArea(area);
        const quorlan::GeoRect shown = view.Visible();
        return shown.west <= want.west && shown.east >= want.east && shown.south <= want.south &&
               shown.north >= want.north && shown.Width() < 8 * want.Width() &&
               shown.Height() < 8 * want.Height();
    }
};

TEST_F(GridMapTest, TheMenuOpensOneMapWithTheKeyboardOnItAndBringsItBack)
{
    EXPECT_EQ(OpenMaps(), 0u);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsShown());
    EXPECT_EQ(map->GetTitle(), "Grid Map");
    EXPECT_EQ(map->m_summary->GetLabel(), "0 locators, 0 distinct squares in 0 fields");
    EXPECT_TRUE(WaitFor([map] { return wxWindow::FindFocus() == map->m_canvas; }))
        << "the keyboard is not on the map";
    frame->Raise();
    frame->resultText->SetFocus();
    EXPECT_EQ(OpenMap(), map);
    EXPECT_TRUE(WaitFor([map] { return wxWindow::FindFocus() == map->m_canvas; }));
    EXPECT_EQ(OpenMaps(), 1u);
    map->Close();
    EXPECT_TRUE(WaitFor([&] { return OpenMaps() == 0; }));
    EXPECT_NE(OpenMap(), nullptr);
    EXPECT_EQ(OpenMaps(), 1u);
}

TEST_F(GridMapTest, TheMapFollowsTheResultAreaAfterARunAndAnEdit)
{
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    frame->adifLengthChoice->SetSelection(1);
    // Six-character locators anywhere; four-character ones at a line's end.
    Pick(frame->adifFilePicker, "log.adi",
         "<CALL:4>DL1A <GRIDSQUARE:6>JO62QM <EOR>\n<CALL:4>OK1B <GRIDSQUARE:4>JO60\n"
         "<CALL:5>W1AW <GRIDSQUARE:6>FN31PR <EOR>\n<CALL:4>DL2C <GRIDSQUARE:4>JO62\n");
    ASSERT_EQ(Result(), "JO62QM\nJO60\nFN31PR\nJO62\n");
    WaitUntilCounted(map);
    EXPECT_EQ(map->m_summary->GetLabel(), "4 locators, 3 distinct squares in 2 fields");
    // The whole list shows, the short way round.
    const quorlan::GeoRect visible = map->View().Visible();
    EXPECT_LE(visible.west, -72.75);
    EXPECT_GE(visible.east, 14);
    EXPECT_LT(visible.Width(), 180);

    // The user types a locator and a line that is none into the area.
    TypeIntoResult("kn05\nhello");
    WaitUntilCounted(map);
    EXPECT_EQ(map->m_summary->GetLabel(),
              "5 locators, 4 distinct squares in 3 fields; 1 line is not a locator and is skipped");
    EXPECT_EQ(map->Tally().locators, 5u);
    EXPECT_TRUE(map->m_skipped->IsEnabled());
}

// A new run shows its list whole, even one subsquare; an edit leaves the view
// where the user put it; Whole List and Home show the list again.
TEST_F(GridMapTest, ARunFramesItsListAndAnEditKeepsTheView)
{
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    Pick(frame->adifFilePicker, "world.adi", "FN31\nQF56\nJO62\nRE78\nAA00\n");
    WaitUntilCounted(map);
    EXPECT_GT(map->View().Visible().Width(), 200);

    PressOnMap(map, '+');
    PressOnMap(map, WXK_RIGHT);
    const double scale = map->View().PixelsPerDegree();
    const double centre = map->View().CentreLongitude();
    TypeIntoResult("JO62\n");
    WaitUntilCounted(map);
    EXPECT_EQ(map->Tally().locators, 6u);
    EXPECT_DOUBLE_EQ(map->View().PixelsPerDegree(), scale) << "an edit changed the view";
    EXPECT_DOUBLE_EQ(map->View().CentreLongitude(), centre);

    Pick(frame->adifFilePicker, "one.adi", "<GRIDSQUARE:6>KJ54SU\n");
    WaitUntilCounted(map);
    EXPECT_TRUE(Frames(map->View(), "KJ54")) << map->View().Visible().Width();

    map->m_canvas->FitTo(quorlan::LocatorArea("JO"));
    ASSERT_FALSE(Frames(map->View(), "KJ54"));
    Click(map->m_whole);
    EXPECT_TRUE(Frames(map->View(), "KJ54"));

    map->m_canvas->FitTo(quorlan::LocatorArea("JO"));
    PressOnMap(map, WXK_HOME);
    EXPECT_TRUE(Frames(map->View(), "KJ54"));
}

// What the window paints is the picture of what it shows, drawn anew: the
// land it keeps from one paint to the next, and the names' sizes, follow
// the map as it is zoomed and moved, and the shades follow the list.
TEST_F(GridMapTest, WhatTheWindowPaintsIsTheMapAsItStandsNow)
{
    frame->resultText->SetValue("JO62\nJO62\nKN05\nFN31PR\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    WaitUntilCounted(map);
    const auto picture = [map](bool painted) {
        const quorlan::MapView& view = map->View();
        wxBitmap pixels(view.Width(), view.Height(), 24);
        {
            wxMemoryDC dc(pixels);
            if (painted)
                map->m_canvas->Draw(dc);
            else
                DrawGridMap(dc, view, map->Tally(), quorlan::Coastline::World(), false,
                            map->m_canvas->Marks());
        }
        return pixels.ConvertToImage();
    };
    // Every pixel alike, but for the frame the map draws round itself when
    // it has the keyboard.
    const auto differing = [&] {
        const wxImage painted = picture(true);
        const wxImage drawn = picture(false);
        const int ring = 2 * std::max(2, map->m_canvas->FromDIP(2));
        int count = 0;
        for (int x = ring; x < painted.GetWidth() - ring; ++x) {
            for (int y = ring; y < painted.GetHeight() - ring; ++y)
                count += ColourAt(painted, {x, y}) != ColourAt(drawn, {x, y});
        }
        return count;
    };
    EXPECT_EQ(differing(), 0) << "as it opens";
    PressOnMap(map, '+');
    EXPECT_EQ(differing(), 0) << "zoomed in";
    PressOnMap(map, WXK_RIGHT);
    PressOnMap(map, WXK_DOWN);
    EXPECT_EQ(differing(), 0) << "moved";
    // Near enough for the squares' names.
    map->m_canvas->FitTo(quorlan::LocatorArea("JO62"));
    EXPECT_EQ(differing(), 0) << "at JO62";
    frame->resultText->AppendText("JO63\nJO63\nJO63\n");
    WaitUntilCounted(map);
    ASSERT_EQ(map->Tally().CountIn(quorlan::SquareNumber("JO63")), 3u);
    EXPECT_EQ(differing(), 0) << "after an edit";
    PressOnMap(map, WXK_HOME);
    EXPECT_EQ(differing(), 0) << "the whole list again";
}

// Every function of the map has a key: + and - zoom about the middle, the
// arrows move it, Tab goes on to the next control, Escape closes it.
TEST_F(GridMapTest, TheKeysOfTheMap)
{
    frame->resultText->SetValue("JO62\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    map->m_canvas->FitTo(quorlan::LocatorArea("JO"));
    const quorlan::MapView before = map->View();

    PressOnMap(map, '+');
    EXPECT_NEAR(map->View().PixelsPerDegree(), before.PixelsPerDegree() * 1.25, 1e-9);
    EXPECT_NEAR(map->View().CentreLongitude(), before.CentreLongitude(), 1e-9);
    PressOnMap(map, '-');
    EXPECT_NEAR(map->View().PixelsPerDegree(), before.PixelsPerDegree(), 1e-9);

    const double step = before.Width() * GridMapCanvas::kPanShare / before.PixelsPerDegree();
    PressOnMap(map, WXK_RIGHT);
    EXPECT_NEAR(map->View().CentreLongitude(), before.CentreLongitude() + step, 1e-9);
    PressOnMap(map, WXK_LEFT);
    PressOnMap(map, WXK_UP);
    EXPECT_GT(map->View().CentreLatitude(), before.CentreLatitude());
    EXPECT_NEAR(map->View().CentreLongitude(), before.CentreLongitude(), 1e-9);

    PressOnMap(map, WXK_TAB);
    EXPECT_FALSE(HasKeyboard(map->m_canvas)) << "Tab did not leave the map";
    EXPECT_TRUE(HasKeyboard(map->m_order)) << "Tab did not go on to the next control";

    wxWeakRef<GridMapFrame> weak(map);
    PressOnMap(map, WXK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !weak || !weak->IsShown(); })) << "Escape left it open";
}

// The mouse as the user moves it: the wheel zooms about the point under the
// pointer, which stays where it is; dragging carries the map with the
// pointer, the place pressed on staying under it.
TEST_F(GridMapTest, TheWheelZoomsAboutThePointerAndDraggingCarriesTheMap)
{
    // A small list, framed near enough that a step out stays within the
    // map's limits.
    frame->resultText->SetValue("JO62\nJO72\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    GridMapCanvas* canvas = map->m_canvas;
    const quorlan::MapView& view = map->View();
    const wxPoint at(canvas->GetClientSize().x / 3, canvas->GetClientSize().y / 3);
    const double longitude = view.Longitude(at.x);
    const double latitude = view.Latitude(at.y);
    const double scale = view.PixelsPerDegree();

    // One step away, then two towards the user: the wheel's own events.
    for (const auto& [rotation, factor] : {std::pair<int, double>{-120, 1 / 1.25}, {240, 1.5625}}) {
        const double before = view.PixelsPerDegree();
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(canvas);
        wheel.SetPosition(at);
        wheel.m_wheelRotation = rotation;
        wheel.m_wheelDelta = 120;
        wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
        canvas->HandleWindowEvent(wheel);
        EXPECT_NEAR(view.PixelsPerDegree(), before * factor, 1e-9 * before);
        EXPECT_NEAR(view.Longitude(at.x), longitude, 1e-6);
        EXPECT_NEAR(view.Latitude(at.y), latitude, 1e-6);
    }
    EXPECT_NEAR(view.PixelsPerDegree(), scale * 1.25, 1e-9 * scale);

    // Pressed, moved and let go with the real pointer.
    AimAt(canvas);
    const double pressedLongitude = view.Longitude(at.x);
    const double pressedLatitude = view.Latitude(at.y);
    const wxPoint to = at + wxPoint(60, 40);
    ASSERT_TRUE(DragWithPointer(canvas->ClientToScreen(at), wxPoint(15, 10), 4))
        << "the map was not let go";
    EXPECT_NEAR(view.Longitude(to.x), pressedLongitude, 1e-6);
    EXPECT_NEAR(view.Latitude(to.y), pressedLatitude, 1e-6);
    EXPECT_NEAR(view.PixelsPerDegree(), scale * 1.25, 1e-9 * scale) << "dragging zoomed";
}

// A home typed is kept for the next start of the program (its settings
// read again from their file), and shown as the map opens.
TEST_F(GridMapTest, AHomeTypedIsKeptForTheNextStart)
{
    OpenSettingsFile(dir.File("settings.conf"));
    frame->resultText->SetValue("JO62\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_home->GetValue(), "");
    map->m_home->SetFocus();
    AimAt(map->m_home);
    wxUIActionSimulator user;
    for (const char c : std::string("kn05")) {
        user.Text(std::string(1, c).c_str());
        Settle();
    }
    ASSERT_EQ(map->m_home->GetValue(), "kn05");
    map->Close();
    Settle();
    CloseSettingsStore();

    OpenSettingsFile(dir.File("settings.conf"));
    map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_home->GetValue(), "KN05");
    CloseSettingsStore();
}

// The status line names the square under the pointer and its count: the
// field's letters and the square's digits each in their place.
TEST_F(GridMapTest, TheStatusLineNamesTheSquareUnderThePointer)
{
    frame->resultText->SetValue("JO62\nJO62\nKN05\nKN05\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const auto& [square, said] :
         {std::pair<const char*, const char*>{"JO62", "JO62: 2 locators"},
          {"KN05", "KN05: 3 locators"},
          {"JN59", "JN59"}}) {
        wxMouseEvent motion(wxEVT_MOTION);
        const wxPoint at = InsideOf(map->View(), square);
        motion.SetPosition(at);
        motion.SetEventObject(map->m_canvas);
        map->m_canvas->ProcessWindowEvent(motion);
        EXPECT_EQ(map->GetStatusBar()->GetStatusText(), said);
    }
}

// The worked squares, each with its count and distinct subsquares, in either
// order; choosing one shows it on the map; Save List writes them as CSV.
TEST_F(GridMapTest, TheListOfWorkedSquaresShowsThemAndSavesThem)
{
    frame->resultText->SetValue("KN05\nJO62QM\nJO62QN\nJO62\nKN05\nKN05\nFN31\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    TextTable* squares = map->m_squaresTable;
    const auto row = [squares](std::size_t item) {
        return squares->CellShown(item, 0) + " " + squares->CellShown(item, 1) + " " +
               squares->CellShown(item, 2);
    };
    ASSERT_EQ(squares->RowCount(), 3u);
    EXPECT_EQ(row(0), "FN31 1 0");
    EXPECT_EQ(row(1), "JO62 3 2");
    EXPECT_EQ(row(2), "KN05 3 0");
    ASSERT_EQ(map->m_fieldsTable->RowCount(), 3u);
    EXPECT_EQ(map->m_fieldsTable->CellShown(1, 0) + " " + map->m_fieldsTable->CellShown(1, 2),
              "JO 3");

    Choose(map->m_order, 1);
    EXPECT_EQ(row(0), "JO62 3 2");
    EXPECT_EQ(row(1), "KN05 3 0");
    EXPECT_EQ(row(2), "FN31 1 0");

    // Chosen in the list with the arrow keys: the map shows it.
    AimAt(squares);
    wxUIActionSimulator user;
    user.Char(WXK_DOWN);
    Settle();
    user.Char(WXK_DOWN);
    Settle();
    const long chosenRow = squares->SelectedRow();
    ASSERT_GE(chosenRow, 0) << "the arrow keys chose no row";
    const quorlan::GeoRect area = quorlan::LocatorArea(
        squares->CellShown(static_cast<std::size_t>(chosenRow), 0).utf8_string());
    EXPECT_NEAR(map->View().CentreLongitude(), area.CentreLongitude(), 1e-9);
    EXPECT_NEAR(map->View().CentreLatitude(), area.CentreLatitude(), 1e-9);
    EXPECT_GE(map->View().PixelsPerDegree(), kSquareNamesFrom) << "too far to see it";

    ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_saveList); }, dir.File("worked")));
    EXPECT_EQ(ReadBytes(dir.File("worked.csv")),
              "square,locators,subsquares\r\nJO62,3,2\r\nKN05,3,0\r\nFN31,1,0\r\n");
}

// Text typed into the Result area beyond ASCII, as the map counts it: a
// character beyond one byte is no letter of a locator, so its line is
// skipped, and shown with "?" in its place; one beyond U+FFFF is one
// character too.
TEST_F(GridMapTest, TextBeyondAsciiInTheResultAreaIsSkippedLineByLine)
{
    frame->resultText->SetValue(wxString::FromUTF8("jo62\nJO62\xE2\x82\xAC\n\xC3\x84"
                                                   "B12\n"
                                                   "\xF0\x9F\x93\xA1KN05\nKN05\n"));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Tally().locators, 2u);
    EXPECT_EQ(map->Tally().skipped, 3u);
    const wxString skipped = wxString::FromUTF8(quorlan::SkippedLinesText(map->Tally()));
    EXPECT_TRUE(skipped.Contains("Line 2: \"JO62?\"")) << skipped;
    EXPECT_TRUE(skipped.Contains(wxString::FromUTF8("Line 3: \"\xC3\x84"
                                                    "B12\"")))
        << skipped;
    EXPECT_TRUE(skipped.Contains("Line 4: \"?KN05\"")) << skipped;
}

// The lines that are skipped, named with their numbers, to be mended.
TEST_F(GridMapTest, SkippedLinesAreShownByNumberAndText)
{
    frame->resultText->SetValue("JO62\nhello\nKN05 \nJO6\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_summary->GetLabel(),
              "2 locators, 2 distinct squares in 2 fields; 2 lines are not locators and are "
              "skipped");
    ASSERT_TRUE(map->m_skipped->IsEnabled());
    wxString shown;
    const ExpectMessage seen(shown, wxID_OK);
    wxTestingModalHook hook;
    hook.AddExpectation(seen);
    Click(map->m_skipped);
    EXPECT_TRUE(shown.Contains("Line 2: \"hello\"")) << shown;
    EXPECT_TRUE(shown.Contains("Line 4: \"JO6\"")) << shown;
    EXPECT_FALSE(shown.Contains("KN05")) << shown;
}

// Save Picture asks before it replaces a file, about the very name it
// writes: a name typed without extension gets the kind's before the
// question. The kind chosen in the dialog sets the default name's.
TEST_F(GridMapTest, SavePictureAsksAboutTheNameItWritesAndTheKindSetsIt)
{
    frame->resultText->SetValue("JO62\nJO62\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    const quorlan::MapView view = map->View();
    const auto clickSave = [map] { Click(map->m_save); };
    LogCapture log;
    WriteBytes(dir.File("noext.png"), "an older picture");
    for (const int answer : {wxID_NO, wxID_YES}) {
        wxString asked;
        ASSERT_TRUE(AnswerFileDialog(clickSave, dir.File("noext"), {}, [&](wxDialog& dialog) {
            if (auto* question = dynamic_cast<wxMessageDialog*>(&dialog))
                asked = question->GetMessage();
            return answer;
        }));
        EXPECT_TRUE(asked.Contains("\"noext.png\" already exists")) << asked;
        if (answer == wxID_NO) {
            EXPECT_EQ(ReadBytes(dir.File("noext.png")), "an older picture");
        }
    }
    wxImage png;
    ASSERT_TRUE(png.LoadFile(dir.File("noext.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetSize(), wxSize(view.Width(), view.Height()));
    EXPECT_EQ(ColourAt(png, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    EXPECT_EQ(ColourAt(png, InsideOf(view, "KN05")), GridMapColours::FewestInSquare());

    // The default name, with the SVG kind chosen.
    ASSERT_TRUE(AnswerFileDialog(clickSave, dir.File("grid-map.png"),
                                 [](wxFileDialog& dialog) { dialog.SetFilterIndex(1); }));
    const wxString svg = wxString::FromUTF8(ReadBytes(dir.File("grid-map.svg"))).Lower();
    EXPECT_TRUE(svg.StartsWith("<?xml"));
    EXPECT_TRUE(svg.Contains("<svg"));
    EXPECT_TRUE(svg.Contains("c0392b")) << "the fullest square's colour";
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"grid-map.svg", "noext.png"}));
    EXPECT_EQ(log.All(), "");
}

// The summary of a long list writes its counts as every other count of the
// program: the thousands separated.
TEST_F(GridMapTest, ALongListIsSummedUpWithItsThousandsSeparated)
{
    std::string list;
    for (int n = 0; n < 1234; ++n)
        list += "JO" + std::to_string(10 + n % 90) + "\n";
    frame->resultText->SetValue(list);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_summary->GetLabel(), "1,234 locators, 90 distinct squares in 1 field");
}

// A save that fails names what was not saved, where it says so: the
// picture, or the list of worked squares, never the Result area's list.
TEST_F(GridMapTest, AFailedSaveNamesWhatWasNotSaved)
{
    frame->resultText->SetValue("JO62\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Refused at once, or (a disk that is always full) failing part way.
    std::vector<std::pair<std::string, bool>> targets;
    for (const std::string& target : UnwritableTargets(dir))
        targets.emplace_back(target, false);
#ifndef _WIN32
    targets.emplace_back("/dev/full", true);
#endif
    for (const auto& [target, partWay] : targets) {
        SCOPED_TRACE(target);
        const wxString path = wxString::FromUTF8(target);
        for (const auto& [save, what] :
             {std::pair<std::function<bool()>, const char*>{[&] { return map->SavePicture(path); },
                                                            "The map picture was not"},
              {[&] { return map->SaveList(path); }, "The list of worked squares was not"}}) {
            LogCapture log;
            EXPECT_FALSE(save());
            EXPECT_FALSE(log.Errors().empty());
            if (partWay) {
                EXPECT_TRUE(log.All().Contains(what)) << log.All();
            }
            EXPECT_FALSE(log.All().Contains("result list")) << log.All();
        }
    }
}

} // namespace
