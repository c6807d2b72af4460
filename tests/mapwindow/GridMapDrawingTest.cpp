// Drawing the grid map for a known list: the shades, the subsquares, the
// names and the legend, read from the pixels drawn.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include <set>

#include "map/Coastline.h"
#include "map/Shading.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/TextTable.h"
#include "windowtesting/GuiTesting.h"
#include "windowtesting/KeyboardFocus.h"
#include "windowtesting/MapPixels.h"

using namespace testing_support;

namespace {

// Drawn into a bitmap as large as the view, or larger, as the Windows port's
// buffered paint draws into a buffer it shares among windows.
wxImage Drawn(const quorlan::MapView& view, const quorlan::GridTally& tally, int extra = 0)
{
    wxBitmap picture(view.Width() + extra, view.Height() + extra, 24);
    {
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
    view.Fit(quorlan::TallyExtent(quorlan::TallyLocators("JO62\nKN05\n")));
    const wxImage image = Drawn(view, tally);

    // JO62 holds the most (three), KN05 the fewest (one).
    EXPECT_EQ(ColourAt(image, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    EXPECT_EQ(ColourAt(image, InsideOf(view, "KN05")), GridMapColours::FewestInSquare());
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
    for (const char* locator : {"JO62", "JO62", "KN05", "FN31", "QF56", "AA00"})
        list += std::string(locator) + "\n";
    tally = quorlan::TallyLocators(list);
    quorlan::MapView view(1080, 540);
    ASSERT_LT(view.PixelsPerDegree() * quorlan::kSquareWidth, 8);
    const wxImage image = Drawn(view, tally);
    EXPECT_EQ(ColourAt(image, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
    for (const char* once : {"KN05", "FN31", "QF56", "AA00"})
        EXPECT_EQ(ColourAt(image, InsideOf(view, once)), GridMapColours::FewestInSquare()) << once;
    for (const char* unlisted : {"JO72", "KN15", "FN41", "QF66"}) {
        const wxColour colour = ColourAt(image, InsideOf(view, unlisted));
        EXPECT_NE(colour, GridMapColours::MostInSquare()) << unlisted;
        EXPECT_NE(colour, GridMapColours::FewestInSquare()) << unlisted;
    }
}

TEST(GridMapDrawingTest, ASixCharacterLocatorShowsAsItsSubsquareOnceNearEnough)
{
    const quorlan::GridTally tally = quorlan::TallyLocators("JO62QM\n");
    quorlan::MapView view(400, 300);
    view.Fit(quorlan::LocatorArea("JO62"));
    ASSERT_GE(view.PixelsPerDegree(), kSubsquaresFrom);
    const wxImage near = Drawn(view, tally);
    EXPECT_EQ(ColourAt(near, InsideOf(view, "JO62QM")), GridMapColours::Subsquare());
    EXPECT_EQ(ColourAt(near, InsideOf(view, "JO62QL")), GridMapColours::MostInSquare());

    // From afar, the square alone (with its name in its middle).
    view.Fit(quorlan::LocatorArea("JO"));
    ASSERT_LT(view.PixelsPerDegree(), kSubsquaresFrom);
    const wxImage far = Drawn(view, tally);
    EXPECT_NE(ColourAt(far, InsideOf(view, "JO62QM")), GridMapColours::Subsquare());
    EXPECT_EQ(ColourAt(far, InsideOf(view, "JO62")), GridMapColours::MostInSquare());
}

// Field names never hide a listed square: the name of a field whose middle
// squares are listed moves to a corner that is free, with a light outline.
TEST(GridMapDrawingTest, FieldNamesStandWhereTheyHideNoListedSquare)
{
    // The middle of field QF listed; field KF not at all.
    const quorlan::GridTally tally = quorlan::TallyLocators("QF44\nQF45\nQF54\nQF55\nQF56\nQF46\n");
    quorlan::MapView view(1080, 540);
    const wxImage image = Drawn(view, tally);
    for (const char* listed : {"QF44", "QF45", "QF54", "QF55", "QF56", "QF46"}) {
        const quorlan::GeoRect area = quorlan::LocatorArea(listed);
        // Every pixel inside the square, its edges aside, has its shade.
        for (double x = view.X(area.west) + 1; x < view.X(area.east) - 1; ++x) {
            for (double y = view.Y(area.north) + 1; y < view.Y(area.south) - 1; ++y) {
                const wxPoint at(static_cast<int>(x), static_cast<int>(y));
                EXPECT_EQ(ColourAt(image, at), GridMapColours::MostInSquare())
                    << listed << " hidden at " << at.x << "," << at.y;
            }
        }
    }
    // Each field has its name somewhere on it: text is dark.
    const auto darkIn = [&](const char* field) {
        const quorlan::GeoRect area = quorlan::LocatorArea(field);
        int dark = 0;
        for (int x = static_cast<int>(view.X(area.west)) + 2; x < view.X(area.east) - 2; ++x) {
            for (int y = static_cast<int>(view.Y(area.north)) + 2; y < view.Y(area.south) - 2;
                 ++y) {
                const wxColour c = ColourAt(image, {x, y});
                dark += c.Red() + c.Green() + c.Blue() < 250;
            }
        }
        return dark;
    };
    EXPECT_GT(darkIn("QF"), 10);
    EXPECT_GT(darkIn("KF"), 10);
}

// The legend shows the shades from the fewest to the most locators in a
// square, in the lower left corner of the map, in the window and in saved
// pictures: of the map, not of a larger buffer it is drawn into (under
// Windows it was drawn below the window, out of sight).
TEST(GridMapDrawingTest, TheLegendShowsTheShadesOfTheList)
{
    const quorlan::GridTally tally = quorlan::TallyLocators("JO62\nJO62\nJO62\nKN05\n");
    quorlan::MapView view(600, 400);
    view.Fit(quorlan::LocatorArea("JO"));
    for (const int extra : {0, 300}) {
        SCOPED_TRACE(extra);
        const wxImage image = Drawn(view, tally, extra);
        std::set<std::uint32_t> found;
        const std::vector<std::uint32_t> counts = quorlan::LegendCounts(tally.mostInASquare);
        ASSERT_EQ(counts, (std::vector<std::uint32_t>{1, 2, 3}));
        // Where the legend stands (the lower left quarter), the shades of its
        // counts, and they only there: the listed squares lie elsewhere.
        for (int x = 0; x < view.Width() / 2; ++x) {
            for (int y = view.Height() / 2; y < view.Height(); ++y) {
                const wxColour c = ColourAt(image, {x, y});
                for (const std::uint32_t count : counts) {
                    const wxColour shade = count == 1   ? GridMapColours::FewestInSquare()
                                           : count == 3 ? GridMapColours::MostInSquare()
                                                        : c;
                    if (count != 2 && c == shade)
                        found.insert(count);
                }
            }
        }
        EXPECT_EQ(found, (std::set<std::uint32_t>{1, 3}));
    }
}

} // namespace
