// Typing a path into an open picker's text field, key by key, and choosing
// files in the picker's dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/uiaction.h>

#include "support/Platform.h"
#include "support/TestFiles.h"
#include "tools/PickerDialog.h"
#include "windowtesting/DialogFilter.h"
#include "windowtesting/GuiTesting.h"

using testing_support::ChooseInDialog;
using testing_support::DialogListsFile;
using testing_support::FrameFixture;
using testing_support::ProbeFrame;
using testing_support::ScratchDir;
using testing_support::Settle;
using testing_support::WaitFor;
using testing_support::WriteBytes;

namespace {

// Types `keys` into `field` one key at a time, letting the window handle
// each before the next.
void TypeInto(wxTextCtrl* field, const std::string& keys)
{
    wxUIActionSimulator sim;
    for (const char key : keys) {
        const wxString before = field->GetValue();
        sim.Text(std::string(1, key).c_str()); // with Shift where the key needs it
        ASSERT_TRUE(WaitFor([&] { return field->GetValue() != before; }))
            << "the key '" << key << "' did not arrive";
    }
}

void Backspace(wxTextCtrl* field)
{
    const wxString before = field->GetValue();
    wxUIActionSimulator sim;
    sim.Char(WXK_BACK);
    ASSERT_TRUE(WaitFor([&] { return field->GetValue() != before; }));
}

void FocusEnd(wxTextCtrl* field)
{
    field->GetParent()->GetParent()->Raise();
    field->SetFocus();
    field->SetInsertionPointEnd();
    wxUIActionSimulator sim;
    sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(5, 5));
    Settle();
}

class PickerTypingTest : public testing::TestWithParam<bool>
{
protected:
    // The row under test: Adif (false) or Fixed (true).
    wxFilePickerCtrl* Picker() const
    {
        return GetParam() ? frame->fixedFilePicker : frame->adifFilePicker;
    }
    int Runs() const { return GetParam() ? frame->fixedRuns : frame->adifRuns; }

    ScratchDir dir;
    FrameFixture frame;
};

TEST_P(PickerTypingTest, NothingHappensUntilTheTextNamesAFileThenTheRowRunsOnce)
{
    // Neither "l" nor "lo" exists as a file; "log" does, and so does "logs"
    // as a folder, which must not count either.
    WriteBytes(dir.File("log"), "XJO62QM\n");
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("logs")));
    frame->resultText->SetValue("earlier result\n");
    frame->sourceText->SetValue("earlier source\n");

    wxTextCtrl* field = Picker()->GetTextCtrl();
    FocusEnd(field);
    TypeInto(field, dir.File("lo"));
    Settle();
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(frame->resultText->GetValue(), "earlier result\n");
    EXPECT_EQ(frame->sourceText->GetValue(), "earlier source\n");
    EXPECT_EQ(Picker()->GetPath(), "");

    TypeInto(field, "g");
    Settle();
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Picker()->GetPath(), dir.File("log"));
    EXPECT_EQ(frame->resultText->GetValue(), "JO62\n");
    EXPECT_EQ(field->GetValue(), dir.File("log"));

    // Typing on into a folder's name, then back: the file is the current
    // path already, so nothing runs again.
    TypeInto(field, "s");
    Backspace(field);
    Settle();
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(field->GetValue(), dir.File("log")) << "the caret moved while typing";
}

// On the way to contest.adi the text names "con" (a device on Windows, in
// every folder; here on POSIX a named pipe of that name) and the folder
// "contest": neither is a file to read, and nothing happens until the end.
TEST_P(PickerTypingTest, TypingThroughTheNamesOfDevicesPipesAndFoldersRunsOnlyAtTheEnd)
{
    testing_support::MakeNonFileNamed(dir, "con");
    ASSERT_TRUE(std::filesystem::create_directory(dir.File("contest")));
    WriteBytes(dir.File("contest.adi"), "XJO62QM\n");
    wxTextCtrl* field = Picker()->GetTextCtrl();
    FocusEnd(field);
    testing_support::LogCapture log;
    TypeInto(field, dir.File("contest.adi"));
    Settle();
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(Runs(), 1);
    EXPECT_EQ(Picker()->GetPath(), dir.File("contest.adi"));
    EXPECT_EQ(frame->resultText->GetValue(), "JO62\n");
}

