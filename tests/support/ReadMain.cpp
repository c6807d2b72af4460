// Reads a file as the program does, for tests that run it with a library
// loaded into it:
//
//   quorlan_read PATH
//
// prints how many bytes it read on the standard output and what it logs on
// the standard error; the exit status is 0 when it read the file.
#include <cstdio>
#include <string>

#include <wx/init.h>
#include <wx/log.h>

#include "io/FileBytes.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::DisableTimestamp();
    std::string bytes;
    const bool read = quorlan::ReadFileBytes(wxString::FromUTF8(argv[1]), bytes);
    wxLog::FlushActive();
    std::printf("%zu\n", bytes.size());
    return read ? 0 : 1;
}
