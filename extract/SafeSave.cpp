#include "extract/SafeSave.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace quorlan {
namespace {

// The permissions the target should end up with.
mode_t TargetMode(const wxString& path)
{
    struct stat info
    {};
    if (::stat(path.fn_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A link is saved through, as writing into it would: the file it points to
// gets the new content and the link stays a link.
wxString ResolveLink(const wxString& path)
{
    struct stat info
    {};
    if (::lstat(path.fn_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char* real = ::realpath(path.fn_str(), nullptr);
    if (!real)
        return path;
    const wxString resolved(real, *wxConvFileName);
    std::free(real);
    return resolved.empty() ? path : resolved;
}

} // namespace

bool SaveFileSafely(const wxString& givenPath, std::string_view bytes)
{
    const wxString path = ResolveLink(givenPath);
    if (path.empty()) {
        wxLogError(_("No file name given to save to."));
        return false;
    }
    if (wxDirExists(path)) {
        wxLogError(_("Cannot save to \"%s\": it is a folder."), path);
        return false;
    }

    // The temporary file lies in the target's folder, so that the final
    // rename stays on one file system and replaces the target in one step.
    wxFile temp;
    const wxString tempPath = wxFileName::CreateTempFileName(path, &temp);
    if (tempPath.empty()) {
        wxLogError(_("Cannot save to \"%s\": no file can be created in its folder."), path);
        return false;
    }

    bool ok = ::chmod(tempPath.fn_str(), TargetMode(path)) == 0;
    if (!ok)
        wxLogSysError(_("Cannot set the permissions of \"%s\""), tempPath);
    ok = ok && temp.Write(bytes.data(), bytes.size()) == bytes.size();
    ok = ok && temp.Flush(); // to the disk, before the old content goes
    ok = temp.Close() && ok;
    // rename() itself, not a helper that falls back to copying: the
    // replacement must be one step or nothing.
    if (ok && std::rename(tempPath.fn_str(), path.fn_str()) != 0) {
        wxLogSysError(_("Cannot replace \"%s\" with the saved list"), path);
        ok = false;
    }
    if (!ok) {
        wxRemoveFile(tempPath);
        wxLogError(_("The result list was not saved; \"%s\" is unchanged."), path);
    }
    return ok;
}

} // namespace quorlan
