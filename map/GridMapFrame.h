// The map window: where the locators of the Result area lie, how many of
// them, and in how many squares and fields. It follows the Result area,
// after a run and as the user edits it.
#pragma once

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "map/GridTally.h"
#include "map/MapView.h"

class GridMapCanvas;

class GridMapFrame : public wxFrame
{
public:
    // The window's name, by which the main window finds it again.
    static const char* const kName;
    // The map window that `parent` opened, if there is one.
    static GridMapFrame* Of(wxWindow* parent);

    // A map of what `result` holds, until it is closed.
    GridMapFrame(wxWindow* parent, wxTextCtrl* result);
    ~GridMapFrame() override;
    GridMapFrame(const GridMapFrame&) = delete;
    GridMapFrame& operator=(const GridMapFrame&) = delete;

    // Reads the Result area again now, and shows the whole list if any of
    // it lies outside what is shown.
    void Reload();
    // Writes what is shown, as PNG or, for a name ending in .svg, as SVG.
    bool SavePicture(const wxString& path);

    // What the window shows, for the tests.
    const quorlan::GridTally& Tally() const { return m_tally; }
    const quorlan::MapView& View() const;
    wxStaticText* Summary() const { return m_summary; }
    wxButton* SaveButton() const { return m_save; }
    GridMapCanvas* Canvas() const { return m_canvas; }

private:
    void OnResultChanged(wxCommandEvent& event);
    void OnReloadTimer(wxTimerEvent& event);
    void OnSaveButton(wxCommandEvent& event);

    wxWeakRef<wxTextCtrl> m_result;
    quorlan::GridTally m_tally;
    wxStaticText* m_summary;
    wxButton* m_save;
    GridMapCanvas* m_canvas;
    // Edits come a key at a time and runs in many pieces: the list is read
    // again once they pause.
    wxTimer m_reload;
};

// The summary of a list: "N locators, D distinct squares in F fields", and
// how many lines are skipped.
wxString GridSummary(const quorlan::GridTally& tally);
