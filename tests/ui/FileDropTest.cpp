// What each part of the window does with a file dropped on it, asked of the
// drop targets the toolkit hands a drop to: a row's field and Browse button
// read it in that row, everything else in the Adif row; nothing is read
// while a run holds the window. (DropGtkTest.cpp drags a file from another
// program through the X server's drag and drop.)
#include <gtest/gtest.h>

#include <wx/dnd.h>

#include "app/ExtractionRun.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

bool Drop(wxWindow* on, const std::string& path)
{
    auto* target = dynamic_cast<wxFileDropTarget*>(on->GetDropTarget());
    if (!target) {
        ADD_FAILURE() << "no drop target";
        return false;
    }
    wxArrayString files;
    files.Add(path);
    files.Add(path + ".not-read");
    return target->OnDropFiles(5, 5, files);
}

TEST_F(WindowTest, EachPartOfTheWindowReadsADroppedFileInItsRow)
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
        {"the Adif row's Browse", frame->adifFilePicker->GetPickerCtrl(), false},
        {"the Result area", frame->resultText, false},
        {"the Source area", frame->sourceText, false},
        {"the Start Column", frame->startColumnText, false},
        {"Save's Browse", frame->saveFilePicker->GetPickerCtrl(), false},
        {"the panel", frame->mainPanel, false},
        {"the window", frame.Get(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const int fixedBefore = frame->fixedRuns;
        const int adifBefore = frame->adifRuns;
        EXPECT_TRUE(Drop(c.target, dir.File("log.txt")));
        Settle();
        EXPECT_EQ(frame->fixedRuns - fixedBefore, c.fixed ? 1 : 0);
        EXPECT_EQ(frame->adifRuns - adifBefore, c.fixed ? 0 : 1);
        EXPECT_EQ(Result(), c.fixed ? "JO62\n" : "JO62\nKN05\n");
        EXPECT_EQ((c.fixed ? frame->fixedFilePicker : frame->adifFilePicker)->GetPath(),
                  dir.File("log.txt"));
    }
    EXPECT_EQ(frame->saveRuns, 0);
}

// A drop comes while a run repaints the window: it starts no run inside the
// run, and is refused.
TEST_F(WindowTest, AFileDroppedDuringARunIsRefused)
{
    WriteBytes(dir.File("log.txt"), "XJO62QM KN05\n");
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n";
    WriteBytes(dir.File("big.adi"), big);
    ExtractionRun::SetProgressDelay(0);
    bool dropped = true;
    bool tried = false;
    frame->statusBar->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        event.Skip();
        if (!tried && ExtractionRun::UnderWay()) {
            tried = true;
            dropped = Drop(frame->fixedFilePicker->GetTextCtrl(), dir.File("log.txt"));
        }
    });
    ChooseInDialog(frame->adifFilePicker, dir.File("big.adi"));
    ExtractionRun::SetProgressDelay(1000);
    ASSERT_TRUE(tried);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(frame->fixedRuns, 0);
    EXPECT_EQ(frame->adifRuns, 1);
    EXPECT_EQ(frame->resultText->GetNumberOfLines(), 200001);
}

} // namespace
