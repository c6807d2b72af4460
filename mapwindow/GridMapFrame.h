// The map window: where the locators of the Result area lie, how many of
// them, in how many squares and fields, and the list of worked squares. It
// follows the Result area: a new list (after a run) is shown whole, an edit
// changes the shading and the lists but leaves the view where the user put
// it.
//
// Or it shows a log of contacts (Open Log…), read by its fields: each
// contact's worked locators, by band, worked or confirmed, the contacts
// behind each square, and the distance from home; Result Area goes back.
// GridMapLog.cpp holds what the window does with a log.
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

#include "log/ContactLog.h"
#include "mapwindow/GridMapDrawing.h"
#include "map/GridTally.h"
#include "map/LogTally.h"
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

    // Reads the log of contacts at `path` and shows it, a piece at a time,
    // in place of the Result area's list; false, with a message, where it
    // cannot be read or is no log that the map reads.
    bool OpenLog(const wxString& path);
    // Shows the Result area's list again.
    void ShowResultArea();
    // The log shown, or none.
    const quorlan::LogTally* LogShown() const { return m_log.get(); }

    // What the window shows, for the tests.
    const quorlan::GridTally& Tally() const { return m_log ? m_log->Tally() : m_tally; }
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
    TextTable* ContactsTable() const { return m_contactsTable; }
    GridMapCanvas* Canvas() const { return m_canvas; }
    wxButton* OpenLogButton() const { return m_openLog; }
    wxButton* ResultAreaButton() const { return m_resultArea; }
    wxChoice* BandChoice() const { return m_band; }
    wxChoice* WhichChoice() const { return m_which; }
    wxTextCtrl* HomeField() const { return m_home; }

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
    void OnOpenLogButton(wxCommandEvent& event);
    void OnBandOrWhichChosen(wxCommandEvent& event);
    void OnHomeTyped(wxCommandEvent& event);

    // Starts counting the Result area again, a piece at a time.
    void StartCounting();
    // Counts a piece of the list, some milliseconds of work, and goes on
    // later if there is more.
    void CountAPiece();
    // Shows a new count: the summary, the lists and the map.
    void ShowCount(quorlan::GridTally tally);
    void ShowSquares();
    // What the lists and the map show beside the count.
    void ShowTablesAndMap();
    // Every control where it belongs, after some were shown, hidden or
    // given new words.
    void LayOutControls();

    // The log's part (GridMapLog.cpp): reads a piece of it, shows what it
    // holds for the band and the contacts chosen, and the contacts behind
    // the square chosen.
    void ReadLogPiece();
    void ShowLogRead(quorlan::ContactLog log);
    void ShowLogChoice();
    void ShowContactsOf(const std::string& square);
    // The controls, the column headings and the buttons' words of what is
    // shown: the Result area's list or a log.
    void ShowControlsOfMode();
    void SetColumns();
    // The text of a cell of the worked squares.
    wxString SquareCell(std::size_t row, unsigned column) const;
    wxString ContactCell(std::size_t row, unsigned column) const;
    // The summary line of the log as chosen; what the map's legend says;
    // the home locator, when valid.
    wxString LogSummary() const;
    std::string Home() const;
    MapMarks Marks() const;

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
    wxButton* m_openLog;
    wxButton* m_resultArea;
    wxChoice* m_band;
    wxChoice* m_which;
    wxTextCtrl* m_home;
    wxStaticText* m_contactsLabel;
    TextTable* m_contactsTable;
    // The log shown, and while it is read, its reader.
    std::unique_ptr<quorlan::LogReader> m_logReader;
    std::unique_ptr<quorlan::LogTally> m_log;
    wxString m_logPath;
    std::vector<quorlan::LogSquare> m_logSquares;
    std::vector<std::uint32_t> m_shownContacts;
    // The bands of the band choice after "All bands".
    std::vector<quorlan::Band> m_bands;
    // A list chosen from changes the map only when the user chooses, with
    // a key or a click: the first row that a table takes as it gets the
    // keyboard is no choice.
    bool m_userChoosing = false;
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
// A log's contacts without a locator, as chosen: the first few by call,
// date and band, then how many more there are.
wxString ContactsWithoutLocatorText(const quorlan::LogTally& log);
// The home locator the user typed last, kept between runs.
wxString RememberedHomeLocator();
