// Drawing the grid map, the same onto the window, a picture or an SVG
// drawing.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/colour.h>
#include <wx/dc.h>

#include "map/Coastline.h"
#include "map/GridTally.h"
#include "map/HeardStations.h"
#include "map/LogTally.h"
#include "map/MapView.h"

// The colours of the map, for the tests that read its pixels.
struct GridMapColours
{
    static wxColour Sea() { return wxColour(0xD4, 0xE6, 0xF1); }
    static wxColour Land() { return wxColour(0xF5, 0xF0, 0xE1); }
    // A listed square with the fewest and the most locators of the list.
    static wxColour FewestInSquare() { return wxColour(0xF3, 0x9C, 0x12); }
    static wxColour MostInSquare() { return wxColour(0xC0, 0x39, 0x2B); }
    static wxColour Subsquare() { return wxColour(0x5B, 0x2C, 0x6F); }
    // The outline of the square chosen in the list.
    static wxColour Selected() { return wxColour(0x15, 0x65, 0xC0); }
    // The operator's home.
    static wxColour Home() { return wxColour(0x1B, 0x7A, 0x3A); }
    // A square by what it is to the award or band chosen: confirmed,
    // worked, worked by no contact that earns credit, needed.
    static wxColour Confirmed() { return wxColour(0x2E, 0xB8, 0x5C); }
    static wxColour WorkedOnly() { return wxColour(0xF3, 0x9C, 0x12); }
    static wxColour NoCredit() { return wxColour(0xA6, 0xA6, 0xA6); }
    static wxColour Needed() { return wxColour(0xF1, 0xA9, 0xA0); }
    static wxColour Of(quorlan::SquareNeed need);
    // A square heard on the air: new or needed, worked, confirmed.
    static wxColour HeardNew() { return wxColour(0xC2, 0x18, 0x5B); }
    static wxColour HeardWorked() { return wxColour(0xE6, 0x7E, 0x22); }
    static wxColour HeardConfirmed() { return wxColour(0x1E, 0x84, 0x49); }
    static wxColour Of(quorlan::HeardNeed need);
};

// A square heard on the air, and how many periods ago.
struct HeardMark
{
    std::uint32_t square = 0;
    quorlan::HeardNeed need = quorlan::HeardNeed::Unknown;
    std::uint64_t age = 0;
};

// What the map shows besides the land, the grid and the list.
struct MapMarks
{
    // The operator's home locator, marked where it lies; empty for none.
    std::string home;
    // What a square's count counts, for the legend's title; empty for
    // "Locators in a square".
    wxString countsWhat;
    // Words at the top left, in a box: in a picture, what it shows.
    wxString caption;
    // What each square is to the award or band chosen, by square number,
    // where the map is shaded so rather than by the counts.
    std::shared_ptr<const std::vector<quorlan::SquareNeed>> needs;
    // Whether a square's count is of contacts (a log's) or of locators (a
    // list's).
    bool countsContacts = false;
    // The squares heard on the air now, outlined over the shading.
    std::vector<HeardMark> heard;
};

// The marks of the squares of `heard`'s rows, the newest last.
std::vector<HeardMark> HeardMarksOf(const quorlan::HeardStations& heard);

// From how near the squares' grid, the six-character locators and the
// square names are drawn, in pixels per degree.
inline constexpr double kSquareGridFrom = 6;
inline constexpr double kSubsquaresFrom = 60;
inline constexpr double kSquareNamesFrom = 30;

// Draws what `view` shows of the land and of the locators of `tally`:
// sea, land, every listed square shaded by how many of the list's locators
// it holds (or by what it is to an award, `marks.needs`), the subsquares of
// six-character ones once near enough, the grid with the fields' names (and
// the squares', once near enough) where they hide nothing listed, each
// listed square's name in it where it fits, and a legend of the shades in
// the lower left corner.
// `vector`: for a drawing (SVG) rather than pixels, every square is a
// rectangle of its own, however small.
void DrawGridMap(wxDC& dc, const quorlan::MapView& view, const quorlan::GridTally& tally,
                 const quorlan::Coastline& land, bool vector = false,
                 const MapMarks& marks = MapMarks());

// The sizes of the fields' and squares' names on the map, each measured
// once: laying the text out takes longer than drawing the rest of the map.
// Kept by the window for its own drawing, on one device.
class NameSizes
{
public:
    // Names measured on `dc` from now on: those measured on another device
    // are forgotten.
    void MeasureOn(wxDC& dc);
    wxSize Of(wxDC& dc, const wxString& name);

private:
    // Of the names measured, by name; and the device's resolution they
    // were measured at.
    std::unordered_map<std::string, wxSize> m_sizes;
    wxSize m_ppi;
    double m_scale = 0;
};

// The two layers of DrawGridMap, for the window, which keeps the first as
// long as the view stays the same: the sea and the land, which no list
// changes; and everything drawn over them, with the names' sizes from
// `names` where it is given.
void DrawMapGround(wxDC& dc, const quorlan::MapView& view, const quorlan::Coastline& land);
void DrawMapOverGround(wxDC& dc, const quorlan::MapView& view, const quorlan::GridTally& tally,
                       bool vector = false, const MapMarks& marks = MapMarks(),
                       NameSizes* names = nullptr);
