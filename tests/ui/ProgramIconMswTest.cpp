// The windows carry the program's icon, every size of it, for the title bar
// and Alt+Tab.
#include <gtest/gtest.h>

#include <wx/iconbndl.h>

#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// Opens the map from the main window's menu and asks both windows' icon bundles for an icon of 16,
// 32, 48 and 256 pixels.
TEST(ProgramIconTest, TheMainAndTheMapWindowShowTheProgramIcon)
{
    FrameFixture frame;
    ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
    MapProbe* map = MapProbe::Of(frame.Get());
    ASSERT_NE(map, nullptr);
    for (wxTopLevelWindow* window :
         {static_cast<wxTopLevelWindow*>(frame.Get()), static_cast<wxTopLevelWindow*>(map)}) {
        SCOPED_TRACE(window->GetTitle());
        const wxIconBundle icons = window->GetIcons();
        for (const int size : {16, 32, 48, 256}) {
            // Without FALLBACK_NONE the bundle may answer with an icon of another size, and a
            // missing one would go unnoticed.
            const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
            EXPECT_TRUE(icon.IsOk()) << "no icon of " << size << " pixels";
        }
    }
}

} // namespace
