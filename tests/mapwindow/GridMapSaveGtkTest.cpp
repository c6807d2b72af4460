// The map window's saves where the system stands in the way: a temporary
// folder that runs full while the picture is drawn, and a folder whose name
// is no text in the system's encoding, chosen in GTK's own file chooser.
#include <gtest/gtest.h>

#include <wx/filedlg.h>

#include <sys/stat.h>

#include "mapwindow/MapWindowTesting.h"
#include "support/PosixFiles.h"
#include "windowtesting/FolderByBytesGtk.h"

using namespace testing_support;

namespace {

class GridMapSaveTest : public MapWindowTest
{};

// A picture drawn into a temporary folder that runs full is no picture:
// the good one saved before stays byte for byte, and the user is told why.
TEST_F(GridMapSaveTest, ASvgCutShortByAFullTemporaryFolderLeavesTheOldPicture)
{
    frame->resultText->SetValue("JO62\nJO62\nKN05\nFN31\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    const std::string target = dir.File("map.svg");
    const auto clickSave = [map] { Click(map->m_save); };
    const OtherDialogAnswer replace = [](wxDialog&) { return wxID_YES; };
    ASSERT_TRUE(AnswerFileDialog(clickSave, target, {}, replace));
    const std::string good = ReadBytes(target);
    ASSERT_GT(good.size(), 100000u);

    LogCapture log;
    {
        // Every file this process writes ends at 24 KiB, as a full folder
        // would end it: the drawing, made first, is cut.
        const FileSizeLimit fullAfter24KiB(24576);
        ASSERT_TRUE(AnswerFileDialog(clickSave, target, {}, replace));
        Settle();
    }
    EXPECT_TRUE(ReadBytes(target) == good) << "the picture saved before was changed";
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"map.svg"});
    ASSERT_EQ(log.Errors().size(), 1u) << log.All();
    EXPECT_TRUE(log.Errors()[0].StartsWith("The map picture was not saved: its SVG drawing could "
                                           "not be written whole in the temporary folder"))
        << log.Errors()[0];
}

// A folder named in bytes that are no UTF-8: the list is saved nowhere else
// (once, a hidden ".csv" went into the working folder without a word), the
// user is told, and the folder is not remembered for the next save.
TEST_F(GridMapSaveTest, AFolderWhoseNameIsNoTextIsRefusedAndNothingIsWrittenElsewhere)
{
    const std::string folder = dir.Path() + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    frame->resultText->SetValue("JO62\nKN05\n");
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(WaitFor([map] { return map->IsUpToDate(); }));
    const wxString working = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));

    LogCapture log;
    const bool answered = AnswerFileDialog(
        [map] { Click(map->m_saveList); }, dir.File("first.csv"),
        [&folder](wxFileDialog& dialog) { ChooseFolderByBytes(dialog, folder, "squares.csv"); });
    Settle();
    wxSetWorkingDirectory(working);
    ASSERT_TRUE(answered);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"caf\xe9"}) << "nothing written beside it";
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{})
        << "nor in it, under a name not typed";
    ASSERT_EQ(log.Errors().size(), 1u) << log.All();
    EXPECT_TRUE(log.Errors()[0].Contains("cannot be read")) << log.Errors()[0];

    // The next save opens where the last good one was, not in the folder
    // that could not be named.
    wxString opened;
    ASSERT_TRUE(
        AnswerFileDialog([map] { Click(map->m_saveList); }, dir.File("second.csv"),
                         [&opened](wxFileDialog& dialog) { opened = dialog.GetDirectory(); }));
    EXPECT_FALSE(opened.empty());
    EXPECT_NE(opened, wxGetCwd());
}

} // namespace
