#include "mapwindow/GridMapCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/translation.h>

#include "map/Coastline.h"
#include "map/MapSummary.h"
#include "mapwindow/GridMapDrawing.h"
#include "ui/ActionGuard.h"

GridMapCanvas::GridMapCanvas(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxWindow::FromDIP(wxSize(640, 480), parent),
               wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_view(GetClientSize().x, GetClientSize().y), m_groundView(m_view)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GridMapCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &GridMapCanvas::OnSize, this);
    Bind(wxEVT_MOUSEWHEEL, &GridMapCanvas::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &GridMapCanvas::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &GridMapCanvas::OnLeftUp, this);
    Bind(wxEVT_MOTION, &GridMapCanvas::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &GridMapCanvas::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GridMapCanvas::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &GridMapCanvas::OnKeyDown, this);
    Bind(wxEVT_CHAR, &GridMapCanvas::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &GridMapCanvas::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &GridMapCanvas::OnFocus, this);
}

void GridMapCanvas::ShowContent(std::shared_ptr<const quorlan::MapContent> content)
{
    // Set before the check below, since Tally() reads m_content: the selection is held against the
    // new counts.
    m_content = std::move(content);
    // The outlined square goes with the list it was chosen from.
    if (m_selected >= 0 && Tally().CountIn(static_cast<std::uint32_t>(m_selected)) == 0)
        m_selected = -1;
    Refresh();
}

const quorlan::GridTally& GridMapCanvas::Tally() const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const quorlan::GridTally nothing;
    return m_content ? m_content->tally : nothing;
}

void GridMapCanvas::FrameWholeList()
{
    FitTo(quorlan::FramedExtent(Tally()));
}

void GridMapCanvas::FitTo(const quorlan::GeoRect& area)
{
    // Takes the size from the window, so the fit does not depend on a size event having come
    // first.
    const wxSize size = GetClientSize();
    m_view.Resize(size.x, size.y);
    m_view.Fit(area);
    Refresh();
}

void GridMapCanvas::ShowSquare(std::uint32_t square)
{
    m_selected = square;
    const quorlan::GeoRect area = quorlan::SquareArea(square);
    // Near enough to see the square among its neighbours.
    m_view.ZoomToAtLeast(kSquareNamesFrom);
    m_view.CentreOn(area.CentreLongitude(), area.CentreLatitude());
    Refresh();
}

void GridMapCanvas::OutlineSquare(std::uint32_t square)
{
    // Not checked against the tally: a square with nothing listed stays outlined until the next
    // ShowContent drops it.
    m_selected = square;
    Refresh();
}

void GridMapCanvas::OnSquareClicked(std::function<void(std::uint32_t square)> chosen)
{
    m_squareClicked = std::move(chosen);
}

void GridMapCanvas::OnPaint(wxPaintEvent&)
{
    const NamedAction drawing(_("drawing the map"));
    ++m_paints;
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void GridMapCanvas::Draw(wxDC& dc)
{
    DrawGround(dc);
    DrawMapOverGround(dc, m_view, Tally(), false, m_marks, &m_nameSizes);
    const int line = std::max(2, FromDIP(2));
    if (m_selected >= 0) {
        // Outlined where it shows: X() takes the copy nearest the middle.
        const quorlan::GeoRect area = quorlan::SquareArea(static_cast<std::uint32_t>(m_selected));
        const double scale = m_view.PixelsPerDegree();
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(GridMapColours::Selected(), line));
        dc.DrawRectangle(static_cast<int>(std::floor(m_view.X(area.west))) - line,
                         static_cast<int>(std::floor(m_view.Y(area.north))) - line,
                         static_cast<int>(std::ceil(area.Width() * scale)) + 2 * line,
                         static_cast<int>(std::ceil(area.Height() * scale)) + 2 * line);
    }
    // Where the keyboard is, for those who use it.
    if (HasFocus()) {
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), line));
        const wxSize size = GetClientSize();
        dc.DrawRectangle(line / 2, line / 2, size.x - line, size.y - line);
    }
}

void GridMapCanvas::DrawGround(wxDC& dc)
{
    // The coastlines take most of the drawing, and stay as they are while
    // only what is listed changes (a band chosen, an edit of the list):
    // drawn once for each view, then copied.
    const double scale = GetContentScaleFactor();
    if (!m_ground.IsOk() || m_groundView != m_view || m_groundScale != scale) {
        m_ground = wxBitmap();
        if (!m_ground.CreateWithDIPSize(wxSize(m_view.Width(), m_view.Height()), scale)) {
            DrawMapGround(dc, m_view, quorlan::Coastline::World());
            return;
        }
        wxMemoryDC ground(m_ground);
        DrawMapGround(ground, m_view, quorlan::Coastline::World());
        m_groundView = m_view;
        m_groundScale = scale;
    }
    dc.DrawBitmap(m_ground, 0, 0);
}

void GridMapCanvas::OnSize(wxSizeEvent& event)
{
    // No Refresh here: wxFULL_REPAINT_ON_RESIZE already repaints it all.
    m_view.Resize(event.GetSize().x, event.GetSize().y);
    event.Skip();
}

void GridMapCanvas::OnFocus(wxFocusEvent& event)
{
    // The focus frame is part of the painting, so it comes and goes only with a repaint.
    Refresh();
    event.Skip();
}

