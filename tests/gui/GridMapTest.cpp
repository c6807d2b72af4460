// The grid map: drawn for a known list, opened from the menu, following the
// Result area, and saving the picture it shows.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/uiaction.h>

#include "gui/GuiTesting.h"
#include "map/Coastline.h"
#include "map/GridMapDrawing.h"
#include "map/GridMapFrame.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"

using namespace testing_support;

namespace {

// The screen point a quarter into an area from its south-west corner: away
// from the grid's lines and from the name at its centre.
wxPoint InsideOf(const quorlan::MapView& view, const char* locator)
{
    // JO62 spans 12 to 14 degrees east and 52 to 53 north, so its point is 12.5 east, 52.25 north.
    // That is also outside the subsquare JO62QM, which starts at 13.33 east, 52.5 north.
    const quorlan::GeoRect area = quorlan::LocatorArea(locator);
    return {static_cast<int>(view.X(area.west + area.Width() / 4)),
            static_cast<int>(view.Y(area.south + area.Height() / 4))};
}

wxColour ColourAt(const wxImage& image, wxPoint at)
{
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y),
                    image.GetBlue(at.x, at.y));
}

wxImage Drawn(const quorlan::MapView& view, const quorlan::GridTally& tally)
{
    wxBitmap picture(view.Width(), view.Height(), 24);
    {
        // The inner scope ends the drawing context, which releases the bitmap, before the bitmap
        // is converted to an image.
        wxMemoryDC dc(picture);
        DrawGridMap(dc, view, tally, quorlan::Coastline::World());
    }
    return picture.ConvertToImage();
}

