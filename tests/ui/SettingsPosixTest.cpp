// Where the program keeps its settings on Linux: a file in the user's
// configuration folder, ~/.config or $XDG_CONFIG_HOME; made where a new
// account has none, and never a dialog where it cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/config.h>

#include "support/TestFiles.h"
#include "ui/DialogFolders.h"
#include "ui/Settings.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// The store opened with its folder at `folder`, for one test.
class SettingsIn
{
public:
    explicit SettingsIn(const std::string& folder)
    {
        const char* before = std::getenv("XDG_CONFIG_HOME");
        m_hadBefore = before != nullptr;
        m_before = before ? before : "";
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        told = OpenSettingsStore();
    }
    ~SettingsIn()
    {
        Close();
        if (m_hadBefore)
            ::setenv("XDG_CONFIG_HOME", m_before.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    SettingsIn(const SettingsIn&) = delete;
    SettingsIn& operator=(const SettingsIn&) = delete;

    // As the program ends: what is left unwritten is written.
    static void Close() { delete wxConfigBase::Set(nullptr); }

    wxString told;

private:
    bool m_hadBefore;
    std::string m_before;
};

TEST(SettingsStoreTest, TheFoldersAreKeptInAFileUnderTheConfigurationFolder)
{
    ScratchDir dir;
    {
        const SettingsIn settings(dir.Path());
        EXPECT_TRUE(settings.told.empty()) << settings.told;
        RememberFolder("Fixed", dir.File("june.txt"));
    }
    EXPECT_EQ(ReadBytes(dir.File("Quorlan.conf")), "[Folders]\nFixed=" + dir.Path() + "\n");
}

TEST(SettingsStoreTest, ANewAccountsMissingConfigurationFolderIsMade)
{
    ScratchDir dir;
    const std::string config = dir.File("home/.config");
    LogCapture log;
    {
        const SettingsIn settings(config);
        EXPECT_TRUE(settings.told.empty()) << settings.told;
        RememberFolder("Adif", dir.File("june.adi"));
        KeepSetting("/Map/Home", "JO62QM");
        EXPECT_EQ(RememberedFolder("Adif"), wxString(dir.Path()));
    }
    EXPECT_EQ(ReadBytes(config + "/Quorlan.conf"),
              "[Folders]\nAdif=" + dir.Path() + "\n[Map]\nHome=JO62QM\n");
    EXPECT_TRUE(log.All().empty()) << log.All();
}

TEST(SettingsStoreTest, AFolderThatCannotBeWrittenIsToldOnceAndTheSettingsLastTheRun)
{
    // A regular file where a folder must be: no one can make it, root
    // neither.
    ScratchDir dir;
    WriteBytes(dir.File("home"), "not a folder\n");
    const std::string config = dir.File("home/.config");
    LogCapture log;
    {
        const SettingsIn settings(config);
        EXPECT_TRUE(settings.told.Contains(config)) << settings.told;
        EXPECT_TRUE(settings.told.StartsWith("Settings not kept")) << settings.told;
        // Each write was a dialog before: none now, and what is written
        // holds until the program ends.
        for (int i = 0; i < 3; ++i) {
            RememberFolder("Save", dir.File("out.txt"));
            KeepSetting("/Map/Home", "JO62");
        }
        EXPECT_EQ(RememberedFolder("Save"), wxString(dir.Path()));
        EXPECT_EQ(KeptSetting("/Map/Home"), "JO62");
    }
    EXPECT_TRUE(log.All().empty()) << log.All();
    EXPECT_EQ(ReadBytes(dir.File("home")), "not a folder\n");
}

} // namespace