void GridMapCanvas::ZoomAboutTheMiddle(double factor)
{
    // The very middle, half a pixel in where the map is an odd number of
    // pixels across: in and out again, it is where it was.
    const wxSize size = GetClientSize();
    m_view.ZoomAt(factor, size.x / 2.0, size.y / 2.0);
    Refresh();
    if (m_pointerOver)
        ShowWhatIsAt(m_pointer);
}

void GridMapCanvas::ZoomAt(double factor, wxPoint at)
{
    m_view.ZoomAt(factor, at.x, at.y);
    Refresh();
    // After a zoom by key, `at` is the middle of the map, so the status line names the square
    // there, not the one under the pointer.
    ShowWhatIsAt(at);
}

void GridMapCanvas::PanBy(double dx, double dy)
{
    m_view.PanBy(dx, dy);
    Refresh();
}

void GridMapCanvas::OnWheel(wxMouseEvent& event)
{
    // A fraction of a step is kept for fine wheels: a quarter step zooms by about 1.06, one step
    // by 1.25, one step back by 0.8.
    const double steps =
        static_cast<double>(event.GetWheelRotation()) / std::max(1, event.GetWheelDelta());
    ZoomAt(std::pow(kZoomStep, steps), event.GetPosition());
}

void GridMapCanvas::OnKeyDown(wxKeyEvent& event)
{
    const wxSize size = GetClientSize();
    const double across = size.x * kPanShare;
    const double down = size.y * kPanShare;
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        PanBy(across, 0); // the map moves right: what is west comes into view
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        PanBy(-across, 0);
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        PanBy(0, down);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        PanBy(0, -down);
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        FrameWholeList();
        break;
    case WXK_TAB:
        // The map takes every key; Tab still moves on to the next control.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                   : wxNavigationKeyEvent::IsForward);
        break;
    default:
        // Skipped keys go on to become character events; without this, OnChar would never see +
        // and -.
        event.Skip();
    }
}

void GridMapCanvas::OnChar(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case '+':
    case '=':
    case WXK_NUMPAD_ADD:
        ZoomAboutTheMiddle(kZoomStep);
        break;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        ZoomAboutTheMiddle(1 / kZoomStep);
        break;
    default:
        event.Skip();
    }
}

void GridMapCanvas::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    m_dragFrom = event.GetPosition();
    m_pressedAt = m_dragFrom;
    m_dragged = false;
    m_pressed = true;
    if (!HasCapture())
        CaptureMouse();
}

void GridMapCanvas::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // Only a click that began on the map chooses: the release of a double
    // click that chose a file in a dialog over it comes here alone.
    const bool pressed = m_pressed;
    m_pressed = false;
    const wxPoint at = event.GetPosition();
    const double latitude = m_view.Latitude(at.y);
    if (!pressed || m_dragged || !m_squareClicked || latitude < -90 || latitude > 90)
        return;
    m_squareClicked(quorlan::SquareAt(m_view.Longitude(at.x), latitude));
}

void GridMapCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_pressed = false;
}

void GridMapCanvas::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (event.Dragging() && HasCapture()) {
        // A hand never holds quite still: a few pixels are still a click.
        const int slack = FromDIP(3);
        // With a slack of 3, moving 3 pixels is still a click and 4 is a drag. Once set, m_dragged
        // stays so until the next press, even if the pointer comes back.
        if (std::abs(at.x - m_pressedAt.x) > slack || std::abs(at.y - m_pressedAt.y) > slack)
            m_dragged = true;
        if (m_dragged) {
            // m_dragFrom is still the point of the press at the first pan, so the map catches up
            // with the slack.
            PanBy(at.x - m_dragFrom.x, at.y - m_dragFrom.y);
            m_dragFrom = at;
        }
    }
    ShowWhatIsAt(at);
}

void GridMapCanvas::OnLeave(wxMouseEvent& event)
{
    m_pointerOver = false;
    event.Skip();
}

void GridMapCanvas::ShowWhatIsAt(wxPoint at)
{
    m_pointer = at;
    m_pointerOver = true;
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(this));
    const double latitude = m_view.Latitude(at.y);
    if (!frame || latitude < -90 || latitude > 90)
        return;
    const double longitude = m_view.Longitude(at.x);
    const std::uint32_t square = quorlan::SquareAt(longitude, latitude);
    const std::string subsquare = m_view.PixelsPerDegree() >= kSubsquaresFrom
                                      ? quorlan::LocatorAt(longitude, latitude, 6)
                                      : std::string();
    frame->SetStatusText(wxString::FromUTF8(
        quorlan::PointerText(square, Tally().CountIn(square), m_marks.countsContacts, subsquare)));
}

void GridMapCanvas::ShowHeard(std::vector<HeardMark> heard)
{
    if (heard.empty() && m_marks.heard.empty())
        return;
    m_marks.heard = std::move(heard);
    Refresh();
}

void GridMapCanvas::ShowMarks(const MapMarks& marks)
{
    std::vector<HeardMark> heard = std::move(m_marks.heard);
    m_marks = marks;
    m_marks.heard = std::move(heard);
    Refresh();
    // Shown with each new list (a band chosen): the square under the
    // pointer holds another count.
    if (m_pointerOver)
        ShowWhatIsAt(m_pointer);
}
