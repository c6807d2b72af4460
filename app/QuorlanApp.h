// The application object: creates and shows the main window, and keeps the
// program going when an action fails.
#pragma once

#include <wx/app.h>

class QuorlanApp : public wxApp
{
public:
    QuorlanApp();
    // Deliberately does not call wxApp::OnInit: the program takes no
    // command-line options, so the toolkit's own parsing must not run.
    bool OnInit() override;

    // An exception that left an event handler (memory running short while
    // reading, saving or drawing): says what could not be finished, and the
    // program goes on, with the user's lists as the failed work left them.
    bool OnExceptionInMainLoop() override;
};
