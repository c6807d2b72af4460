// Saves as the program does, for tests that run it as another user:
//
//   quorlan_save_as TARGET BYTES
//
// writes BYTES (taken literally) to TARGET and prints what it logs on the
// standard error; the exit status is 0 when it saved.
#include <wx/init.h>
#include <wx/log.h>

#include "io/SafeSave.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::DisableTimestamp();
    const bool saved =
        quorlan::SaveFileSafely(wxString::FromUTF8(argv[1]), argv[2], "The result list");
    wxLog::FlushActive();
    return saved ? 0 : 1;
}
