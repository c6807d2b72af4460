// From the Source area to the Start Column: the caret's column in the
// status bar, and Use Column (Ctrl+U, or the area's context menu), which
// reads the Fixed file again at that column.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "app/BuildInfo.h"
#include "windowtesting/ContextMenu.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

class UseColumnTest : public WindowTest
{
protected:
    // A real contest log in the Fixed row, read at the start column 1.
    void PickContestLog()
    {
        Pick(frame->fixedFilePicker, "log.txt",
             ReadBytes(DataFile("2018-jan-vhf-arrl.cabrillo.txt")));
        ASSERT_EQ(Result(), "");
    }

    // Puts the caret at `column` of the Source area's first QSO line, as
    // the arrow keys do.
    void CaretToFirstQsoLine(long column)
    {
        long line = 0;
        while (!frame->sourceText->GetLineText(line).StartsWith("QSO:"))
            ++line;
        AimAt(frame->sourceText);
        frame->sourceText->SetInsertionPoint(frame->sourceText->XYToPosition(column + 1, line));
        wxUIActionSimulator user;
        user.Char(WXK_LEFT);
        // The key comes back from the display in a later round of the loop
        // than the one that sent it.
        EXPECT_TRUE(WaitFor([&] {
            return frame->sourceText->GetInsertionPoint() ==
                   frame->sourceText->XYToPosition(column, line);
        })) << "the caret did not move left";
        Settle();
        m_line = line;
    }

    long m_line = 0;
};

TEST_F(UseColumnTest, TheStatusBarShowsTheCaretWhileTheSourceAreaHasTheKeyboard)
{
    PickContestLog();
    CaretToFirstQsoLine(42);
    EXPECT_EQ(frame->statusBar->GetStatusText(1),
              wxString::Format("Line %ld, column 42", m_line + 1));
    wxUIActionSimulator user;
    user.Char(WXK_RIGHT);
    const wxString moved = wxString::Format("Line %ld, column 43", m_line + 1);
    EXPECT_TRUE(WaitFor([&] { return frame->statusBar->GetStatusText(1) == moved; }))
        << frame->statusBar->GetStatusText(1);
    AimAt(frame->resultText);
    EXPECT_EQ(frame->statusBar->GetStatusText(1), BuildInfo(Short));
}

TEST_F(UseColumnTest, CtrlUReadsTheFixedFileAgainAtTheCaretsColumn)
{
    PickContestLog();
    CaretToFirstQsoLine(42);
    wxUIActionSimulator user;
    user.Char('U', wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(frame->startColumnText->GetValue(), "42");
    EXPECT_EQ(frame->fixedRuns, 2);
    EXPECT_EQ(Result(),
              Latin1(ReadBytes(DataFile(
                  "expected/2018-jan-vhf-arrl.cabrillo.txt.fixed-row.column42-length4.result"))));
}

TEST_F(UseColumnTest, TheSourceAreasContextMenuUsesTheColumnToo)
{
    PickContestLog();
    CaretToFirstQsoLine(59);
    // A click of the right button leaves the caret where it is.
    ChooseLastInContextMenu(frame->sourceText, wxPoint(20, 20));
    EXPECT_EQ(frame->startColumnText->GetValue(), "59");
    EXPECT_EQ(Result(),
              Latin1(ReadBytes(DataFile(
                  "expected/2018-jan-vhf-arrl.cabrillo.txt.fixed-row.column59-length4.result"))));
}

} // namespace
