#include "io/SafeSave.h"

#include <wx/log.h>
#include <wx/translation.h>

#include "io/FileSystem.h"

namespace quorlan {
namespace {

using fsys::Failure;
using fsys::File;

bool Refuse(const wxString& path, const wxString& reason)
{
    wxLogError(_("Cannot save to \"%s\": %s"), path, reason);
    return false;
}

// Writes into the file that is there, keeping it the same file. Nothing can
// be promised about its old content if this fails part way.
bool WriteInPlace(const wxString& path, File& file, std::string_view bytes)
{
    Failure failure;
    const bool truncate = file.GetKind() == fsys::Kind::Regular;
    if ((truncate && !file.Truncate(failure)) || !file.WriteAll(bytes, failure) ||
        !file.Flush(failure) || !file.Close(failure)) {
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
        wxLogError(_("The result list was not completely saved to \"%s\"."), path);
        return false;
    }
    return true;
}

// Writes the bytes to a new file beside `finalPath` and moves it there.
// `original` is the file it replaces, or null for a new one. `temp` must
// already be created.
bool WriteAndReplace(const wxString& path, const wxString& finalPath, File* original, File& temp,
                     std::string_view bytes)
{
    Failure failure;
    bool ok = temp.WriteAll(bytes, failure);
    if (!ok)
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
    if (ok) {
        ok = original ? temp.CopyIdentityFrom(*original, failure)
                      : temp.SetNewFileIdentity(failure);
        if (!ok)
            wxLogError(_("Cannot give the saved list the permissions of \"%s\": %s"), path,
                       failure.reason);
    }
    if (ok && !(ok = temp.Flush(failure) && temp.Close(failure)))
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
    // The original is let go before it is replaced: Windows replaces no
    // file that is open without sharing its deletion.
    if (original)
        original->Close(failure);
    if (ok && !(ok = fsys::Replace(temp.Path(), finalPath, failure)))
        wxLogError(_("Cannot replace \"%s\": %s"), path, failure.reason);
    if (!ok) {
        temp.Close(failure);
        fsys::RemoveFile(temp.Path());
        if (original)
            wxLogError(_("The result list was not saved; \"%s\" is unchanged."), path);
        else
            wxLogError(_("The result list was not saved."));
        return false;
    }
    // Only now is the new name itself on the disk.
    if (!fsys::FlushFolder(fsys::FolderOf(finalPath), failure))
        wxLogWarning(_("\"%s\" was saved, but its folder could not be flushed to the disk: %s"),
                     path, failure.reason);
    return true;
}

bool SaveNewFile(const wxString& path, std::string_view bytes)
{
    Failure failure;
    wxString finalPath;
    if (!fsys::FollowLinks(path, finalPath, failure))
        return Refuse(path, failure.reason);
    File temp;
    if (!temp.CreateTempIn(fsys::FolderOf(finalPath), failure))
        return Refuse(path, failure.reason);
    return WriteAndReplace(path, finalPath, nullptr, temp, bytes);
}

bool ReplaceExisting(const wxString& path, File& original, std::string_view bytes)
{
    Failure failure;
    wxString finalPath;
    if (!original.FinalPath(finalPath, failure))
        return Refuse(path, failure.reason);
    File temp;
    if (temp.CreateTempIn(fsys::FolderOf(finalPath), failure))
        return WriteAndReplace(path, finalPath, &original, temp, bytes);
    if (!failure.forbidden)
        return Refuse(path, failure.reason);
    // The file may be written but nothing created beside it: write it as a
    // plain save would, and say that this one had no safety net.
    wxLogWarning(_("\"%s\" is written in place, as its folder allows no new file beside it "
                   "(%s): this save cannot be made safe against a failure part way."),
                 path, failure.reason);
    return WriteInPlace(path, original, bytes);
}

} // namespace

bool SaveFileSafely(const wxString& path, std::string_view bytes)
{
    if (path.empty()) {
        wxLogError(_("No file name given to save to."));
        return false;
    }
    if (fsys::KindOf(path) == fsys::Kind::Folder)
        return Refuse(path, _("it is a folder."));

    File target;
    Failure failure;
    if (!target.OpenExistingForWriting(path, failure)) {
        if (failure.missing)
            return SaveNewFile(path, bytes);
        return Refuse(path, failure.reason);
    }
    switch (target.GetKind()) {
    case fsys::Kind::Regular:
        // Every name of a hard-linked file must see the new content.
        if (target.LinkCount() > 1)
            return WriteInPlace(path, target, bytes);
        return ReplaceExisting(path, target, bytes);
    case fsys::Kind::Pipe:
    case fsys::Kind::Device:
        return WriteInPlace(path, target, bytes);
    case fsys::Kind::Folder:
        return Refuse(path, _("it is a folder."));
    default:
        return Refuse(path, _("it is not a file."));
    }
}

} // namespace quorlan
