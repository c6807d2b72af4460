#include "mapwindow/GridMapDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/translation.h>

#include "map/Shading.h"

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

// The shades of the squares by their counts, each reckoned once: a list's
// tens of thousands of squares have few distinct counts, and the map is
// drawn again at every change of what it shows.
class SquareShades
{
public:
    explicit SquareShades(std::uint32_t most)
        : m_most(most), m_known(std::min<std::size_t>(most, kKeptCounts) + 1, kUnknown)
    {}

    // The shade of a square with `count` of the list's locators, as 0xRRGGBB.
    std::uint32_t Of(std::uint32_t count)
    {
        if (count >= m_known.size())
            return Reckoned(count);
        std::uint32_t& known = m_known[count];
        if (known == kUnknown)
            known = Reckoned(count);
        return known;
    }
    wxColour ColourOf(std::uint32_t count)
    {
        const std::uint32_t rgb = Of(count);
        return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                        static_cast<unsigned char>(rgb));
    }

private:
    static constexpr std::size_t kKeptCounts = 1 << 16;
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;

    std::uint32_t Reckoned(std::uint32_t count) const
    {
        const wxColour shade =
            Blend(GridMapColours::FewestInSquare(), GridMapColours::MostInSquare(),
                  quorlan::ShadeShare(count, m_most));
        return std::uint32_t{shade.Red()} << 16 | std::uint32_t{shade.Green()} << 8 | shade.Blue();
    }

    std::uint32_t m_most;
    std::vector<std::uint32_t> m_known;
};

using Needs = std::vector<quorlan::SquareNeed>;

// The shade of each square to draw, as 0xRRGGBB, and whether it has one:
// by what it is to the award (`needs`, where given), or by its count.
class SquareColours
{
public:
    SquareColours(const quorlan::GridTally& tally, const Needs* needs)
        : m_tally(tally), m_needs(needs), m_shades(tally.mostInASquare)
    {}

    bool Has(std::size_t square) const
    {
        return m_needs ? (*m_needs)[square] != quorlan::SquareNeed::None
                       : m_tally.CountIn(static_cast<std::uint32_t>(square)) > 0;
    }
    std::size_t Squares() const { return m_needs ? m_needs->size() : m_tally.squares.size(); }
    std::uint32_t Of(std::size_t square)
    {
        if (m_needs) {
            const wxColour colour = GridMapColours::Of((*m_needs)[square]);
            return std::uint32_t{colour.Red()} << 16 | std::uint32_t{colour.Green()} << 8 |
                   colour.Blue();
        }
        return m_shades.Of(m_tally.CountIn(static_cast<std::uint32_t>(square)));
    }
    wxColour ColourOf(std::size_t square)
    {
        const std::uint32_t rgb = Of(square);
        return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                        static_cast<unsigned char>(rgb));
    }

private:
    const quorlan::GridTally& m_tally;
    const Needs* m_needs;
    SquareShades m_shades;
};

