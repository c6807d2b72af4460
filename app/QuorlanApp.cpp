#include "app/QuorlanApp.h"

#include "app/QuorlanFrame.h"
#include "ui/ActionGuard.h"
#include "ui/DialogFolders.h"

bool QuorlanApp::OnInit()
{
    // What is kept between runs: where each file dialog was last, and the
    // map's home locator.
    OpenSettingsStore();
    auto* frame = new QuorlanFrame(nullptr);
    frame->Show();
    return true;
}

bool QuorlanApp::OnExceptionInMainLoop()
{
    ReportFailedAction();
    return true;
}
