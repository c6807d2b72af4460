#include "app/QuorlanApp.h"

#include "app/QuorlanFrame.h"
#include "io/ProcessMemory.h"
#include "ui/ActionGuard.h"
#include "ui/Settings.h"
#include "ui/ToolkitStart.h"

QuorlanApp::QuorlanApp()
{
    PrepareToolkit();
}

bool QuorlanApp::OnInit()
{
    quorlan::fsys::GiveBackLargeFreedBlocks();
    // What is kept between runs: where each file dialog was last, and the
    // map's home locator.
    const wxString unkept = OpenSettingsStore();
    auto* frame = new QuorlanFrame(nullptr);
    frame->Show();
    if (!unkept.empty())
        frame->SetStatusText(unkept);
    return true;
}

bool QuorlanApp::OnExceptionInMainLoop()
{
    ReportFailedAction();
    return true;
}
