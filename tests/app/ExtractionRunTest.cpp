// What the user sees of a run: how far a long one is, the keys typed while
// it holds the window, and the areas once it is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "app/ExtractionRun.h"
#include "ui/CountText.h"
#include "ui/TextAreaTuning.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

std::string Repeated(const std::string& line, int count)
{
    std::string text;
    text.reserve(line.size() * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

bool IsProgress(const wxString& text)
{
    wxString rest;
    wxString percent;
    return (text.StartsWith(wxString::FromUTF8("Reading\xE2\x80\xA6 "), &rest) ||
            text.StartsWith(wxString::FromUTF8("Finding locators\xE2\x80\xA6 "), &rest)) &&
           rest.EndsWith("% (Escape stops the run)", &percent) && percent.IsNumber();
}

class LongRunTest : public WindowTest
{
protected:
    // Every run shows its progress from its start, as one beyond a second
    // would; what takes a second on one machine takes a tenth on another.
    LongRunTest() { ExtractionRun::SetProgressDelay(0); }
    ~LongRunTest() override { ExtractionRun::SetProgressDelay(1000); }

    // Calls `onPaint` with the status bar's first field each time the status
    // bar is painted.
    void WatchStatusPaints(std::function<void(const wxString&)> onPaint)
    {
        frame->statusBar->Bind(wxEVT_PAINT, [this, onPaint](wxPaintEvent& event) {
            onPaint(frame->statusBar->GetStatusText(0));
            event.Skip();
        });
    }
};

TEST_F(LongRunTest, TheStatusBarShowsHowFarTheRunIsAndThenWhatItFound)
{
    std::vector<wxString> painted;
    WatchStatusPaints([&](const wxString& text) { painted.push_back(text); });
    WriteBytes(dir.File("big.adi"), Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n", 100000));

    ChooseInDialog(frame->adifFilePicker, dir.File("big.adi"));
    // A progress text is only ever there during the run: whatever paint
    // showed one was made while the run held the window.
    const auto shown = std::count_if(painted.begin(), painted.end(), IsProgress);
    EXPECT_GE(shown, 1) << "the status bar was not repainted with the progress during the run";
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "100,000 locators in 100,000 lines");
    EXPECT_EQ(frame->resultText->GetNumberOfLines(), 100001);
}

// A long list of short locators reaches the Result area in pieces, with the
// window repainted between them: where the area measures every line it
// takes (the Windows edit control), one piece of the whole list held the
// window for seconds, its progress stale and Escape unseen.
TEST_F(LongRunTest, TheWindowIsRepaintedWhileTheAreasTakeALongListOfShortLines)
{
    if (AppendPieceLines() == std::numeric_limits<std::size_t>::max())
        GTEST_SKIP() << "this toolkit's area takes lines without measuring them";
    const std::size_t lines = 4 * AppendPieceLines();
    std::vector<bool> progressWithResult;
    WatchStatusPaints([&](const wxString& text) {
        if (IsProgress(text))
            progressWithResult.push_back(!frame->resultText->IsEmpty());
    });
    WriteBytes(
        dir.File("rover.txt"),
        Repeated("JO62QM heard on the way, and some more text to read\n", static_cast<int>(lines)));
    ChooseInDialog(frame->adifFilePicker, dir.File("rover.txt"));

    EXPECT_EQ(frame->statusBar->GetStatusText(0),
              wxString::Format("%s locators in %s lines", CountText(lines), CountText(lines)));
    EXPECT_NE(std::find(progressWithResult.begin(), progressWithResult.end(), true),
              progressWithResult.end())
        << "the progress was never painted once the Result area had taken part of the list";
}

TEST_F(LongRunTest, KeysTypedDuringARunWaitForItsEndAndAreNotLost)
{
    // The Fixed row reads the start column for every line: a key that got
    // through during the run would change the column half way.
    wxTextCtrl* column = frame->startColumnText;
    column->SetValue("1");
    frame->Raise();
    column->SetFocus();
    column->SetInsertionPointEnd();
    wxUIActionSimulator user;
    user.MouseMove(column->GetScreenRect().GetPosition() + wxPoint(5, 5));
    Settle();

    bool typed = false;
    WatchStatusPaints([&](const wxString& text) {
        if (!typed && IsProgress(text)) {
            typed = true;
            user.Char('0');
        }
    });
    const int lines = 100000;
    WriteBytes(dir.File("log.txt"), Repeated("XJO62QM and some more text to read\n", lines));
    ChooseInDialog(frame->fixedFilePicker, dir.File("log.txt"));

    ASSERT_TRUE(typed) << "no progress was painted to type at";
    EXPECT_EQ(column->GetValue(), "1") << "a key got through while the run held the window";
    EXPECT_EQ(frame->resultText->GetNumberOfLines(), lines + 1);
    EXPECT_TRUE(frame->resultText->GetValue().StartsWith("JO62\nJO62\n"));
    EXPECT_TRUE(WaitFor([&] { return column->GetValue() == "10"; }))
        << "the key typed during the run was lost: " << column->GetValue();
}

TEST_F(LongRunTest, TheAreasShowWhatTheyHoldOnceTheRunIsOver)
{
    Pick(frame->adifFilePicker, "log.adi",
         Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <QTH:6>BERLIN <EOR>\n", 40));
    for (wxTextCtrl* area : {frame->sourceText, frame->resultText}) {
        EXPECT_TRUE(area->IsShownOnScreen());
        EXPECT_FALSE(area->IsFrozen());
        EXPECT_TRUE(WaitFor([&] { return DarkPixels(area) > 200; }))
            << "the area does not show its text: " << DarkPixels(area) << " dark pixels";
    }
}

// Escape stops a run at once: both areas are left empty, as after a file
// that could not be read, the status bar says what was stopped, and the
// next run works.
TEST_F(LongRunTest, EscapeStopsTheRunAndLeavesBothAreasEmpty)
{
    frame->resultText->SetValue("earlier\n");
    AimAt(frame->startColumnText);
    wxStopWatch sinceEscape;
    bool pressed = false;
    wxUIActionSimulator user;
    WatchStatusPaints([&](const wxString& text) {
        if (!pressed && IsProgress(text)) {
            pressed = true;
            user.Char(WXK_ESCAPE);
            sinceEscape.Start();
        }
    });
    WriteBytes(dir.File("log.txt"), Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n", 400000));
    LogCapture log;
    ChooseInDialog(frame->adifFilePicker, dir.File("log.txt"));
    const long stoppedAfter = sinceEscape.Time();

    ASSERT_TRUE(pressed) << "no progress was painted to press Escape at";
    EXPECT_LT(stoppedAfter, 500) << "the run went on after Escape";
    Settle();
    EXPECT_EQ(Source(), "");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "Stopped reading \"log.txt\"");
    EXPECT_EQ(log.All(), "") << "stopping is no failure";
    EXPECT_EQ(frame->startColumnText->GetValue(), "1") << "Escape reached the field";

    Pick(frame->adifFilePicker, "small.adi", "JO62\n");
    EXPECT_EQ(Result(), "JO62\n");
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "1 locator in 1 line");
}

// Escape stops a run started from the keyboard too, Enter pressed in the
// file's field: the release of Enter waits before it (on Windows, the
// first key waiting was all that was looked at).
TEST_F(LongRunTest, EscapeStopsARunStartedFromTheKeyboard)
{
    WriteBytes(dir.File("log.txt"), Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n", 400000));
    wxTextCtrl* field = frame->adifFilePicker->GetTextCtrl();
    AimAt(field);
    field->SetFocus();
    field->ChangeValue(dir.File("log.txt"));
    field->SetInsertionPointEnd();
    Settle();
    wxUIActionSimulator user;
    bool pressed = false;
    WatchStatusPaints([&](const wxString& text) {
        if (!pressed && IsProgress(text)) {
            pressed = true;
            user.Char(WXK_ESCAPE);
        }
    });
    user.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor(
        [&] {
            return frame->statusBar->GetStatusText(0).StartsWith("Stopped reading") ||
                   frame->statusBar->GetStatusText(0).Contains("locators in");
        },
        30));
    ASSERT_TRUE(pressed) << "no progress was painted to press Escape at";
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "Stopped reading \"log.txt\"");
    EXPECT_EQ(Result(), "");
}

// A key that edits the name of the file a run reads, typed while it reads
// (the next letter of a longer name beside it, say), stops that run at
// once as Escape does, and is typed once the run is over: the new name is
// read at once, not after the whole of the old one.
TEST_F(LongRunTest, EditingTheNameOfTheFileStopsItsRunAndReadsTheNewName)
{
    // Long enough that reading it whole takes well over the half second
    // the new name must be read within.
    WriteBytes(dir.File("contest.adi"),
               Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n", 2000000));
    WriteBytes(dir.File("contest.adif"), "<CALL:4>K1AB <GRIDSQUARE:4>KN05 <EOR>\n");
    wxTextCtrl* field = frame->adifFilePicker->GetTextCtrl();
    AimAt(field);
    field->SetFocus();
    field->ChangeValue(dir.File("contest.adi"));
    field->SetInsertionPointEnd();
    Settle();

    wxUIActionSimulator user;
    bool typed = false;
    wxStopWatch sinceTyped;
    WatchStatusPaints([&](const wxString& text) {
        if (!typed && IsProgress(text)) {
            typed = true;
            user.Char('f');
            sinceTyped.Start();
        }
    });
    long newNameAfter = -1;
    frame->adifFilePicker->Bind(wxEVT_FILEPICKER_CHANGED, [&](wxFileDirPickerEvent& event) {
        event.Skip();
        if (event.GetPath().EndsWith(".adif") && newNameAfter < 0)
            newNameAfter = sinceTyped.Time();
    });
    // Enter reads the name the field holds.
    user.Char(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return Result() == "KN05\n"; }))
        << "the new name was not read: " << frame->statusBar->GetStatusText(0);
    ASSERT_TRUE(typed) << "no progress was painted to type at";
    EXPECT_LT(newNameAfter, 500) << "the run of the old name went on";
    EXPECT_EQ(field->GetValue(), wxString(dir.File("contest.adif")));
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "1 locator in 1 line");
}

