// Where the program keeps the folders its dialogs last used on Windows: the
// user's part of the registry, HKEY_CURRENT_USER\Software\Quorlan.
#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/msw/registry.h>

#include "ui/DialogFolders.h"
#include "ui/Settings.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

TEST(SettingsStoreTest, TheFoldersAreKeptInTheUsersPartOfTheRegistry)
{
    ScratchDir dir;
    OpenSettingsStore();
    RememberFolder("Fixed", dir.File("june.txt"));
    CloseSettingsStore();
    wxRegKey folders(wxRegKey::HKCU, "Software\\Quorlan\\Folders");
    wxString kept;
    EXPECT_TRUE(folders.Exists());
    EXPECT_TRUE(folders.QueryValue("Fixed", kept));
    EXPECT_EQ(kept, wxString(dir.Path()));
    wxRegKey(wxRegKey::HKCU, "Software\\Quorlan").DeleteSelf();
}

} // namespace