TEST_P(PickerTypingTest, ADifferentExistingFileRunsTheRowAgain)
{
    WriteBytes(dir.File("a1"), "KN05\n");
    WriteBytes(dir.File("a12"), "AB12CD\n");
    wxTextCtrl* field = Picker()->GetTextCtrl();
    FocusEnd(field);
    TypeInto(field, dir.File("a1"));
    TypeInto(field, "2");
    Settle();
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(Picker()->GetPath(), dir.File("a12"));
    EXPECT_EQ(frame->sourceText->GetValue().BeforeFirst('\n'), "AB12CD");
}

// Enter in the field reads the file again with the settings as they are
// then, as choosing it again in the dialog does; in an empty field it does
// nothing.
TEST_P(PickerTypingTest, EnterReadsTheFileAgainWithTheSettingsAsTheyAreThen)
{
    WriteBytes(dir.File("log.txt"), "XJO62QM KN05\n");
    wxTextCtrl* field = Picker()->GetTextCtrl();
    FocusEnd(field);
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(Runs(), 0) << "Enter in an empty field ran the row";

    ChooseInDialog(Picker(), dir.File("log.txt"));
    Settle();
    ASSERT_EQ(Runs(), 1);
    ASSERT_EQ(frame->resultText->GetValue(), GetParam() ? "JO62\n" : "JO62\nKN05\n");

    // Six characters from column 1 (Fixed), six at any place (Adif).
    (GetParam() ? frame->fixedLengthChoice : frame->adifLengthChoice)->SetSelection(1);
    FocusEnd(field);
    sim.Char(WXK_RETURN);
    Settle();
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(frame->resultText->GetValue(), GetParam() ? "JO62QM\n" : "JO62QM\nKN05\n");
    EXPECT_EQ(field->GetValue(), dir.File("log.txt"));
}

TEST_P(PickerTypingTest, TheDialogRunsTheRowEveryTimeTheSameFileIncluded)
{
    WriteBytes(dir.File("log.adi"), "<gridsquare:4>jo62\n");
    ChooseInDialog(Picker(), dir.File("log.adi"));
    ChooseInDialog(Picker(), dir.File("log.adi"));
    Settle();
    EXPECT_EQ(Runs(), 2);
    EXPECT_EQ(Picker()->GetTextCtrl()->GetValue(), dir.File("log.adi"));
    EXPECT_EQ(Picker()->GetPath(), dir.File("log.adi"));
}

INSTANTIATE_TEST_SUITE_P(Rows, PickerTypingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& row) {
                             return std::string(row.param ? "Fixed" : "Adif");
                         });

// Every picker's dialog lists every file: a contest log is often named after
// a call sign, with no dot in its name.
TEST(PickerDialogTest, EveryDialogListsFilesWithoutADot)
{
    ScratchDir dir;
    FrameFixture frame;
    WriteBytes(dir.File("K1ABC"), "QSO: 144 PH 2020-06-13 1800 K1ABC FN42\n");
    for (wxFilePickerCtrl* picker :
         {frame->fixedFilePicker, frame->adifFilePicker, frame->saveFilePicker}) {
        SCOPED_TRACE(picker == frame->saveFilePicker ? "Save" : "an input row");
        bool seen = false;
        EXPECT_TRUE(ConfirmPickerDialog(picker, dir.File("K1ABC"), [&](wxFileDialog& dialog) {
            seen = true;
            EXPECT_TRUE(DialogListsFile(dialog, "K1ABC"));
            EXPECT_TRUE(DialogListsFile(dialog, "log.adi"));
        }));
        EXPECT_TRUE(seen);
    }
    Settle();
    EXPECT_EQ(frame->fixedRuns, 1);
    EXPECT_EQ(frame->adifRuns, 1);
    EXPECT_EQ(frame->saveRuns, 1);
    EXPECT_EQ(frame->resultText->GetValue(), "FN42\n");
}

TEST(SavePickerTest, TheDialogSavesEveryTimeTheSameTargetIncluded)
{
    ScratchDir dir;
    FrameFixture frame;
    ChooseInDialog(frame->saveFilePicker, dir.File("out.txt"));
    ChooseInDialog(frame->saveFilePicker, dir.File("out.txt"));
    Settle();
    EXPECT_EQ(frame->saveRuns, 2);
}

} // namespace
