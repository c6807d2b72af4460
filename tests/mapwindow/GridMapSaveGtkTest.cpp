// The map window's saves where the system stands in the way: a temporary
// folder that runs full while the picture is drawn, and a folder whose name
// is no text in the system's encoding, chosen in GTK's own file chooser.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stopwatch.h>

#include <sys/stat.h>

#include "mapwindow/MapWindowTesting.h"
#include "support/PosixFiles.h"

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

// Shows GTK's chooser until it shows the folder `bytes` names, which no
// wxString can hold, with `name` typed as the file's name.
void ChooseFolderByBytes(wxFileDialog& dialog, const std::string& bytes, const char* name)
{
    auto* chooser = GTK_FILE_CHOOSER(dialog.m_widget);
    dialog.Show();
    gtk_file_chooser_set_current_folder(chooser, bytes.c_str());
    const wxStopWatch watch;
    const auto shown = [chooser, &bytes] {
        gchar* folder = gtk_file_chooser_get_current_folder(chooser);
        const bool same = folder && bytes == folder;
        g_free(folder);
        return same;
    };
    while (!shown() && watch.Time() < 10000)
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
    gtk_file_chooser_set_current_name(chooser, name);
    dialog.Hide();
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
