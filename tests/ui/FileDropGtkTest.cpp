// Files dragged from another program and dropped on the window, as from a
// file manager: through the X server's drag and drop to GTK and the toolkit.
// A file dropped on a row is read in that row; anywhere else, in the Adif
// row; never does it become text in an area or a field.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/process.h>
#include <wx/utils.h>

#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

class DropTest : public WindowTest
{
protected:
    // Drags `file` from another program's window onto `target`, at `at`
    // in it, with the pointer as a user does.
    void DragOnto(const std::string& file, wxWindow* target, wxPoint at)
    {
        const std::string ready = dir.File("source-ready");
        std::filesystem::remove(ready);
        const wxPoint from(frame->GetScreenRect().GetRight() + 100, 100);
        const long source =
            wxExecute(wxString::Format("/usr/bin/python3 %s/tests/ui/drag_source.py %s %d %d %s",
                                       QUORLAN_SOURCE_DIR, file, from.x, from.y, ready),
                      wxEXEC_ASYNC);
        ASSERT_NE(source, 0);
        ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(ready); }, 20))
            << "the program to drag from did not show";
        WaitFor([] { return false; }, 0.5);
        const wxPoint to = target->ClientToScreen(at);
        // Pressed, moved a little to start the drag, moved over the target
        // and let go there, while this program goes on handling events.
        const long drag =
            wxExecute(wxString::Format("xdotool mousemove %d %d sleep 0.3 mousedown 1 sleep 0.3 "
                                       "mousemove %d %d sleep 0.3 mousemove %d %d sleep 0.5 "
                                       "mousemove %d %d sleep 0.5 mouseup 1",
                                       from.x + 40, from.y + 40, from.x + 20, from.y + 50, to.x,
                                       to.y, to.x + 2, to.y + 1),
                      wxEXEC_ASYNC);
        ASSERT_NE(drag, 0);
        // The program to drag from ends once its file is dropped.
        WaitFor([source] { return !wxProcess::Exists(static_cast<int>(source)); }, 10);
        if (wxProcess::Exists(static_cast<int>(source)))
            wxProcess::Kill(static_cast<int>(source), wxSIGKILL);
        Settle();
    }
};

TEST_F(DropTest, AFileDroppedOnARowIsReadThereAndElsewhereInTheAdifRow)
{
    WriteBytes(dir.File("log.txt"), "XJO62QM KN05\n");
    const struct
    {
        const char* where;
        wxWindow* target;
        bool fixed;
    } cases[] = {
        {"the Fixed field", frame->fixedFilePicker->GetTextCtrl(), true},
        {"the Fixed row's Browse", frame->fixedFilePicker->GetPickerCtrl(), true},
        {"the Adif field", frame->adifFilePicker->GetTextCtrl(), false},
        {"the Result area", frame->resultText, false},
        {"the Source area", frame->sourceText, false},
        {"the Start Column", frame->startColumnText, false},
        {"Save's Browse", frame->saveFilePicker->GetPickerCtrl(), false},
        {"a label", frame->typeHeader, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const int fixedBefore = frame->fixedRuns;
        const int adifBefore = frame->adifRuns;
        frame->resultText->Clear();
        DragOnto(dir.File("log.txt"), c.target, wxPoint(20, 12));
        EXPECT_EQ(frame->fixedRuns - fixedBefore, c.fixed ? 1 : 0);
        EXPECT_EQ(frame->adifRuns - adifBefore, c.fixed ? 0 : 1);
        EXPECT_EQ(Result(), c.fixed ? "JO62\n" : "JO62\nKN05\n");
        EXPECT_EQ(Source().BeforeFirst('\n'), "XJO62QM KN05");
        EXPECT_EQ(frame->startColumnText->GetValue(), "1");
        EXPECT_EQ((c.fixed ? frame->fixedFilePicker : frame->adifFilePicker)->GetPath(),
                  dir.File("log.txt"));
    }
    EXPECT_EQ(frame->saveRuns, 0);
}

} // namespace
