// The window with a scratch folder, for tests of saving the Result area.
#pragma once

#include <string>

#include "windowtesting/GuiTesting.h"

namespace testing_support {

class SaveTest : public WindowTest
{
protected:
    // Chooses `name` as the target in the Save picker and returns what the
    // file then holds.
    std::string SaveAs(const std::string& name)
    {
        ChooseInDialog(frame->saveFilePicker, dir.File(name));
        Settle();
        return ReadBytes(dir.File(name));
    }

    // After a failed save the window goes on working: it extracts and saves.
    void ExpectTheWindowStillWorks()
    {
        Pick(frame->adifFilePicker, "after.adi", "KN05\n");
        EXPECT_EQ(Result(), "KN05\n");
        EXPECT_EQ(SaveAs("after.txt"), "KN05\r\n\r\n");
    }
};

} // namespace testing_support
