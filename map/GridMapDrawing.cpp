#include "map/GridMapDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

namespace {

// How wide a field must be for its name to fit.
constexpr double kFieldNamesFromPixels = 24;
// How large an island must be on the screen to be drawn.
constexpr double kSmallestIslandPixels = 2;
// Below how many pixels of width the squares are drawn as one picture.
constexpr double kSquaresAsPictureBelowPixels = 8;

using quorlan::GeoRect;
using quorlan::MapView;

// Calls `draw` with the shift, in degrees (a whole number of turns), of
// every copy of the longitudes from `west` to `east` that shows: the map
// goes round the globe.
template <typename Draw>
void ForEachCopy(const MapView& view, double west, double east, Draw&& draw)
{
    const GeoRect visible = view.Visible();
    for (int turn = -1; turn <= 1; ++turn) {
        const double shift = 360.0 * turn;
        if (east + shift >= visible.west && west + shift <= visible.east)
            draw(shift);
    }
}

// The screen position of a longitude shifted by `shift`, without taking it
// round the globe again.
double ShiftedX(const MapView& view, double longitude, double shift)
{
    return view.Width() / 2.0 +
           (longitude + shift - view.CentreLongitude()) * view.PixelsPerDegree();
}

wxRect ScreenRect(const MapView& view, const GeoRect& area, double shift)
{
    const double left = ShiftedX(view, area.west, shift);
    const double right = ShiftedX(view, area.east, shift);
    const double top = view.Y(area.north);
    const double bottom = view.Y(area.south);
    // Whole pixels that cover the area, so that neighbours meet.
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, std::max(1, static_cast<int>(std::ceil(right)) - x),
            std::max(1, static_cast<int>(std::ceil(bottom)) - y)};
}

void FillArea(wxDC& dc, const MapView& view, const GeoRect& area)
{
    ForEachCopy(view, area.west, area.east,
                [&](double shift) { dc.DrawRectangle(ScreenRect(view, area, shift)); });
}

wxColour Blend(const wxColour& from, const wxColour& to, double t)
{
    const auto mix = [t](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(std::lround(a + (b - a) * t));
    };
    return wxColour(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()),
                    mix(from.Blue(), to.Blue()));
}

void DrawLand(wxDC& dc, const MapView& view, const quorlan::Coastline& land)
{
    dc.SetBrush(wxBrush(GridMapColours::Land()));
    dc.SetPen(wxPen(wxColour(0xA8, 0x9F, 0x80)));
    std::vector<wxPoint> points;
    const GeoRect visible = view.Visible();
    const double scale = view.PixelsPerDegree();
    for (const quorlan::LandRing& ring : land.Rings()) {
        if (ring.bounds.south > visible.north || ring.bounds.north < visible.south)
            continue;
        // An island smaller than a pixel or two would not show.
        if (ring.bounds.Width() * scale < kSmallestIslandPixels &&
            ring.bounds.Height() * scale < kSmallestIslandPixels)
            continue;
        ForEachCopy(view, ring.bounds.west, ring.bounds.east, [&](double shift) {
            points.clear();
            for (std::size_t i = 0; i < ring.longitudes.size(); ++i) {
                const wxPoint point(
                    static_cast<int>(std::lround(ShiftedX(view, ring.longitudes[i], shift))),
                    static_cast<int>(std::lround(view.Y(ring.latitudes[i]))));
                // A point on the pixel of the one before adds nothing.
                if (points.empty() || point != points.back())
                    points.push_back(point);
            }
            if (points.size() >= 3)
                dc.DrawPolygon(static_cast<int>(points.size()), points.data());
        });
    }
}

// The shade of a square with `count` of the list's locators, on a
// logarithmic scale: a list has a few squares with many locators and many
// with few.
wxColour SquareColour(std::uint32_t count, std::uint32_t most)
{
    const double share =
        most > 1 ? (std::log1p(count) - std::log1p(1.0)) / (std::log1p(most) - std::log1p(1.0))
                 : 1.0;
    return Blend(GridMapColours::FewestInSquare(), GridMapColours::MostInSquare(), share);
}

// Small squares, as a picture of one pixel a square stretched over the
// grid: tens of thousands of tiny rectangles one by one would take long.
void DrawSquaresAsPicture(wxDC& dc, const MapView& view, const quorlan::GridTally& tally)
{
    const int columns = quorlan::kSquareColumns;
    const int rows = quorlan::kSquareRows;
    wxImage squares(columns, rows);
    squares.InitAlpha();
    unsigned char* alpha = squares.GetAlpha();
    std::fill(alpha, alpha + columns * rows, 0);
    for (std::size_t square = 0; square < tally.squares.size(); ++square) {
        const std::uint32_t count = tally.squares[square];
        if (count == 0)
            continue;
        const int column = static_cast<int>(square) / rows;
        const int row = rows - 1 - static_cast<int>(square) % rows; // north at the top
        const wxColour colour = SquareColour(count, tally.mostInASquare);
        squares.SetRGB(column, row, colour.Red(), colour.Green(), colour.Blue());
        alpha[row * columns + column] = 255;
    }
    const int left = static_cast<int>(std::floor(ShiftedX(view, -180, 0)));
    const int top = static_cast<int>(std::floor(view.Y(90)));
    const int width = static_cast<int>(std::ceil(ShiftedX(view, 180, 0))) - left;
    const int height = static_cast<int>(std::ceil(view.Y(-90))) - top;
    const wxBitmap picture(squares.Scale(width, height, wxIMAGE_QUALITY_NEAREST));
    ForEachCopy(view, -180, 180, [&](double shift) {
        dc.DrawBitmap(picture, left + static_cast<int>(std::lround(shift * view.PixelsPerDegree())),
                      top, true);
    });
}

