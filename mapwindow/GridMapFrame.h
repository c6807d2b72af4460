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
// back.
//
// What it shows is its model's (map/MapModel.h); the log's loading and the
// list's count are plain classes of their own (map/LogLoading.h,
// map/ListCounting.h), which the window drives a piece at a time from its
// timer. It keeps the window, the bar above the map (GridMapBar), the map
// (GridMapCanvas) and the lists beside it (GridMapSidePanel).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "io/UdpSocket.h"
#include "map/HeardStations.h"
#include "map/ListCounting.h"
#include "map/LogLoading.h"
#include "map/MapModel.h"

class GridMapBar;
class GridMapCanvas;
class GridMapSidePanel;
class HeardPanel;

class GridMapFrame : public wxFrame
{
public:
    // The window's name, by which the main window finds it again.
    static const char* const kName;
    // What the logs shown call the contacts logged in WSJT-X while it is
    // listened to.
    static const char* const kLoggedName;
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
    // Writes the award list of the award chosen as CSV (quorlan::AwardList).
    bool SaveAwardList(const wxString& path);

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

    // Listens to WSJT-X or JTDX at the address its field holds, as a click
    // on Listen to WSJT-X does; false, said in the status line, where it
    // cannot. Stops listening.
    bool StartListening();
    void StopListening();
    bool IsListening() const { return m_socket.IsOpen(); }
    // How many datagrams came that were no message of theirs, or cut short.
    std::uint64_t NotMessages() const { return m_notMessages; }

protected:
    // The status bar keeps a screen reader told of its texts.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

    const quorlan::GridMapModel& Model() const { return m_model; }

    GridMapBar* m_bar;
    wxSplitterWindow* m_splitter;
    GridMapCanvas* m_canvas;
    GridMapSidePanel* m_side;
    HeardPanel* m_heardPanel;
    quorlan::HeardStations m_heard;

    // Asks WSJT-X to answer the decode of heard row `row`, as Enter on it
    // does.
    void AnswerHeard(std::size_t row);

private:
    void LayOutWindow(wxPanel* panel);
    void BindControls();
    void BindBar();
    void BindSide();
    void KeepSideWidth();
    // The lists' width in a splitter `width` wide, and the sash set so.
    int SideWidthIn(int width) const;
    void FitSide();

    void OnResultChanged(wxCommandEvent& event);
    void OnWorkTimer(wxTimerEvent& event);
    void OnSaveButton(wxCommandEvent& event);
    void OnSaveListButton();
    // The award's part (GridMapAwards.cpp): the squares still needed, the
    // contacts that earn no credit, the award list saved.
    void ShowNeeded();
    void ShowNotCounted();
    void OnSaveAwardListButton();
    void OnSkippedButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnOpenLogButton(wxCommandEvent& event);
    void OnAddLogButton(wxCommandEvent& event);
    void OnBandChosen(wxCommandEvent& event);
    void OnWhichChosen(wxCommandEvent& event);
    void OnHomeTyped(wxCommandEvent& event);
    void OnHomeOnlyClicked(wxCommandEvent& event);

    // A square chosen in the list, where the map goes to it; on the map,
    // where it stays as it is.
    void ChooseSquareInList(std::uint32_t square);
    void ChooseSquareOnMap(std::uint32_t square);
    // Shows anew the parts of the model `parts` names (quorlan::ShownPart).
    void ShowParts(unsigned parts);
    // Every control where it belongs, after some were shown, hidden or
    // given new words; nothing done where none would move.
    void LayOutControls();
    // What decides where the window's panels put their controls.
    std::vector<std::intptr_t> LayoutInputs() const;

    // Starts counting the Result area again, a piece at a time.
    void StartCounting();
    void CountAPiece();
    // Asks for a log with the file dialog, and opens it.
    void ChooseLogFile(bool add);
    void LoadAPiece();
    // The loading is over, said how: the logs shown, or what was shown kept
    // and the reason said.
    void EndLoading(quorlan::LoadStage stage);
    // The rest of log `log` read (what its logger added, or a contact
    // logged in WSJT-X): shown as part of it.
    void ShowRestRead(const quorlan::LogLoading& loading, std::shared_ptr<quorlan::LogTally> logs,
                      std::size_t log);
    void SayNotALog(const wxString& path) const;
    // Whether the user lets another station's log join those shown: asked
    // where the log added says it is of a station none of them is of.
    // Whether a log of `station` may join those shown: asked of the user
    // where it is another station's.
    bool MayJoinStation(const std::string& station) const;
    // Where the logs shown are handed over to be joined with one added,
    // joins them at once: what the user asks for next is of them all.
    void FinishJoining();

