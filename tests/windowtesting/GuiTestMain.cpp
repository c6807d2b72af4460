// The GUI tests run inside one application object on a real display (a
// virtual one in CI), as the program itself does; tests create windows and
// drive them with the events a user causes.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/QuorlanApp.h"
#include "ui/ToolkitStart.h"

namespace {

// The program's own application object, which reports an exception that
// leaves an event handler and goes on; it only opens no window of its own.
class GuiTestApp : public QuorlanApp
{
public:
    bool OnInit() override { return true; }
};

// A failed toolkit assertion (an unexpected dialog under a testing hook,
// say) fails the running test instead of stopping the program.
void FailTestOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                      const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func << ": " << cond << " " << msg;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window: CTest lists them when it starts,
    // and so `ctest -LE gui` runs the other tests with no display at all.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // GTK's file chooser keeps its settings in memory, not in the user's
    // settings store (which a virtual display has no session bus for).
    wxSetEnv("GSETTINGS_BACKEND", "memory");
    // As the program's own application object does.
    PrepareToolkit();
    wxApp::SetInstance(new GuiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "The window toolkit could not start: is there a display?\n");
        return 2;
    }
    wxSetAssertHandler(FailTestOnAssert);
    // Reports go to the terminal: a message box would wait for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // The tests wait on the events of this loop, as the program's own loop
    // would handle them.
    int result = 0;
    {
        wxGUIEventLoop loop;
        const wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