// Small squares, as a picture of one pixel a square stretched over the
// grid: tens of thousands of tiny rectangles one by one would take long.
void DrawSquaresAsPicture(wxDC& dc, const MapView& view, SquareColours& colours)
{
    const int columns = quorlan::kSquareColumns;
    const int rows = quorlan::kSquareRows;
    wxImage squares(columns, rows);
    squares.InitAlpha();
    unsigned char* rgb = squares.GetData();
    unsigned char* alpha = squares.GetAlpha();
    std::fill(alpha, alpha + columns * rows, 0);
    for (std::size_t square = 0; square < colours.Squares(); ++square) {
        if (!colours.Has(square))
            continue;
        const int column = static_cast<int>(square) / rows;
        const int row = rows - 1 - static_cast<int>(square) % rows; // north at the top
        const std::uint32_t shade = colours.Of(square);
        const auto at = static_cast<std::size_t>(row * columns + column);
        rgb[3 * at] = static_cast<unsigned char>(shade >> 16);
        rgb[3 * at + 1] = static_cast<unsigned char>(shade >> 8);
        rgb[3 * at + 2] = static_cast<unsigned char>(shade);
        alpha[at] = 255;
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

void DrawSquares(wxDC& dc, const MapView& view, const quorlan::GridTally& tally, bool vector,
                 const Needs* needs)
{
    if (tally.mostInASquare == 0 && !needs)
        return;
    SquareColours colours(tally, needs);
    if (!vector && view.PixelsPerDegree() * quorlan::kSquareWidth < kSquaresAsPictureBelowPixels) {
        DrawSquaresAsPicture(dc, view, colours);
        return;
    }
    const GeoRect visible = view.Visible();
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (std::size_t square = 0; square < colours.Squares(); ++square) {
        if (!colours.Has(square))
            continue;
        const GeoRect area = quorlan::SquareArea(static_cast<std::uint32_t>(square));
        if (area.south > visible.north || area.north < visible.south)
            continue;
        dc.SetBrush(wxBrush(colours.ColourOf(square)));
        FillArea(dc, view, area);
    }
}

// The names of the squares shaded, each in its square, in the largest type
// of a few that fits it: where the map is too far for the grid's own
// square names, those of the squares listed still read.
void DrawShadedNames(wxDC& dc, const MapView& view, const quorlan::GridTally& tally,
                     const Needs* needs)
{
    const double scale = view.PixelsPerDegree();
    const double width = scale * quorlan::kSquareWidth - 4;
    const double height = scale * quorlan::kSquareHeight - 2;
    int points = 0;
    for (const int size : {9, 8, 7, 6}) {
        // The widest name there is, in that type.
        dc.SetFont(wxFont(wxFontInfo(size).Family(wxFONTFAMILY_SWISS)));
        const wxSize widest = dc.GetTextExtent("WW88");
        if (widest.x <= width && widest.y <= height) {
            points = size;
            break;
        }
    }
    if (points == 0)
        return;
    SquareColours colours(tally, needs);
    const GeoRect visible = view.Visible();
    dc.SetTextForeground(wxColour(0x20, 0x20, 0x20));
    for (std::size_t square = 0; square < colours.Squares(); ++square) {
        if (!colours.Has(square))
            continue;
        const GeoRect area = quorlan::SquareArea(static_cast<std::uint32_t>(square));
        if (area.south > visible.north || area.north < visible.south)
            continue;
        const wxString name = quorlan::SquareLocator(static_cast<std::uint32_t>(square));
        const wxSize extent = dc.GetTextExtent(name);
        ForEachCopy(view, area.west, area.east, [&](double shift) {
            const wxRect at = ScreenRect(view, area, shift);
            dc.DrawText(name, at.x + (at.width - extent.x) / 2, at.y + (at.height - extent.y) / 2);
        });
    }
}

// Calls `visit(square, index)` for each listed subsquare of the squares that
// the area from `west` to `east` (taken round the globe) and `south` to
// `north` touches: found by those squares, so that the cost follows what
// shows rather than what is listed.
template <typename Visit>
void ForEachSubsquareIn(const quorlan::GridTally& tally, double west, double east, double south,
                        double north, Visit&& visit)
{
    const int firstColumn = static_cast<int>(std::floor((west + 180) / quorlan::kSquareWidth));
    int lastColumn = static_cast<int>(std::floor((east + 180) / quorlan::kSquareWidth));
    lastColumn = std::min(lastColumn, firstColumn + quorlan::kSquareColumns - 1);
    const int firstRow =
        std::max(0, static_cast<int>(std::floor((south + 90) / quorlan::kSquareHeight)));
    const int lastRow =
        std::min(quorlan::kSquareRows - 1,
                 static_cast<int>(std::floor((north + 90) / quorlan::kSquareHeight)));
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int wrapped = ((column % quorlan::kSquareColumns) + quorlan::kSquareColumns) %
                            quorlan::kSquareColumns;
        for (int row = firstRow; row <= lastRow; ++row) {
            const auto square = static_cast<std::uint32_t>(wrapped * quorlan::kSquareRows + row);
            for (const quorlan::SubsquareCount& subsquare : tally.SubsquaresOf(square))
                visit(square, subsquare.index);
        }
    }
}

void DrawSubsquares(wxDC& dc, const MapView& view, const quorlan::GridTally& tally)
{
    if (view.PixelsPerDegree() < kSubsquaresFrom || tally.subsquares.empty())
        return;
    const GeoRect visible = view.Visible();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GridMapColours::Subsquare()));
    ForEachSubsquareIn(tally, visible.west, visible.east, visible.south, visible.north,
                       [&](std::uint32_t square, std::uint16_t index) {
                           FillArea(dc, view, quorlan::SubsquareArea(square, index));
                       });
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