    // The logs shown, kept for the next time the window opens: read again
    // then, each said so where it is gone or has changed since.
    void KeepLogsShown() const;
    void ReadKeptLogs();
    // Reads `paths` again as the logs shown, the first opened and the rest
    // added, one after another; `notes`, what to say once they are.
    void ReadLogsAgain(std::vector<wxString> paths, wxString notes);
    void ReadNextLog();
    // The list of the logs shown, from which one may be removed.
    void OnLogsButton();

    // Listening (GridMapListen.cpp): what came since the last look, the
    // rows and marks of the stations heard, judged anew where the logs or
    // the award changed; a row chosen framed, one answered with a Reply;
    // the calls needed coloured in WSJT-X's list, or no longer.
    void BindListening();
    void OnListenClicked();
    void OnListenTimer();
    // The table of the stations heard takes room of its own: the window
    // grows by it as it is shown, as far as its screen has room, and
    // gives that back as it goes.
    void MakeRoomForHeard(bool shown);
    // Makes the window `height` higher (lower, for less than 0), as far as
    // its screen has room: how much it grew.
    int GrowBy(int height);
    void Hear(const quorlan::WsjtxMessage& message, bool& changed);
    void ShowHeard();
    void JudgeHeard();
    void FrameHeard(std::size_t row);
    void HighlightNeeded();
    void ClearHighlights();
    // A contact logged in WSJT-X (its ADIF), counted in the logs shown as a
    // log of its own, "Logged in WSJT-X", that grows with each.
    void CountLogged(const std::string& adif);
    void LogPendingQsos();
    // The shown logs' files looked at again: the rest of one that grew
    // read, one that shrank or was replaced read again whole.
    void FollowLogs();
    bool ReadRestOf(std::size_t log);
    void StartNextLogged();

    quorlan::GridMapModel m_model;
    wxWeakRef<wxTextCtrl> m_result;
    // The list being counted, or the log being read, if any: never both.
    std::unique_ptr<quorlan::ListCounting> m_counting;
    std::unique_ptr<quorlan::LogLoading> m_loading;
    wxString m_loadingPath;
    // The files of the logs shown, in the order they came; those still to
    // be read again, and what to say of them once they are.
    std::vector<wxString> m_logPaths;
    // Of each log shown, in the same order: how much of its file was read,
    // and which file it was (what the system calls it), so that one that
    // grows is read on from there, and one replaced read again.
    struct ReadSoFar
    {
        std::uint64_t bytes = 0;
        std::uint64_t lines = 0;
        std::uint64_t device = 0;
        std::uint64_t id = 0;
    };
    std::vector<ReadSoFar> m_logReads;
    // Where the log being read is the rest of a log shown: its place.
    int m_loadingContinues = -1;
    // What the status line says once the log being read is shown, in place
    // of the map's help.
    wxString m_loadingNote;
    std::vector<wxString> m_toReadAgain;
    bool m_readingAgain = false;
    wxString m_readAgainNotes;
    // Edits come a key at a time and runs in many pieces: the list is read
    // again once they pause, then counted a piece at a time between events,
    // as a log is read.
    wxTimer m_reload;
    wxTimer m_work;
    // How wide the lists beside the map are, whatever the window's size,
    // and how wide they must be at least.
    int m_sideWidth = 0;
    bool m_sideFitted = false;
    int m_sideLeast = 0;
    // What the controls were last laid out for.
    std::vector<std::intptr_t> m_laidOutFor;
    // Listening: the socket, who sent the last message, when anything was
    // last heard from it and whether its silence was said; the calls
    // coloured in its list; the ADIF of the contacts logged in it while
    // listening, those still to be counted, and the QSO Logged messages
    // waiting for the Logged ADIF that says the same more fully.
    quorlan::UdpSocket m_socket;
    quorlan::UdpPeer m_sender;
    bool m_heardSender = false;
    std::chrono::steady_clock::time_point m_lastHeard;
    bool m_quietSaid = false;
    std::uint64_t m_notMessages = 0;
    std::set<std::string> m_highlighted;
    std::string m_logged;
    std::string m_toCount;
    std::uint64_t m_notCounted = 0;
    struct PendingQso
    {
        std::chrono::steady_clock::time_point heard;
        quorlan::WsjtxMessage message;
    };
    std::vector<PendingQso> m_pendingQsos;
    // What the heard rows were judged against last.
    const void* m_judgedLogs = nullptr;
    const void* m_judgedAward = nullptr;
    std::string m_judgedHome;
    int m_grownForHeard = 0;
    wxTimer m_listenTimer;
    wxTimer m_followTimer;
    // A new list is shown whole: the next count after the area was emptied,
    // as a run empties it first, or a log opened.
    bool m_frameNext = true;
};

// The home locator the user typed last, kept between runs.
wxString RememberedHomeLocator();
// What the status line says of the map's keys and mouse.
wxString MapHelpText();
