#include "app/QuorlanApp.h"

#include "app/QuorlanFrame.h"
#include "ui/ActionGuard.h"

bool QuorlanApp::OnInit()
{
    auto* frame = new QuorlanFrame(nullptr);
    frame->Show();
    return true;
}

bool QuorlanApp::OnExceptionInMainLoop()
{
    ReportFailedAction();
    return true;
}
