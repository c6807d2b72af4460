/*
 * Turns paint, size, mouse and key events into changes of one view and a redrawing of the map from
 * it. Handlers that move or zoom the view only ask for a repaint; the drawing itself is done in
 * OnPaint. The tally is held by pointer, so it must outlive its showing, and ShowTally must be
 * called again when its contents change. Moving the pointer and zooming also rewrite the status
 * line of the frame around the canvas.
 */
#include "map/GridMapCanvas.h"

#include <algorithm>
#include <cmath>

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/translation.h>

#include "map/Coastline.h"
#include "map/GridMapDrawing.h"

namespace {

// Whether `area` shows whole in `visible`, taken round the globe.
bool Shows(const quorlan::GeoRect& visible, const quorlan::GeoRect& area)
{
    if (area.south < visible.south || area.north > visible.north)
        return false;
    // The two rectangles may be a turn apart: an area from 170 to 190 lies within a view from -200
    // to -160 once it is shifted by -360.
    for (int turn = -1; turn <= 1; ++turn) {
        if (area.west + 360.0 * turn >= visible.west && area.east + 360.0 * turn <= visible.east)
            return true;
    }
    return false;
}

} // namespace

GridMapCanvas::GridMapCanvas(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxWindow::FromDIP(wxSize(800, 480), parent),
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_view(GetClientSize().x, GetClientSize().y)
{
    // wxAutoBufferedPaintDC needs this style; OnPaint then covers the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GridMapCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &GridMapCanvas::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &GridMapCanvas::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &GridMapCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &GridMapCanvas::OnLeftUp, this);
    Bind(wxEVT_MOTION, &GridMapCanvas::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GridMapCanvas::OnCaptureLost, this);
    Bind(wxEVT_CHAR, &GridMapCanvas::OnChar, this);
}

void GridMapCanvas::ShowTally(const quorlan::GridTally& tally)
{
    // A list that was empty, or that now reaches beyond what is shown, is
    // shown whole; otherwise the view stays as the user left it.
    const bool wasEmpty = m_shownLocators == 0;
    // The count is copied because the caller may refill the same tally in place, after which the
    // old count can't be read through m_tally.
    m_shownLocators = tally.locators;
    m_tally = &tally;
    const quorlan::GeoRect extent = quorlan::TallyExtent(tally);
    // The first call fits the view even to an empty tally; a later empty one leaves the view
    // alone.
    if (!m_fitted || (tally.locators > 0 && (wasEmpty || !Shows(m_view.Visible(), extent))))
        FitTo(extent);
    Refresh();
}

void GridMapCanvas::FitTo(const quorlan::GeoRect& area)
{
    // The view takes the present client size first, so that the fit suits the window even if a
    // size event is still to come.
    const wxSize size = GetClientSize();
    m_view.Resize(size.x, size.y);
    m_view.Fit(area);
    m_fitted = true;
    Refresh();
}

void GridMapCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Stands in until the first ShowTally, so that land and grid can be painted without a list.
    static const quorlan::GridTally nothing;
    DrawGridMap(dc, m_view, m_tally ? *m_tally : nothing, quorlan::Coastline::World());
}

void GridMapCanvas::OnSize(wxSizeEvent& event)
{
    // No Refresh is needed here, as wxFULL_REPAINT_ON_RESIZE repaints the whole canvas.
    m_view.Resize(event.GetSize().x, event.GetSize().y);
    event.Skip();
}

void GridMapCanvas::ZoomAt(double factor, wxPoint at)
{
    m_view.ZoomAt(factor, at.x, at.y);
    Refresh();
    // Zooming can change the place named without any pointer movement. From the keyboard, `at` is
    // the middle of the canvas, so the status line names that.
    ShowWhatIsAt(at);
}

void GridMapCanvas::OnWheel(wxMouseEvent& event)
{
    // Fractions of a step count too: a rotation of 30 with a delta of 120 is 0.25 steps, a factor
    // of about 1.06. Two steps back give 0.64. The max keeps a delta of 0 from dividing.
    const double steps =
        static_cast<double>(event.GetWheelRotation()) / std::max(1, event.GetWheelDelta());
    ZoomAt(std::pow(kZoomStep, steps), event.GetPosition());
}

void GridMapCanvas::OnChar(wxKeyEvent& event)
{
    const wxPoint centre(GetClientSize().x / 2, GetClientSize().y / 2);
    switch (event.GetKeyCode()) {
    case '+':
    case '=':
    case WXK_NUMPAD_ADD:
        ZoomAt(kZoomStep, centre);
        break;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        ZoomAt(1 / kZoomStep, centre);
        break;
    default:
        event.Skip();
    }
}

void GridMapCanvas::OnLeftDown(wxMouseEvent& event)
{
    // Without the focus, + and - would not reach OnChar. The capture keeps a drag going when the
    // pointer leaves the canvas.
    SetFocus();
    m_dragFrom = event.GetPosition();
    if (!HasCapture())
        CaptureMouse();
}

void GridMapCanvas::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
}

// wxWidgets requires a window that captures the mouse to handle this event. There is nothing to
// undo, as OnMotion asks HasCapture before it pans.
void GridMapCanvas::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void GridMapCanvas::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (event.Dragging() && HasCapture()) {
        m_view.PanBy(at.x - m_dragFrom.x, at.y - m_dragFrom.y);
        // Each event pans by the movement since the last one: from 100 through 110 to 115 pans by
        // 10 and then 5.
        m_dragFrom = at;
        Refresh();
    }
    ShowWhatIsAt(at);
}

void GridMapCanvas::ShowWhatIsAt(wxPoint at)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    // Above or below the poles there is no square to name, and the status line keeps its last
    // text.
    const double latitude = m_view.Latitude(at.y);
    if (!frame || latitude < -90 || latitude > 90)
        return;
    const double longitude = m_view.Longitude(at.x);
    const std::string square = quorlan::LocatorAt(longitude, latitude, 4);
    wxString text = square;
    if (m_tally) {
        const quorlan::GeoRect area = quorlan::LocatorArea(square);
        // Squares are stored column by column from 180° W, each column from the south up. FN31,
        // with its corner at -74 and 41, is column 53, row 131. Corners of squares are whole
        // degrees, so the casts lose nothing.
        const auto column = static_cast<std::size_t>((area.west + 180) / quorlan::kSquareWidth);
        const auto row = static_cast<std::size_t>((area.south + 90) / quorlan::kSquareHeight);
        const std::uint32_t count = m_tally->squares[column * quorlan::kSquareRows + row];
        if (count > 0) {
            text += wxString::Format(wxGetTranslation(": %s listed", ": %s listed", count),
                                     std::to_string(count));
        }
    }
    // The same threshold as for drawing subsquares, so they are named from the zoom at which they
    // show.
    if (m_view.PixelsPerDegree() >= kSubsquaresFrom)
        text += wxString::Format(" (%s)", quorlan::LocatorAt(longitude, latitude, 6));
    frame->SetStatusText(text);
}