// Whether anything listed is drawn under the screen rectangle `box`: a
// listed subsquare where subsquares are drawn, or else, if `squares`, a
// listed square.
bool CoversListed(const MapView& view, const quorlan::GridTally& tally, const wxRect& box,
                  bool squares)
{
    const double west = view.Longitude(box.GetLeft());
    const double east = west + box.GetWidth() / view.PixelsPerDegree();
    const double north = view.Latitude(box.GetTop());
    const double south = view.Latitude(box.GetBottom() + 1);
    if (view.PixelsPerDegree() >= kSubsquaresFrom) {
        const GeoRect region{west, south, east, north};
        bool covered = false;
        ForEachSubsquareIn(
            tally, west, east, south, north, [&](std::uint32_t square, std::uint16_t index) {
                const GeoRect area = quorlan::SubsquareArea(square, index);
                for (const double shift : {-360.0, 0.0, 360.0}) {
                    covered = covered ||
                              (area.east + shift > region.west && area.west + shift < region.east &&
                               area.north > region.south && area.south < region.north);
                }
            });
        return covered;
    }
    if (!squares)
        return false;
    for (double longitude = west; longitude < east + quorlan::kSquareWidth;
         longitude += quorlan::kSquareWidth) {
        for (double latitude = std::max(-89.5, south); latitude < north + quorlan::kSquareHeight;
             latitude += quorlan::kSquareHeight) {
            const double x = std::min(longitude, east);
            const double y = std::min(latitude, std::min(89.5, north));
            if (tally.CountIn(quorlan::SquareAt(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Text with a light outline, so that it reads over the grid and the land.
void DrawHaloText(wxDC& dc, const wxString& text, wxPoint at)
{
    dc.SetTextForeground(wxColour(0xFF, 0xFF, 0xFF));
    for (const wxPoint offset : {wxPoint(-1, 0), wxPoint(1, 0), wxPoint(0, -1), wxPoint(0, 1)})
        dc.DrawText(text, at + offset);
    dc.SetTextForeground(wxColour(0x30, 0x30, 0x30));
    dc.DrawText(text, at);
}

// The names of the fields (`length` 2) or squares (4) that show, each where
// it hides nothing listed: the middle of its area, or else one of its
// corners; a name that would hide something listed wherever it went is left
// out. (A square's name may stand on its own square's shade, which shows
// round it, but not on a subsquare.)
void DrawNames(wxDC& dc, const MapView& view, const quorlan::GridTally& tally, int length,
               double width, double height, NameSizes* sizes)
{
    if (sizes)
        sizes->MeasureOn(dc);
    const GeoRect visible = view.Visible();
    const double south = std::max(-90.0, std::floor((visible.south + 90) / height) * height - 90);
    for (double latitude = south; latitude < std::min(90.0, visible.north); latitude += height) {
        const double west = std::floor((visible.west + 180) / width) * width - 180;
        for (double longitude = west; longitude < visible.east; longitude += width) {
            const wxString name =
                quorlan::LocatorAt(longitude + width / 2, latitude + height / 2, length);
            const wxSize extent = sizes ? sizes->Of(dc, name) : dc.GetTextExtent(name);
            const wxRect area =
                ScreenRect(view, {longitude, latitude, longitude + width, latitude + height}, 0);
            const wxRect inner = wxRect(area).Deflate(2);
            const wxPoint middle(area.x + (area.width - extent.x) / 2,
                                 area.y + (area.height - extent.y) / 2);
            const wxPoint places[] = {
                middle,
                inner.GetTopLeft(),
                wxPoint(inner.GetRight() - extent.x, inner.y),
                wxPoint(inner.x, inner.GetBottom() - extent.y),
                wxPoint(inner.GetRight() - extent.x, inner.GetBottom() - extent.y),
            };
            for (const wxPoint at : places) {
                const wxRect box = wxRect(at, extent).Inflate(1);
                if (!CoversListed(view, tally, box, length == 2)) {
                    DrawHaloText(dc, name, at);
                    break;
                }
            }
        }
    }
}

// The legend of a map shaded by what the squares are to the award: a shade
// and its words for each kind of square it shows, in the lower left
// corner.
void DrawNeedsLegend(wxDC& dc, const Needs& needs, int bottom)
{
    const std::pair<quorlan::SquareNeed, wxString> kinds[] = {
        {quorlan::SquareNeed::Confirmed, _("confirmed")},
        {quorlan::SquareNeed::Worked, _("worked, not confirmed")},
        {quorlan::SquareNeed::NoCredit, _("worked, no contact counts")},
        {quorlan::SquareNeed::Needed, _("needed, never worked")},
    };
    std::vector<std::pair<quorlan::SquareNeed, wxString>> shown;
    for (const auto& kind : kinds) {
        if (std::find(needs.begin(), needs.end(), kind.first) != needs.end())
            shown.push_back(kind);
    }
    if (shown.empty())
        return;
    const double scale = std::max(1.0, dc.GetPPI().y / 96.0);
    const int gap = static_cast<int>(std::lround(6 * scale));
    const wxSize swatch(static_cast<int>(std::lround(24 * scale)),
                        static_cast<int>(std::lround(12 * scale)));
    const int lineHeight = std::max(swatch.y, dc.GetTextExtent("Wg").y);
    int width = 0;
    for (const auto& kind : shown)
        width = std::max(width, dc.GetTextExtent(kind.second).x);
    const int count = static_cast<int>(shown.size());
    const wxRect box(gap, bottom - (count * (lineHeight + gap) + gap) - gap,
                     swatch.x + 3 * gap + width, count * (lineHeight + gap) + gap);
    dc.SetPen(wxPen(wxColour(0x90, 0x90, 0x90)));
    dc.SetBrush(wxBrush(wxColour(0xFF, 0xFF, 0xFF)));
    dc.DrawRectangle(box);
    dc.SetTextForeground(wxColour(0x30, 0x30, 0x30));
    int y = box.y + gap;
    for (const auto& [need, words] : shown) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GridMapColours::Of(need)));
        dc.DrawRectangle(box.x + gap, y + (lineHeight - swatch.y) / 2, swatch.x, swatch.y);
        dc.DrawText(words, box.x + 2 * gap + swatch.x,
                    y + (lineHeight - dc.GetTextExtent(words).y) / 2);
        y += lineHeight + gap;
    }
}

// The legend: a shade for each of a few counts, from one locator to the
// most any square holds, in the lower left corner.
void DrawLegend(wxDC& dc, const quorlan::GridTally& tally, const wxString& countsWhat, int bottom)
{
    const std::vector<std::uint32_t> counts = quorlan::LegendCounts(tally.mostInASquare);
    if (counts.empty())
        return;
    const double scale = std::max(1.0, dc.GetPPI().y / 96.0);
    const int gap = static_cast<int>(std::lround(6 * scale));
    const wxSize swatch(static_cast<int>(std::lround(24 * scale)),
                        static_cast<int>(std::lround(12 * scale)));
    const wxString title = countsWhat.empty() ? _("Locators in a square") : countsWhat;
    const wxSize titleSize = dc.GetTextExtent(title);
    int column = swatch.x;
    for (const std::uint32_t count : counts)
        column = std::max(column, dc.GetTextExtent(std::to_string(count)).x);
    const bool showSubsquares = !tally.subsquares.empty();
    const wxString subsquareText = _("a six-character locator's subsquare");
    const int width = std::max(titleSize.x, static_cast<int>(counts.size()) * (column + gap) - gap);
    const int subsquareWidth = swatch.x + gap + dc.GetTextExtent(subsquareText).x;
    const int boxWidth = std::max(width, showSubsquares ? subsquareWidth : 0) + 2 * gap;
    const int lineHeight = titleSize.y;
    const int boxHeight =
        lineHeight + swatch.y + lineHeight + 3 * gap + (showSubsquares ? swatch.y + gap : 0);
    const wxRect box(gap, bottom - boxHeight - gap, boxWidth, boxHeight);

    dc.SetPen(wxPen(wxColour(0x90, 0x90, 0x90)));
    dc.SetBrush(wxBrush(wxColour(0xFF, 0xFF, 0xFF)));
    dc.DrawRectangle(box);
    dc.SetTextForeground(wxColour(0x30, 0x30, 0x30));
    dc.DrawText(title, box.x + gap, box.y + gap);
    int x = box.x + gap;
    const int swatchTop = box.y + gap + lineHeight + gap / 2;
    SquareShades shades(tally.mostInASquare);
    for (const std::uint32_t count : counts) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(shades.ColourOf(count)));
        dc.DrawRectangle(x, swatchTop, swatch.x, swatch.y);
        dc.DrawText(std::to_string(count), x, swatchTop + swatch.y + gap / 2);
        x += column + gap;
    }
    if (showSubsquares) {
        const int top = swatchTop + swatch.y + gap / 2 + lineHeight + gap;
        dc.SetBrush(wxBrush(GridMapColours::Subsquare()));
        dc.DrawRectangle(box.x + gap, top, swatch.x, swatch.y);
        dc.DrawText(subsquareText, box.x + 2 * gap + swatch.x, top + (swatch.y - lineHeight) / 2);
    }
}

// The home: a ring with a dot, where its locator's middle is.
void DrawHome(wxDC& dc, const MapView& view, const std::string& home)
{
    const quorlan::GeoRect area = quorlan::LocatorArea(home);
    const wxPoint at(static_cast<int>(std::lround(view.X(area.CentreLongitude()))),
                     static_cast<int>(std::lround(view.Y(area.CentreLatitude()))));
    const double scale = std::max(1.0, dc.GetPPI().y / 96.0);
    const int radius = static_cast<int>(std::lround(7 * scale));
    dc.SetPen(wxPen(wxColour(0xFF, 0xFF, 0xFF), static_cast<int>(std::lround(4 * scale))));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawCircle(at, radius);
    dc.SetPen(wxPen(GridMapColours::Home(), static_cast<int>(std::lround(2 * scale))));
    dc.DrawCircle(at, radius);
    dc.SetBrush(wxBrush(GridMapColours::Home()));
    dc.DrawCircle(at, std::max(2, radius / 3));
}

// The squares heard, outlined over the shading: the new and needed ones
// boldly, each thinner and fainter with the periods since it was heard.
void DrawHeard(wxDC& dc, const MapView& view, const std::vector<HeardMark>& heard)
{
    const double scale = std::max(1.0, dc.GetPPI().y / 96.0);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const HeardMark& mark : heard) {
        const quorlan::GeoRect area = quorlan::SquareArea(mark.square);
        const double fresh = 1.0 - static_cast<double>(std::min<std::uint64_t>(
                                       mark.age, quorlan::HeardStations::kKeptPeriods)) /
                                       (quorlan::HeardStations::kKeptPeriods + 1);
        const bool bold =
            mark.need == quorlan::HeardNeed::New || mark.need == quorlan::HeardNeed::Needed;
        wxColour colour = GridMapColours::Of(mark.need);
        colour.Set(colour.Red(), colour.Green(), colour.Blue(),
                   static_cast<unsigned char>(std::lround(80 + 175 * fresh)));
        const int width =
            static_cast<int>(std::max(1L, std::lround((bold ? 4 : 2) * scale * fresh)));
        const wxPoint topLeft(static_cast<int>(std::lround(view.X(area.west))),
                              static_cast<int>(std::lround(view.Y(area.north))));
        const wxPoint bottomRight(static_cast<int>(std::lround(view.X(area.east))),
                                  static_cast<int>(std::lround(view.Y(area.south))));
        const wxRect rect(topLeft, bottomRight);
        // At least a few pixels, so that a square heard shows at any zoom.
        const int least = static_cast<int>(std::lround(8 * scale));
        const wxRect shown = rect.Inflate(std::max(0, (least - rect.width) / 2),
                                          std::max(0, (least - rect.height) / 2));
        // Over a halo, so that it shows over a shade of its own colour.
        dc.SetPen(wxPen(wxColour(0xFF, 0xFF, 0xFF, colour.Alpha()),
                        width + static_cast<int>(std::lround(2 * scale))));
        dc.DrawRectangle(shown);
        dc.SetPen(wxPen(colour, width));
        dc.DrawRectangle(shown);
    }
}

