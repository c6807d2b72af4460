// Where the program keeps the folders its dialogs last used on Linux: a
// file in the user's configuration folder, ~/.config or $XDG_CONFIG_HOME.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/config.h>

#include "ui/DialogFolders.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

TEST(SettingsStoreTest, TheFoldersAreKeptInAFileUnderTheConfigurationFolder)
{
    ScratchDir dir;
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = before ? before : "";
    ::setenv("XDG_CONFIG_HOME", dir.Path().c_str(), 1);
    OpenSettingsStore();
    RememberFolder("Fixed", dir.File("june.txt"));
    delete wxConfigBase::Set(nullptr); // written as the program ends
    if (before)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(ReadBytes(dir.File("Quorlan.conf")), "[Folders]\nFixed=" + dir.Path() + "\n");
}

} // namespace
