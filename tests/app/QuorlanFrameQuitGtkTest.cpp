// GTK lays out a large text line by line in the background after it is
// shown, for a minute or more for a few hundred megabytes, and deletes no
// window until it is done. Quitting must not wait for that.
#include <gtest/gtest.h>

#include "tools/MenuCommand.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

TEST(LayoutGtkTest, QuitEndsTheWindowWhileALargeTextIsStillLaidOut)
{
    wxString large;
    for (int i = 0; i < 400000; ++i)
        large += "<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <BAND:3>20M <EOR>\n";
    wxWeakRef<ProbeFrame> frame(new ProbeFrame);
    frame->Show();
    frame->sourceText->SetValue(large);
    frame->resultText->SetValue("JO62QM\n");
    RunLoopUntil([] { return false; }, 200);

    ChooseMenuItem(frame, ID_MENU_QUIT);
    EXPECT_FALSE(frame && frame->IsShown()) << "still on the screen";
    EXPECT_TRUE(RunLoopUntil([&] { return !frame; }, 5000)) << "the frame is still there";
    if (frame)
        frame->Destroy();
    WaitFor([&] { return !frame; }, 60);
}

} // namespace