// `text` with its lines broken between words where they would be wider
// than `width`.
wxString Wrapped(wxDC& dc, const wxString& text, int width)
{
    wxString wrapped;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        wxString shown;
        for (const wxString& word : wxSplit(line, ' ', '\0')) {
            const wxString longer = shown.empty() ? word : shown + " " + word;
            if (!shown.empty() && dc.GetTextExtent(longer).x > width) {
                wrapped += shown + "\n";
                shown = word;
            } else {
                shown = longer;
            }
        }
        wrapped += shown + "\n";
    }
    wrapped.RemoveLast();
    return wrapped;
}

// Words in a box at the top left, as wide as the picture lets them be.
void DrawCaption(wxDC& dc, const wxString& words, int pictureWidth)
{
    const double scale = std::max(1.0, dc.GetPPI().y / 96.0);
    const int gap = static_cast<int>(std::lround(6 * scale));
    const wxString caption = Wrapped(dc, words, pictureWidth - 6 * gap);
    const wxSize size = dc.GetMultiLineTextExtent(caption);
    dc.SetPen(wxPen(wxColour(0x90, 0x90, 0x90)));
    dc.SetBrush(wxBrush(wxColour(0xFF, 0xFF, 0xFF)));
    dc.DrawRectangle(gap, gap, size.x + 2 * gap, size.y + 2 * gap);
    dc.SetTextForeground(wxColour(0x30, 0x30, 0x30));
    dc.DrawText(caption, 2 * gap, 2 * gap);
}

} // namespace