// Quitting while a run holds the window ends the window at once: by the Quit
// accelerator typed during the run, or by the window manager's close
// request, which comes during the run's repaint. Nothing is left of the run
// to wait for.
TEST_F(LongRunTest, QuittingDuringARunEndsTheWindowAtOnce)
{
    WriteBytes(dir.File("log.txt"), Repeated("<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n", 400000));
    for (const char* how : {"Alt+F4", "close request"}) {
        SCOPED_TRACE(how);
        wxWeakRef<ProbeFrame> window(new ProbeFrame);
        window->Show();
        Settle();
        AimAt(window->resultText);
        bool asked = false;
        wxStopWatch sinceAsked;
        window->statusBar->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            event.Skip();
            if (asked || !IsProgress(window->statusBar->GetStatusText(0)))
                return;
            asked = true;
            sinceAsked.Start();
            if (std::string(how) == "Alt+F4")
                wxUIActionSimulator().Char(WXK_F4, wxMOD_ALT);
            else
                window->Close();
        });
        ChooseInDialog(window->adifFilePicker, dir.File("log.txt"));
        ASSERT_TRUE(asked) << "no progress was painted to quit at";
        EXPECT_LT(sinceAsked.Time(), 500) << "the run went on";
        EXPECT_TRUE(RunLoopUntil([&] { return !window; }, 1000)) << "the window is still there";
        if (window)
            window->Destroy();
        WaitFor([&] { return !window; }, 60);
    }
}

} // namespace
