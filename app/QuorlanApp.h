// The application object: creates and shows the main window.
#pragma once

#include <wx/app.h>

class QuorlanApp : public wxApp
{
public:
    // Deliberately does not call wxApp::OnInit: the program takes no
    // command-line options, so the toolkit's own parsing must not run.
    bool OnInit() override;
};

wxDECLARE_APP(QuorlanApp);