wxColour GridMapColours::Of(quorlan::HeardNeed need)
{
    switch (need) {
    case quorlan::HeardNeed::Worked:
        return HeardWorked();
    case quorlan::HeardNeed::Confirmed:
        return HeardConfirmed();
    default:
        return HeardNew();
    }
}

wxColour GridMapColours::Of(quorlan::SquareNeed need)
{
    switch (need) {
    case quorlan::SquareNeed::Confirmed:
        return Confirmed();
    case quorlan::SquareNeed::Worked:
        return WorkedOnly();
    case quorlan::SquareNeed::NoCredit:
        return NoCredit();
    case quorlan::SquareNeed::Needed:
        return Needed();
    case quorlan::SquareNeed::None:
        break;
    }
    return Sea();
}

void NameSizes::MeasureOn(wxDC& dc)
{
    // Measured again on another screen, or after the screen's resolution
    // changed.
    if (dc.GetPPI() != m_ppi || dc.GetContentScaleFactor() != m_scale) {
        m_sizes.clear();
        m_ppi = dc.GetPPI();
        m_scale = dc.GetContentScaleFactor();
    }
}

wxSize NameSizes::Of(wxDC& dc, const wxString& name)
{
    const auto [known, added] = m_sizes.try_emplace(name.ToStdString(), wxSize());
    if (added)
        known->second = dc.GetTextExtent(name);
    return known->second;
}

