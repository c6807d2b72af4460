#include "app/QuorlanApp.h"

#include "app/QuorlanFrame.h"

wxIMPLEMENT_APP(QuorlanApp);

bool QuorlanApp::OnInit()
{
    auto* frame = new QuorlanFrame(nullptr);
    frame->Show();
    return true;
}
