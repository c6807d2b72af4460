// The map itself, in the map window: drawn from a tally, zoomed with the
// wheel or + and -, moved by dragging, naming the square under the pointer
// in the window's status line.
#pragma once

#include <wx/window.h>

#include "map/GridTally.h"
#include "map/MapView.h"

class GridMapCanvas : public wxWindow
{
public:
    explicit GridMapCanvas(wxWindow* parent);

    // Shows `tally` (kept by the caller while shown); where any of it lies
    // outside what is shown, the view is fitted to the whole list.
    void ShowTally(const quorlan::GridTally& tally);
    // Shows `area` whole, with a margin.
    void FitTo(const quorlan::GeoRect& area);
    const quorlan::MapView& View() const { return m_view; }

    // How much one step of the wheel, or one + or -, zooms.
    static constexpr double kZoomStep = 1.25;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnChar(wxKeyEvent& event);
    void ZoomAt(double factor, wxPoint at);
    void ShowWhatIsAt(wxPoint at);

    quorlan::MapView m_view;
    const quorlan::GridTally* m_tally = nullptr;
    std::uint64_t m_shownLocators = 0;
    bool m_fitted = false;
    wxPoint m_dragFrom;
};
