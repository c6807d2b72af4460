// The real main window with its members reachable, and ways to drive it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/filepicker.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include "app/QuorlanFrame.h"
#include "support/TestFiles.h"
#include "tools/MapProbe.h"

namespace testing_support {

// The program's own frame, unchanged but for counting how often each picker
// handler runs and letting the tests read the controls.
class ProbeFrame : public QuorlanFrame
{
public:
    ProbeFrame() : QuorlanFrame(nullptr) {}

    using GUIFrame::adifFilePicker;
    using GUIFrame::adifLabel;
    using GUIFrame::adifLengthChoice;
    using GUIFrame::fileHeader;
    using GUIFrame::fileMenu;
    using GUIFrame::fixedFilePicker;
    using GUIFrame::fixedLabel;
    using GUIFrame::fixedLengthChoice;
    using GUIFrame::helpMenu;
    using GUIFrame::locLengthHeader;
    using GUIFrame::mainPanel;
    using GUIFrame::menuBar;
    using GUIFrame::resultLabel;
    using GUIFrame::resultText;
    using GUIFrame::saveFilePicker;
    using GUIFrame::saveHeader;
    using GUIFrame::separatorLine;
    using GUIFrame::sourceLabel;
    using GUIFrame::sourceText;
    using GUIFrame::startColumnHeader;
    using GUIFrame::startColumnText;
    using GUIFrame::statusBar;
    using GUIFrame::typeHeader;
    using GUIFrame::viewMenu;

    int fixedRuns = 0;
    int adifRuns = 0;
    int saveRuns = 0;

protected:
    // Its map window is a probe too.
    GridMapFrame* CreateGridMap() override { return new MapProbe(this, resultText); }

    void OnFixedFileChanged(wxFileDirPickerEvent& event) override
    {
        ++fixedRuns;
        QuorlanFrame::OnFixedFileChanged(event);
    }
    void OnAdifFileChanged(wxFileDirPickerEvent& event) override
    {
        ++adifRuns;
        QuorlanFrame::OnAdifFileChanged(event);
    }
    void OnSaveFileChanged(wxFileDirPickerEvent& event) override
    {
        ++saveRuns;
        QuorlanFrame::OnSaveFileChanged(event);
    }
};

// Processes pending events until `done` holds or `seconds` pass; returns
// whether it held.
bool WaitFor(const std::function<bool()>& done, double seconds = 5.0);

// Lets the toolkit process what is pending (a few rounds of the loop).
void Settle();

// Handles events as the program's own loop does, until `done` holds or
// `milliseconds` pass: the toolkit's idle work (showing logged messages,
// deleting closed windows) comes only when nothing more urgent is left,
// where WaitFor does it at every round and would hide what waits for it.
bool RunLoopUntil(const std::function<bool()>& done, long milliseconds);

// Puts keyboard input into `window`: focuses it, and moves the pointer over
// it (without a window manager the X server gives keys to the window under
// the pointer).
void AimAt(wxWindow* window);

// Clicks with the real pointer (through the X server, or Windows' input)
// at `at` in `window`'s client area, its middle by default; or double.
void ClickAt(wxWindow* window, wxPoint at = wxDefaultPosition);
void DoubleClickAt(wxWindow* window, wxPoint at);

// Drags with the real pointer: the left button pressed at `from` (on the
// screen), moved `steps` times by `by`, and let go. Returns once the window
// that took the pointer has seen the release, or false if it never does.
// ClickAt waits for that release too.
bool DragWithPointer(wxPoint from, wxPoint by, int steps);

// Chooses `path` in the picker's own dialog, opened by its button: the
// picker takes the path and reports the change.
void ChooseInDialog(wxFilePickerCtrl* picker, const std::string& path);

// Every access key of `top` (Alt and a letter) that more than one of its
// labels, buttons, check boxes or menus names, each with the labels that
// name it: GTK only moves the focus between such controls, and none acts.
// Hidden controls count, as they show in another mode of the window.
std::vector<wxString> AccessKeyClashes(wxWindow* top);

// The controls of `top` (its panels and splitters gone through) that stick
// out of their parent (out of all a panel that scrolls can be scrolled to)
// or overlap a sibling, each with where it is: none where every control is
// whole.
std::vector<wxString> CutOrOverlapping(wxWindow* top);

// How many pixels of `window`, as it is painted now, are dark: text on a
// light background. Read from what the window shows, so that an area that
// is frozen, hidden or never repainted shows none of its text.
int DarkPixels(wxWindow* window);

// A shown frame for one test, destroyed at the end of it.
class FrameFixture
{
public:
    FrameFixture();
    ~FrameFixture();
    FrameFixture(const FrameFixture&) = delete;
    FrameFixture& operator=(const FrameFixture&) = delete;

    ProbeFrame* operator->() const { return m_frame; }
    ProbeFrame* Get() const { return m_frame; }

private:
    wxWeakRef<ProbeFrame> m_frame;
};

// A test of the window with a scratch folder for its files.
class WindowTest : public testing::Test
{
protected:
    // Writes `bytes` to a file of that name and chooses it in `picker`.
    void Pick(wxFilePickerCtrl* picker, const std::string& name, const std::string& bytes);
    // The text of an area.
    wxString Source() const { return frame->sourceText->GetValue(); }
    wxString Result() const { return frame->resultText->GetValue(); }

    ScratchDir dir;
    FrameFixture frame;
};

// The two ruler lines of the Fixed row, each with its line break.
extern const wxString kRulers;

// Bytes as the toolkit's own Latin-1 conversion makes them characters: what
// the areas must show for a file's bytes.
wxString Latin1(const std::string& bytes);

} // namespace testing_support