void DrawGridMap(wxDC& dc, const MapView& view, const quorlan::GridTally& tally,
                 const quorlan::Coastline& land, bool vector, const MapMarks& marks)
{
    DrawMapGround(dc, view, land);
    DrawMapOverGround(dc, view, tally, vector, marks);
}

void DrawMapGround(wxDC& dc, const MapView& view, const quorlan::Coastline& land)
{
    dc.SetBackground(wxBrush(GridMapColours::Sea()));
    dc.Clear();
    DrawLand(dc, view, land);
}

std::vector<HeardMark> HeardMarksOf(const quorlan::HeardStations& heard)
{
    std::vector<HeardMark> marks;
    const auto& rows = heard.Rows();
    // The oldest first, so that the newest are drawn over them.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->grid.empty())
            continue;
        marks.push_back({quorlan::SquareNumber(std::string_view(row->grid).substr(0, 4)), row->need,
                         heard.Period() - row->period});
    }
    return marks;
}

void DrawMapOverGround(wxDC& dc, const MapView& view, const quorlan::GridTally& tally, bool vector,
                       const MapMarks& marks, NameSizes* names)
{
    const Needs* needs = marks.needs.get();
    DrawSquares(dc, view, tally, vector, needs);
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

    if (scale < kSquareNamesFrom)
        DrawShadedNames(dc, view, tally, needs);
    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)));
    if (scale >= kSquareNamesFrom)
        DrawNames(dc, view, tally, 4, quorlan::kSquareWidth, quorlan::kSquareHeight, names);
    else if (scale * quorlan::kFieldWidth >= kFieldNamesFromPixels)
        DrawNames(dc, view, tally, 2, quorlan::kFieldWidth, quorlan::kFieldHeight, names);
    if (!marks.heard.empty())
        DrawHeard(dc, view, marks.heard);
    if (!marks.home.empty())
        DrawHome(dc, view, marks.home);
    // At the foot of the map, which a buffer drawn into may outreach.
    if (needs)
        DrawNeedsLegend(dc, *needs, view.Height());
    else
        DrawLegend(dc, tally, marks.countsWhat, view.Height());
    if (!marks.caption.empty())
        DrawCaption(dc, marks.caption, view.Width());
}