TEST(GridMapDrawingTest, ListedSquaresAreShadedByCountAndOthersAreNot)
{
    const quorlan::GridTally tally =
        quorlan::TallyLocators("JO62\nJO62\nJO62QM\nKN05\nFN31PR\nnot one\n");
    quorlan::MapView view(400, 300);
    // Fitted to two of the listed squares only: FN31, across the Atlantic, counts in the tally but
    // does not widen the view.
    view.Fit(quorlan::TallyExtent(quorlan::TallyLocators("JO62\nKN05\n")));
    const wxImage image = Drawn(view, tally);

    // JO62 holds the most (three), KN05 the fewest (one).
    EXPECT_EQ(ColourAt(image, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    EXPECT_EQ(ColourAt(image, InsideOf(view, "KN05")), GridMapColours::FewestInSquare());
    // All four lie within the extent of the listed two, 12 to 22 degrees east and 45 to 53 north,
    // so their points fall inside the picture.
    for (const char* unlisted : {"JN67", "JN97", "JO60", "JO70"}) {
        const wxColour colour = ColourAt(image, InsideOf(view, unlisted));
        EXPECT_NE(colour, GridMapColours::MostInSquare()) << unlisted;
        EXPECT_NE(colour, GridMapColours::FewestInSquare()) << unlisted;
    }
}

TEST(GridMapDrawingTest, FromAfarTheSquaresAreShadedToo)
{
    // The whole world, where squares are a few pixels wide.
    quorlan::GridTally tally;
    std::string list;
    // The list has squares in both hemispheres, east and west, and AA00 in the south-west corner
    // of the world, at the picture's edge. JO62 comes twice so that the highest and lowest counts
    // differ.
    for (const char* locator : {"JO62", "JO62", "KN05", "FN31", "QF56", "AA00"})
        list += std::string(locator) + "\n";
    tally = quorlan::TallyLocators(list);
    quorlan::MapView view(1080, 540);
    // With 360 degrees across 1080 pixels, a degree takes 3 pixels and a square of 2 degrees takes
    // 6.
    ASSERT_LT(view.PixelsPerDegree() * quorlan::kSquareWidth, 8);
    const wxImage image = Drawn(view, tally);
    EXPECT_EQ(ColourAt(image, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    for (const char* once : {"KN05", "FN31", "QF56", "AA00"})
        EXPECT_EQ(ColourAt(image, InsideOf(view, once)), GridMapColours::FewestInSquare()) << once;
    // Each is the eastern neighbour of a listed square, so shading that spills over by a square's
    // width would be seen here.
    for (const char* unlisted : {"JO72", "KN15", "FN41", "QF66"}) {
        const wxColour colour = ColourAt(image, InsideOf(view, unlisted));
        EXPECT_NE(colour, GridMapColours::MostInSquare()) << unlisted;
        EXPECT_NE(colour, GridMapColours::FewestInSquare()) << unlisted;
    }
}

TEST(GridMapDrawingTest, ASixCharacterLocatorShowsAsItsSubsquareOnceNearEnough)
{
    // A single locator makes its square the fullest with a count of just 1, hence the MostInSquare
    // colour expected around the subsquare.
    const quorlan::GridTally tally = quorlan::TallyLocators("JO62QM\n");
    quorlan::MapView view(400, 300);
    view.Fit(quorlan::LocatorArea("JO62"));
    // Guards the test itself: below this scale the subsquare is not expected to show, and the
    // colours checked next would mean nothing.
    ASSERT_GE(view.PixelsPerDegree(), kSubsquaresFrom);
    const wxImage near = Drawn(view, tally);
    EXPECT_EQ(ColourAt(near, InsideOf(view, "JO62QM")), GridMapColours::Subsquare());
    // JO62QL touches JO62QM on the south, so this also shows that the subsquare's colour stops at
    // its edge.
    EXPECT_EQ(ColourAt(near, InsideOf(view, "JO62QL")), GridMapColours::MostInSquare());

    // From afar, the square alone.
    view.Fit(quorlan::LocatorArea("JO"));
    // A field is ten times as wide and as high as a square, which brings the scale below the
    // threshold.
    ASSERT_LT(view.PixelsPerDegree(), kSubsquaresFrom);
    const wxImage far = Drawn(view, tally);
    EXPECT_EQ(ColourAt(far, InsideOf(view, "JO62QM")), GridMapColours::MostInSquare());
}

class GridMapTest : public WindowTest
{
protected:
    // Opens the map as the user does: View > Grid Map.
    GridMapFrame* OpenMap()
    {
        ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
        Settle();
        return GridMapFrame::Of(frame.Get());
    }

    // Counts the shown windows that bear the map's name among all top-level windows, so a second
    // map is noticed even when GridMapFrame::Of returns the first.
    std::size_t OpenMaps() const
    {
        std::size_t count = 0;
        for (const wxWindow* window : wxTopLevelWindows)
            count += window->GetName() == GridMapFrame::kName && window->IsShown();
        return count;
    }
};

TEST_F(GridMapTest, TheMenuOpensOneMapAndBringsItBack)
{
    EXPECT_EQ(OpenMaps(), 0u);
    GridMapFrame* map = OpenMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsShown());
    EXPECT_EQ(map->GetTitle(), "Grid Map");
    EXPECT_EQ(map->Summary()->GetLabel(), "0 locators, 0 distinct squares in 0 fields");
    EXPECT_EQ(OpenMap(), map);
    EXPECT_EQ(OpenMaps(), 1u);
    map->Close();
    // Waits because closing a window may finish only once events have been handled. From here on
    // `map` may point to a destroyed window and is not used again.
    EXPECT_TRUE(WaitFor([&] { return OpenMaps() == 0; }));
    // Checked for null only: the map may be the old window shown again or a new one.
    EXPECT_NE(OpenMap(), nullptr);
    EXPECT_EQ(OpenMaps(), 1u);
}

TEST_F(GridMapTest, TheMapFollowsTheResultAreaAfterARunAndAnEdit)
{
    GridMapFrame* map = OpenMap();
    ASSERT_NE(map, nullptr);
    frame->adifLengthChoice->SetSelection(1);
    // Six-character locators anywhere; four-character ones at a line's end.
    Pick(frame->adifFilePicker, "log.adi",
         "<CALL:4>DL1A <GRIDSQUARE:6>JO62QM <EOR>\n<CALL:4>OK1B <GRIDSQUARE:4>JO60\n"
         "<CALL:5>W1AW <GRIDSQUARE:6>FN31PR <EOR>\n<CALL:4>DL2C <GRIDSQUARE:4>JO62\n");
    ASSERT_EQ(Result(), "JO62QM\nJO60\nFN31PR\nJO62\n");
    EXPECT_TRUE(WaitFor([&] {
        // JO62QM and JO62 share a square, which leaves JO62, JO60 and FN31, in the fields JO and
        // FN.
        return map->Summary()->GetLabel() == "4 locators, 3 distinct squares in 2 fields";
    })) << map->Summary()->GetLabel();
    // The whole list shows, the short way round.
    const quorlan::GeoRect visible = map->View().Visible();
    // The limits are the west edge of FN31PR, at -74 + 15 * 5/60 = -72.75 degrees, and the east
    // edge of JO62 and JO60, at 14. Across the Atlantic that is 86.75 degrees; the other way round
    // would take over 270.
    EXPECT_LE(visible.west, -72.75);
    EXPECT_GE(visible.east, 14);
    EXPECT_LT(visible.Width(), 180);

    // The user types a locator and a line that is none into the area.
    frame->Raise();
    // Simulated keys go to the focused control, and the insertion point must be at the end so that
    // the typing starts on the empty last line.
    frame->resultText->SetFocus();
    frame->resultText->SetInsertionPointEnd();
    wxUIActionSimulator user;
    user.MouseMove(frame->resultText->GetScreenRect().GetPosition() + wxPoint(20, 20));
    Settle();
    // Typed in lower case, it still counts, and adds both a square and the field KN.
    user.Text("kn05");
    user.Char(WXK_RETURN);
    user.Text("hello");
    EXPECT_TRUE(WaitFor([&] {
        return map->Summary()->GetLabel() ==
               "5 locators, 4 distinct squares in 3 fields; 1 line is not a locator and is skipped";
    })) << map->Summary()->GetLabel();
    EXPECT_EQ(map->Tally().locators, 5u);
}

TEST_F(GridMapTest, SavePictureWritesWhatIsShownAsPngOrSvg)
{
    frame->resultText->SetValue("JO62\nJO62\nKN05\n");
    GridMapFrame* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // A copy taken before saving, whose size and positions the saved picture is then measured
    // against.
    const quorlan::MapView view = map->View();
    // Sends the button its click directly, without the mouse. The handler runs inside this call,
    // so AnswerFileDialog is given the click to make rather than being called after it.
    const auto clickSave = [map] {
        wxCommandEvent click(wxEVT_BUTTON, map->SaveButton()->GetId());
        click.SetEventObject(map->SaveButton());
        map->SaveButton()->ProcessWindowEvent(click);
    };

    LogCapture log;
    // These bytes are no PNG, so loading the file below succeeds only if the save replaced them.
    WriteBytes(dir.File("map.png"), "an older picture");
    ASSERT_TRUE(AnswerFileDialog(clickSave, dir.File("map.png")));
    wxImage png;
    ASSERT_TRUE(png.LoadFile(dir.File("map.png"), wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetSize(), wxSize(view.Width(), view.Height()));
    EXPECT_EQ(ColourAt(png, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    EXPECT_EQ(ColourAt(png, InsideOf(view, "KN05")), GridMapColours::FewestInSquare());

    ASSERT_TRUE(AnswerFileDialog(clickSave, dir.File("map.svg")));
    // Lowered so that the colour's hex digits match in either case.
    const wxString svg = wxString::FromUTF8(ReadBytes(dir.File("map.svg"))).Lower();
    EXPECT_TRUE(svg.StartsWith("<?xml"));
    EXPECT_TRUE(svg.Contains("<svg"));
    EXPECT_TRUE(svg.Contains("c0392b")) << "the fullest square's colour";
    // Also shows that no temporary file is left beside the two pictures.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"map.png", "map.svg"}));
    EXPECT_EQ(log.All(), "");
}

} // namespace