void DrawSquares(wxDC& dc, const MapView& view, const quorlan::GridTally& tally, bool vector)
{
    if (tally.mostInASquare == 0)
        return;
    if (!vector && view.PixelsPerDegree() * quorlan::kSquareWidth < kSquaresAsPictureBelowPixels) {
        DrawSquaresAsPicture(dc, view, tally);
        return;
    }
    const GeoRect visible = view.Visible();
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (std::size_t square = 0; square < tally.squares.size(); ++square) {
        const std::uint32_t count = tally.squares[square];
        if (count == 0)
            continue;
        const GeoRect area = quorlan::SquareArea(static_cast<std::uint32_t>(square));
        if (area.south > visible.north || area.north < visible.south)
            continue;
        dc.SetBrush(wxBrush(SquareColour(count, tally.mostInASquare)));
        FillArea(dc, view, area);
    }
}

void DrawSubsquares(wxDC& dc, const MapView& view, const quorlan::GridTally& tally)
{
    if (view.PixelsPerDegree() < kSubsquaresFrom)
        return;
    const GeoRect visible = view.Visible();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GridMapColours::Subsquare()));
    for (const auto& [subsquare, count] : tally.subsquares) {
        const GeoRect area = quorlan::SubsquareArea(subsquare);
        if (area.south <= visible.north && area.north >= visible.south)
            FillArea(dc, view, area);
    }
}

// Lines every `step` degrees of longitude, or of latitude, across what
// shows.
void DrawMeridians(wxDC& dc, const MapView& view, double step)
{
    const GeoRect visible = view.Visible();
    const double top = std::max(0.0, view.Y(90));
    const double bottom = std::min(static_cast<double>(view.Height()), view.Y(-90));
    for (double longitude = std::ceil((visible.west + 180) / step) * step - 180;
         longitude <= visible.east; longitude += step) {
        const int x = static_cast<int>(std::lround(ShiftedX(view, longitude, 0)));
        dc.DrawLine(x, static_cast<int>(top), x, static_cast<int>(bottom));
    }
}

void DrawParallels(wxDC& dc, const MapView& view, double step)
{
    const GeoRect visible = view.Visible();
    const double first = std::max(-90.0, std::ceil((visible.south + 90) / step) * step - 90);
    const double last = std::min(90.0, visible.north);
    for (double latitude = first; latitude <= last; latitude += step) {
        const int y = static_cast<int>(std::lround(view.Y(latitude)));
        dc.DrawLine(0, y, view.Width(), y);
    }
}

void DrawNames(wxDC& dc, const MapView& view, int length, double width, double height)
{
    const GeoRect visible = view.Visible();
    dc.SetTextForeground(wxColour(0x40, 0x40, 0x40));
    const double south = std::max(-90.0, std::floor((visible.south + 90) / height) * height - 90);
    for (double latitude = south; latitude < std::min(90.0, visible.north); latitude += height) {
        const double west = std::floor((visible.west + 180) / width) * width - 180;
        for (double longitude = west; longitude < visible.east; longitude += width) {
            const wxString name =
                quorlan::LocatorAt(longitude + width / 2, latitude + height / 2, length);
            const wxSize extent = dc.GetTextExtent(name);
            const double x = ShiftedX(view, longitude + width / 2, 0) - extent.x / 2.0;
            const double y = view.Y(latitude + height / 2) - extent.y / 2.0;
            dc.DrawText(name, static_cast<int>(x), static_cast<int>(y));
        }
    }
}

} // namespace

void DrawGridMap(wxDC& dc, const MapView& view, const quorlan::GridTally& tally,
                 const quorlan::Coastline& land, bool vector)
{
    dc.SetBackground(wxBrush(GridMapColours::Sea()));
    dc.Clear();
    DrawLand(dc, view, land);
    DrawSquares(dc, view, tally, vector);
    DrawSubsquares(dc, view, tally);

    const double scale = view.PixelsPerDegree();
    if (scale >= kSquareGridFrom) {
        dc.SetPen(wxPen(wxColour(0xB0, 0xB0, 0xB0)));
        DrawMeridians(dc, view, quorlan::kSquareWidth);
        DrawParallels(dc, view, quorlan::kSquareHeight);
    }
    dc.SetPen(wxPen(wxColour(0x60, 0x60, 0x60)));
    DrawMeridians(dc, view, quorlan::kFieldWidth);
    DrawParallels(dc, view, quorlan::kFieldHeight);

    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)));
    if (scale >= kSquareNamesFrom)
        DrawNames(dc, view, 4, quorlan::kSquareWidth, quorlan::kSquareHeight);
    else if (scale * quorlan::kFieldWidth >= kFieldNamesFromPixels)
        DrawNames(dc, view, 2, quorlan::kFieldWidth, quorlan::kFieldHeight);
}
