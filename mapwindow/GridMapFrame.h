// The map window: where the locators of the Result area lie, how many of
// them, in how many squares and fields, and the list of worked squares. It
// follows the Result area: a new list (after a run) is shown whole, an edit
// changes the shading and the lists but leaves the view where the user put
// it.
//
// Or it shows logs of contacts (Open Log…, Add Log…), read by their fields:
// each contact's worked locators, by band or satellite, worked or
// confirmed, the contacts behind each square, each measured from where it
// was made, and the progress towards the grid awards; Result Area goes
// back. Both give the window the same kind of content (map/SquareList.h),
// which the map, the lists and the saved files show as they find it.
// GridMapLog.cpp holds what the window does with logs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "log/ContactLog.h"
#include "map/GridTally.h"
#include "map/LogTally.h"
#include "map/SquareList.h"
#include "mapwindow/GridMapDrawing.h"

namespace quorlan {
class FileInPieces;
}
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
    // Writes the list of worked squares as shown, every column, as CSV.
    bool SaveList(const wxString& path);

    // Reads the log of contacts at `path` and shows it, a piece at a time,
    // in place of what is shown (`add`: beside the logs shown, as one);
    // false, with a message, where it cannot be read or is no log that the
    // map reads.
    bool OpenLog(const wxString& path, bool add = false);
    // Shows the Result area's list again.
    void ShowResultArea();
    // Whether the map shows what it was last given: no edit of the Result
    // area waits to be counted, and no log is being read.
    bool IsUpToDate() const;

protected:
    // The status bar keeps a screen reader told of its texts.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

    // What the map and the lists show, kept by each of them as long as it
    // shows it: the Result area's last count, or a log's choice.
    std::shared_ptr<const quorlan::MapContent> m_content;
    // The Result area's last count, shown again when the user goes back to
    // it.
    std::shared_ptr<const quorlan::MapContent> m_listContent;
    // The logs shown, as one, or none; while one is read, its reader.
    std::shared_ptr<quorlan::LogTally> m_log;
    std::unique_ptr<quorlan::FileInPieces> m_logFile;
    std::unique_ptr<quorlan::LogReader> m_logReader;
    // Whether the log being read joins those shown.
    bool m_adding = false;
    // A log read, to be counted next; being counted; and counted, to be
    // shown next.
    std::unique_ptr<quorlan::ContactLog> m_logToCount;
    std::unique_ptr<quorlan::LogTallyBuilder> m_logCounting;
    std::shared_ptr<quorlan::LogTally> m_logToShow;
    // The worked squares and fields, in the order shown.
    std::vector<quorlan::SquareRow> m_rows;
    std::vector<quorlan::FieldRow> m_fields;
    std::vector<quorlan::SquareColumn> m_columns;
    // The square chosen (-1 for none), and its contacts, listed below the
    // squares; it stays chosen as the band or the logs change.
    std::int64_t m_chosenSquare = -1;
    std::vector<std::uint32_t> m_shownContacts;
    // The award progress shown: the categories of the choice.
    std::vector<quorlan::AwardProgress> m_progress;

    wxStaticText* m_summary;
    wxButton* m_openLog;
    wxButton* m_addLog;
    wxButton* m_resultArea;
    wxButton* m_skipped;
    wxButton* m_whole;
    wxButton* m_save;
    wxChoice* m_band;
    wxChoice* m_which;
    wxTextCtrl* m_home;
    wxCheckBox* m_homeOnly;
    wxSplitterWindow* m_splitter;
    GridMapCanvas* m_canvas;
    wxChoice* m_order;
    TextTable* m_squaresTable;
    TextTable* m_fieldsTable;
    wxStaticText* m_contactsLabel;
    TextTable* m_contactsTable;
    wxStaticText* m_progressLabel;
    TextTable* m_progressTable;
    wxButton* m_saveList;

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
    void OnAddLogButton(wxCommandEvent& event);
    void OnBandOrWhichChosen(wxCommandEvent& event);
    void OnHomeTyped(wxCommandEvent& event);
    void OnHomeOnlyClicked(wxCommandEvent& event);

    // Starts counting the Result area again, a piece at a time.
    void StartCounting();
    // Counts a piece of the list, some milliseconds of work, and goes on
    // later if there is more.
    void CountAPiece();
    // Shows `content`: the summary, the lists and the map.
    void ShowContent(std::shared_ptr<const quorlan::MapContent> content);
    void ShowSquares();
    // Chooses the square `square` (its number): outlined on the map, its row
    // selected and in sight, its contacts listed; the map goes to it unless
    // it was chosen on the map.
    void ChooseSquare(std::uint32_t square, bool fromMap);
    // The contacts of the square chosen, or what says there are none.
    void ShowChosenContacts();
    // Every control where it belongs, after some were shown, hidden or
    // given new words; nothing done where none would move.
    void LayOutControls();
    // What decides where the window's panels put their controls.
    std::vector<std::intptr_t> LayoutInputs() const;

    // The logs' part (GridMapLog.cpp): reads a piece of a log, shows what
    // the logs hold for the band and the contacts chosen, the contacts
    // behind the square chosen, the award progress, and the distances.
    bool ChooseLogFile(bool add);
    void ReadLogPiece();
    // Reads the next piece of the file into the reader; false, said why,
    // where it cannot be read or is no log. `atEnd` once it is all read.
    bool ReadLogFilePiece(bool& atEnd);
    void SayNotALog() const;
    void StopReadingLog();
    // The file is read: the log counted to be shown, or what was shown
    // kept, said why; false for that.
    bool FinishLog();
    // Counts the log read for the map, a part at a time.
    void CountLogRead();
    void ShowLogRead();
    void ShowLogChoice();
    void ShowProgress();
    // The controls, the column headings and the buttons' words of what is
    // shown: the Result area's list or a log. ShowContent() lays them out.
    void ShowControlsOfMode();
    void SetColumns();
    // Each table's columns as wide as what they show now.
    void FitColumns();
    // The text of a cell of the worked squares, the contacts, the award
    // progress.
    wxString SquareCell(std::size_t row, unsigned column) const;
    wxString ContactCell(std::size_t row, unsigned column) const;
    wxString ProgressCell(std::size_t row, unsigned column) const;
    // The summary line of what is shown; what the map's legend says.
    wxString Summary() const;
    void ShowSummary();
    wxString LogSummary() const;
    MapMarks Marks() const;
    // The home in use: shown in the field as `text`, the locator it names.
    void SetHome(const wxString& text);
    // Marks the field as holding no locator, or as holding one again.
    void MarkHome(bool invalid);
    // What follows a new home: the distances, the columns, the summary, the
    // map.
    void ShowHomeChanged();
    // The locator a text names, upper case and without blanks round it;
    // empty for none.
    static std::string LocatorOf(const wxString& text);
    // The names of the logs shown, for the title and the picture.
    wxString LogNames() const;

    wxWeakRef<wxTextCtrl> m_result;
    wxString m_logPath;
    // The home the distances are from (empty for none), and whether the
    // field holds something else, marked as such, meanwhile.
    std::string m_homeLocator;
    bool m_homeMarked = false;
    // Whether the columns shown are a log's.
    bool m_columnsOfLog = false;
    // How wide the lists beside the map are, whatever the window's size.
    int m_sideWidth = 0;
    // What the controls were last laid out for.
    std::vector<std::intptr_t> m_laidOutFor;
    // Whether a square is being chosen on the map: the map stays where it is.
    bool m_choosingOnMap = false;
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
// The home locator the user typed last, kept between runs.
wxString RememberedHomeLocator();
// What the status line says of the map's keys and mouse.
wxString MapHelpText();
