#include "app/QuorlanApp.h"

#include "app/QuorlanFrame.h"
#include "ui/ActionGuard.h"
#include "ui/DialogFolders.h"

bool QuorlanApp::OnInit()
{
    // Where the file dialogs were last: the one thing kept between runs.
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
