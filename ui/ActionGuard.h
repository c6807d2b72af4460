// Whatever the user asks for is done under one guard: an exception that
// leaves an event handler (memory running short, most likely) reaches the
// application's OnExceptionInMainLoop, which says what could not be done
// (ReportFailedAction) and goes on with the next event. What the work had
// changed is left as its own objects leave it on the way out: a run half
// done empties both areas, a save half done leaves the target as saving
// promises.
#pragma once

#include <wx/string.h>

// Names the action under way while it exists, such as `reading "log.adi"`,
// for the message that says it could not be finished.
class NamedAction
{
public:
    explicit NamedAction(const wxString& what);
    ~NamedAction();
    NamedAction(const NamedAction&) = delete;
    NamedAction& operator=(const NamedAction&) = delete;

private:
    int m_exceptionsAtStart;
};

// Logs, as an error, which action could not be finished and why, for the
// exception being handled: call it only where one is (a catch block, or
// the application's OnExceptionInMainLoop).
void ReportFailedAction();
