// The map itself, in the map window: drawn from a tally, zoomed with the
// wheel or + and -, moved by dragging or with the arrow keys, framed on the
// whole list with Home, naming the square under the pointer in the window's
// status line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "map/GridTally.h"
#include "map/MapView.h"
#include "map/SquareList.h"
#include "mapwindow/GridMapDrawing.h"

class GridMapCanvas : public wxWindow
{
public:
    explicit GridMapCanvas(wxWindow* parent);

    // Shows the counts of `content`, kept as long as they are shown, where
    // the map shows now: an edit of the list changes the shading, not the
    // view.
    void ShowContent(std::shared_ptr<const quorlan::MapContent> content);
    // What it shows besides: the home, the legend's title.
    void ShowMarks(const MapMarks& marks);
    // The squares heard on the air now, marked over what is shown.
    void ShowHeard(std::vector<HeardMark> heard);
    const MapMarks& Marks() const { return m_marks; }
    // Shows the whole list, with a margin (at least a square's neighbours).
    void FrameWholeList();
    // Shows `area` whole, with a margin.
    void FitTo(const quorlan::GeoRect& area);
    // Shows the square in the middle, near enough to see it, outlined.
    void ShowSquare(std::uint32_t square);
    // Outlines the square where it is, the map staying as it is.
    void OutlineSquare(std::uint32_t square);
    // Calls `chosen` with the square a click (no drag) lands on.
    void OnSquareClicked(std::function<void(std::uint32_t square)> chosen);
    const quorlan::MapView& View() const { return m_view; }

    // How often the map has been painted, for the benchmark and the tests.
    unsigned PaintCount() const { return m_paints; }
    // Draws onto `dc` what a paint of the window draws now.
    void Draw(wxDC& dc);

    // How much one step of the wheel, or one + or -, zooms; how much of the
    // map one arrow key moves it by.
    static constexpr double kZoomStep = 1.25;
    static constexpr double kPanShare = 0.125;

    bool AcceptsFocus() const override { return true; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void ZoomAt(double factor, wxPoint at);
    void ZoomAboutTheMiddle(double factor);
    void PanBy(double dx, double dy);
    void ShowWhatIsAt(wxPoint at);
    // The sea and the land of the view, from what was drawn for it last.
    void DrawGround(wxDC& dc);
    // What is shown; nothing before anything is.
    const quorlan::GridTally& Tally() const;

    quorlan::MapView m_view;
    // The sea and the land drawn for a view, at a scale of the screen's.
    wxBitmap m_ground;
    quorlan::MapView m_groundView;
    double m_groundScale = 0;
    NameSizes m_nameSizes;
    std::shared_ptr<const quorlan::MapContent> m_content;
    MapMarks m_marks;
    // The square shown from the list, outlined; -1 for none.
    std::int64_t m_selected = -1;
    wxPoint m_dragFrom;
    // Where the button went down, and whether the map was dragged since:
    // a click that moves nothing chooses the square under it.
    wxPoint m_pressedAt;
    bool m_dragged = false;
    std::function<void(std::uint32_t)> m_squareClicked;
    unsigned m_paints = 0;
    // Where the pointer was last over the map, if it is: what the status
    // line says of it follows the list shown.
    wxPoint m_pointer;
    bool m_pointerOver = false;
    // Whether the left button went down on the map and is still down.
    bool m_pressed = false;
};
