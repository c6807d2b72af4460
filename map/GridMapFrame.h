// The map window: where the locators of the Result area lie, how many of
// them, in how many squares and fields, and the list of worked squares. It
// follows the Result area: a new list (after a run) is shown whole, an edit
// changes the shading and the lists but leaves the view where the user put
// it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "map/GridTally.h"
#include "map/MapView.h"

class AreaTextReader;
class GridMapCanvas;
class TextTable;

class GridMapFrame : public wxFrame
{
public:
    // The window's name, by which the main window finds it again.
    static const char* const kName;
    // The map window that `parent` opened, if there is one.
    static GridMapFrame* Of(wxWindow* parent);

    // A map of what `result` holds, until it is closed. The list is counted
    // before the window shows.
    GridMapFrame(wxWindow* parent, wxTextCtrl* result);
    ~GridMapFrame() override;
    GridMapFrame(const GridMapFrame&) = delete;
    GridMapFrame& operator=(const GridMapFrame&) = delete;

    // Puts the keyboard on the map, as when the window opens.
    void FocusMap();
    // Writes what is shown, as PNG or, for a name ending in .svg, as SVG.
    bool SavePicture(const wxString& path);
    // Writes the list of worked squares, as shown, as CSV.
    bool SaveList(const wxString& path);

    // What the window shows, for the tests.
    const quorlan::GridTally& Tally() const { return m_tally; }
    const quorlan::MapView& View() const;
    // Whether what the map shows is the Result area as it is: no edit is
    // still waiting to be counted.
    bool IsUpToDate() const;
    wxStaticText* Summary() const { return m_summary; }
    wxButton* SkippedButton() const { return m_skipped; }
    wxButton* WholeListButton() const { return m_whole; }
    wxButton* SaveButton() const { return m_save; }
    wxButton* SaveListButton() const { return m_saveList; }
    wxChoice* OrderChoice() const { return m_order; }
    TextTable* SquaresTable() const { return m_squaresTable; }
    TextTable* FieldsTable() const { return m_fieldsTable; }
    GridMapCanvas* Canvas() const { return m_canvas; }

protected:
    // The status bar keeps a screen reader told of its texts.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

private:
    void OnResultChanged(wxCommandEvent& event);
    void OnReloadTimer(wxTimerEvent& event);
    void OnWorkTimer(wxTimerEvent& event);
    void OnSaveButton(wxCommandEvent& event);
    void OnSaveListButton(wxCommandEvent& event);
    void OnSkippedButton(wxCommandEvent& event);
    void OnOrderChosen(wxCommandEvent& event);
    void OnSquareChosen(wxDataViewEvent& event);
    void OnFieldChosen(wxDataViewEvent& event);
    void OnCharHook(wxKeyEvent& event);

    // Starts counting the Result area again, a piece at a time.
    void StartCounting();
    // Counts a piece of the list, some milliseconds of work, and goes on
    // later if there is more.
    void CountAPiece();
    // Shows a new count: the summary, the lists and the map.
    void ShowCount(quorlan::GridTally tally);
    void ShowSquares();

    wxWeakRef<wxTextCtrl> m_result;
    quorlan::GridTally m_tally;
    std::vector<quorlan::WorkedSquare> m_squares;
    std::vector<quorlan::WorkedField> m_fields;
    wxStaticText* m_summary;
    wxButton* m_skipped;
    wxButton* m_whole;
    wxButton* m_save;
    GridMapCanvas* m_canvas;
    wxChoice* m_order;
    TextTable* m_squaresTable;
    TextTable* m_fieldsTable;
    wxButton* m_saveList;
    // Edits come a key at a time and runs in many pieces: the list is read
    // again once they pause, then counted a piece at a time between events.
    wxTimer m_reload;
    wxTimer m_work;
    std::unique_ptr<AreaTextReader> m_reader;
    std::string m_text;
    std::unique_ptr<quorlan::TallyBuilder> m_builder;
    // A new list is shown whole: the next count after the area was emptied,
    // as a run empties it first.
    bool m_frameNext = true;
};

// The summary of a list: "N locators, D distinct squares in F fields", and
// how many lines are skipped.
wxString GridSummary(const quorlan::GridTally& tally);
// The skipped lines, for the user to find and mend: the first few with
// their line numbers, then how many more there are.
wxString SkippedLinesText(const quorlan::GridTally& tally);
