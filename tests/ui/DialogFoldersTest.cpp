// Each file dialog opens in the folder it was last used in, also after the
// program has been started again: the Fixed and Adif rows', Save's and the
// map's. The fields themselves start empty, as ever.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/Settings.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// The folder the next file dialog opens in; the dialog is cancelled.
class OpensIn : public wxModalDialogHook
{
public:
    // While registered, the hook is asked about every modal dialog before it shows, so no test has
    // to wait for a user.
    OpensIn() { Register(); }
    ~OpensIn() override { Unregister(); }
    wxString folder;
    bool opened = false;

protected:
    // Any result but wxID_NONE keeps the dialog from showing and becomes what ShowModal returns,
    // so the calling code sees a cancelled dialog and stores no new folder.
    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
            opened = true;
            folder = files->GetDirectory();
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Runs `open` with the hook in place and lets pending events finish before reading the result. If
// no file dialog came up, the check fails, so an empty folder is not taken for an answer.
wxString FolderOf(const std::function<void()>& open)
{
    OpensIn dialog;
    open();
    Settle();
    EXPECT_TRUE(dialog.opened);
    return dialog.folder;
}

// The event is handled before this returns. It carries the button as its object, as a real click
// does, for handlers that ask who sent it.
void Click(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
}

wxString PickerFolder(wxFilePickerCtrl* picker)
{
    return FolderOf([picker] { Click(static_cast<wxButton*>(picker->GetPickerCtrl())); });
}

// The scratch folder is a member, so it exists before the constructor opens the store in it, and
// it is removed only after the destructor has closed the store.
class DialogFoldersTest : public testing::Test
{
protected:
    // The settings store, in a file of the test's own; the program's would
    // be the user's.
    DialogFoldersTest() { UseStore(); }
    ~DialogFoldersTest() override { CloseSettingsStore(); }

    // A store read afresh from its file, as the program started again reads
    // it.
    void UseStore() { OpenSettingsFile(dir.File("settings")); }

    // The folder is really made, since a remembered folder that does not exist is not offered
    // again.
    std::string Folder(const std::string& name)
    {
        std::filesystem::create_directories(dir.File(name));
        return dir.File(name);
    }

    ScratchDir dir;
};

// Two frames stand for two runs of the program. Each dialog gets a folder of its own, so one that
// took another's entry would show the wrong path.
TEST_F(DialogFoldersTest, EachDialogOpensWhereItWasLastUsedAlsoAfterAStart)
{
    const std::string fixed = Folder("contests");
    const std::string adif = Folder("logs");
    const std::string save = Folder("lists");
    const std::string pictures = Folder("pictures");
    const std::string logs = Folder("station logs");
    const std::string squares = Folder("award lists");
    {
        // The block ends the first frame before the store is read again, as a program's exit comes
        // before its next start.
        FrameFixture frame;
        WriteBytes(fixed + "/june.txt", "QSO: x\n");
        WriteBytes(adif + "/all.adi", "<GRIDSQUARE:4>JO62\n");
        ChooseInDialog(frame->fixedFilePicker, fixed + "/june.txt");
        ChooseInDialog(frame->adifFilePicker, adif + "/all.adi");
        ChooseInDialog(frame->saveFilePicker, save + "/squares.txt");
        Settle();
        ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
        Settle();
        MapProbe* map = MapProbe::Of(frame.Get());
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_save); }, pictures + "/map.png"));
        WriteBytes(logs + "/2024.adi", "<EOH><CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>\n");
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_openLog); }, logs + "/2024.adi"));
        // The log is loaded and drawn after its dialog has closed, so the list is saved only once
        // the map shows it.
        ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate() && map->LogShown(); }));
        ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_saveList); }, squares + "/fn.csv"));
        map->Close();
    }
    // From here on the folders can come only from the settings file, not from what the first frame
    // held in memory.
    UseStore();
    FrameFixture frame;
    EXPECT_EQ(frame->fixedFilePicker->GetPath(), "") << "the fields start empty";
    EXPECT_EQ(frame->adifFilePicker->GetPath(), "");
    EXPECT_EQ(PickerFolder(frame->fixedFilePicker), fixed);
    EXPECT_EQ(PickerFolder(frame->adifFilePicker), adif);
    EXPECT_EQ(PickerFolder(frame->saveFilePicker), save);
    ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
    Settle();
    MapProbe* map = MapProbe::Of(frame.Get());
    ASSERT_NE(map, nullptr);
    // The map's three dialogs are cancelled by the hook, so asking one leaves the folders of the
    // others as they were.
    EXPECT_EQ(FolderOf([map] { Click(map->m_save); }), pictures);
    EXPECT_EQ(FolderOf([map] { Click(map->m_openLog); }), logs);
    EXPECT_EQ(FolderOf([map] { Click(map->m_saveList); }), squares);
    map->Close();
}

TEST_F(DialogFoldersTest, AFolderThatIsGoneIsForgotten)
{
    const std::string gone = Folder("gone");
    {
        FrameFixture frame;
        WriteBytes(gone + "/log.adi", "JO62\n");
        ChooseInDialog(frame->adifFilePicker, gone + "/log.adi");
        Settle();
    }
    // The folder goes after it was remembered and before the store is read again, so its path is
    // in the settings but no longer on the disk.
    std::filesystem::remove_all(gone);
    UseStore();
    FrameFixture frame;
    // Only the lost folder is ruled out; where the dialog opens instead is left to the system.
    EXPECT_NE(PickerFolder(frame->adifFilePicker), gone);
}

} // namespace
