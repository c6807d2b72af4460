// A file whose name is not valid in the system's encoding (bytes that are
// not UTF-8, from an old archive, say), chosen in GTK's file dialogs: the
// toolkit's open dialog gives no path back for it, and the program says why
// rather than that no name was given; its save dialog gives the name as the
// file system has it, and the list is saved there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "tools/PickerDialog.h"
#include "windowtesting/FolderByBytesGtk.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// Chooses `path` in whatever file dialog opens and confirms it, whether or
// not the dialog can give the path back.
class ChooseAnyway : public wxModalDialogHook
{
public:
    explicit ChooseAnyway(const wxString& path) : m_path(path) {}

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files)
            return wxID_CANCEL;
        // GTK's chooser takes a path once it shows its folder.
        files->Show();
        files->SetPath(m_path);
        const wxStopWatch watch;
        while (watch.Time() < 500)
            wxEventLoopBase::GetActive()->DispatchTimeout(10);
        files->Hide();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    wxString m_path;
};

// The name, as bytes, of a file that is not UTF-8.
std::string UnconvertibleName(const std::string& folder)
{
    return folder + "/log-\xFF\xFE.adi";
}

// Chooses the file of `name`, bytes as the file system has them, with
// `picker`'s button and its dialog.
void ChooseByBytes(wxFilePickerCtrl* picker, const std::string& name)
{
    // Each byte that is no UTF-8 kept apart.
    const wxString path(name.c_str(), *wxConvFileName);
    ASSERT_FALSE(path.empty());
    ChooseAnyway hook(path);
    hook.Register();
    wxControl* button = picker->GetPickerCtrl();
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    hook.Unregister();
    Settle();
}

void ChooseUnconvertibleName(wxFilePickerCtrl* picker, const std::string& folder)
{
    ChooseByBytes(picker, UnconvertibleName(folder));
}

TEST_F(WindowTest, ANameTheSystemsEncodingCannotHoldIsReportedForWhatItIs)
{
    WriteBytes(UnconvertibleName(dir.Path()), "JO62QM\n");
    frame->resultText->SetValue("KN05\n");
    {
        LogCapture log;
        ChooseUnconvertibleName(frame->adifFilePicker, dir.Path());
        EXPECT_EQ(frame->adifRuns, 1);
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains("the file name cannot be read in this system's "
                                             "encoding"))
            << log.Errors()[0];
        EXPECT_EQ(Result(), "");
    }
    frame->resultText->SetValue("KN05\n");
    LogCapture log;
    ChooseUnconvertibleName(frame->saveFilePicker, dir.Path());
    EXPECT_EQ(frame->saveRuns, 1);
    EXPECT_EQ(log.All(), "");
    EXPECT_EQ(ReadBytes(UnconvertibleName(dir.Path())), "KN05\r\n\r\n");
    EXPECT_EQ(dir.Entries().size(), 1u);
}

// A folder whose name is not UTF-8, opened in the Save picker's chooser,
// which gives no path back for it: the user is told why, nothing is written
// elsewhere under a name that was not typed, and the working folder stays
// as it was.
TEST_F(WindowTest, ASaveInAFolderWhoseNameTheSystemsEncodingCannotHoldWritesNothingElsewhere)
{
    const std::string folder = dir.Path() + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    frame->resultText->SetValue("KN05\n");
    const wxString working = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    LogCapture log;
    wxControl* button = frame->saveFilePicker->GetPickerCtrl();
    const bool answered = AnswerFileDialog(
        [button] {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->ProcessWindowEvent(click);
        },
        dir.File("first.txt"),
        [&folder](wxFileDialog& dialog) { ChooseFolderByBytes(dialog, folder, "list.txt"); });
    Settle();
    const wxString after = wxGetCwd();
    wxSetWorkingDirectory(working);
    ASSERT_TRUE(answered);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"caf\xe9"})
        << "something was written beside it";
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{})
        << "nor in it, under a name not typed";
    ASSERT_EQ(log.Errors().size(), 1u) << log.All();
    EXPECT_TRUE(log.Errors()[0].Contains("the file name cannot be read in this system's encoding"))
        << log.Errors()[0];
    EXPECT_EQ(after, wxString(dir.Path())) << "the working folder changed";
}

} // namespace
