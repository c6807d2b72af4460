// Where the program keeps its settings on Linux: a file in the user's
// configuration folder, ~/.config or $XDG_CONFIG_HOME; made where a new
// account has none, and never a dialog where it cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include <wx/fileconf.h>
#include <wx/wfstream.h>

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

    // As the program ends.
    static void Close() { CloseSettingsStore(); }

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

// A file the toolkit's own store wrote (as earlier versions kept their
// settings) is read as it wrote it, values that need quotes and escapes
// included; and a file written here is read by that store as it was kept.
TEST(SettingsStoreTest, TheFileOfEarlierVersionsIsReadAndWrittenAsTheyDid)
{
    ScratchDir dir;
    const wxString odd[] = {"/home/op/C:\\logs\\", " leading blank", "\"quoted\" here", "tab\there",
                            "caf\u00e9 \u65e5\u672c"};
    {
        wxFileConfig earlier("Quorlan", wxEmptyString, dir.File("Quorlan.conf"), wxEmptyString,
                             wxCONFIG_USE_LOCAL_FILE);
        for (std::size_t i = 0; i < std::size(odd); ++i)
            earlier.Write(wxString::Format("/Folders/Odd%zu", i), odd[i]);
        earlier.Write("/Map/Home", "JO62QM");
    }
    {
        const SettingsIn settings(dir.Path());
        EXPECT_TRUE(settings.told.empty()) << settings.told;
        for (std::size_t i = 0; i < std::size(odd); ++i)
            EXPECT_EQ(KeptSetting(wxString::Format("/Folders/Odd%zu", i)), odd[i]) << i;
        EXPECT_EQ(KeptSetting("/Map/Home"), "JO62QM");
        KeepSetting("/Map/Home", " KN05");
        KeepSetting("/Folders/Log", "/tmp/a \"b\"\\c");
    }
    wxFileInputStream written(dir.File("Quorlan.conf"));
    wxFileConfig later(written);
    for (std::size_t i = 0; i < std::size(odd); ++i)
        EXPECT_EQ(later.Read(wxString::Format("/Folders/Odd%zu", i), ""), odd[i]) << i;
    EXPECT_EQ(later.Read("/Map/Home", ""), " KN05");
    EXPECT_EQ(later.Read("/Folders/Log", ""), "/tmp/a \"b\"\\c");
}

// A settings file that is none of the program's (random bytes, 55 MB of
// keys, which once held the start for 21 s with nothing on the screen) is
// told once, never in a dialog, and replaced when a setting is next kept;
// one that cannot be written over (a folder in its place) is told so, its
// settings kept for the run.
TEST(SettingsStoreTest, ASettingsFileThatIsNoneOfTheProgramsIsToldAndReplaced)
{
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string large;
    while (large.size() < 55'000'000)
        large += "[Group" + std::to_string(large.size()) + "]\nKey=value of a setting\n";
    // And one that looks like one but is no UTF-8, which no setting could
    // be read from as it was written.
    std::string latin1 = "[Map]\nHome=caf\xe9\n";
    for (std::string* content : {&noise, &large, &latin1}) {
        ScratchDir dir;
        WriteBytes(dir.File("Quorlan.conf"), *content);
        LogCapture log;
        {
            const SettingsIn settings(dir.Path());
            EXPECT_TRUE(settings.told.StartsWith("Settings not read: " + dir.File("Quorlan.conf")))
                << settings.told;
            EXPECT_EQ(KeptSetting("/Group0/Key"), "");
            EXPECT_TRUE(ReadBytes(dir.File("Quorlan.conf")) == *content) << "replaced unasked";
            KeepSetting("/Map/Home", "JO62");
        }
        EXPECT_EQ(ReadBytes(dir.File("Quorlan.conf")), "[Map]\nHome=JO62\n");
        EXPECT_TRUE(log.All().empty()) << log.All();
    }

    ScratchDir dir;
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("Quorlan.conf")));
    LogCapture log;
    {
        const SettingsIn settings(dir.Path());
        EXPECT_EQ(settings.told,
                  "Settings not kept: " + dir.File("Quorlan.conf") + " cannot be written");
        KeepSetting("/Map/Home", "JO62");
        EXPECT_EQ(KeptSetting("/Map/Home"), "JO62");
    }
    EXPECT_TRUE(wxFileName::DirExists(dir.File("Quorlan.conf")));
    EXPECT_TRUE(log.All().empty()) << log.All();
}

} // namespace
