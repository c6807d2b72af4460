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

bool RefuseUnchanged(const wxString& path, const wxString& reason)
{
    Refuse(path, reason);
    wxLogError(_("The result list was not saved; \"%s\" is unchanged."), path);
    return false;
}

// Makes the new name itself, once a new file is in place, survive a power
// cut; a failure here leaves the file saved, and says so.
void FlushFolderOf(const wxString& path, const wxString& finalPath)
{
    Failure failure;
    if (!fsys::FlushFolder(fsys::FolderOf(finalPath), failure))
        wxLogWarning(_("\"%s\" was saved, but its folder could not be flushed to the disk: %s"),
                     path, failure.reason);
}

// Why the file is written in place rather than replaced.
void WarnInPlace(const wxString& path, const wxString& why)
{
    wxLogWarning(_("\"%s\" is written in place, as %s: this save cannot be made safe against a "
                   "failure part way."),
                 path, why);
}

// Writes into the file that is there, keeping it the same file. A plain
// file's old content stays as it is until the room for the new one is
// certain; only a failure after that (a broken disk) damages it.
bool WriteInPlace(const wxString& path, File& file, std::string_view bytes)
{
    Failure failure;
    if (file.GetKind() != fsys::Kind::Regular) {
        if (file.WriteAll(bytes, failure) && file.Flush(failure) && file.Close(failure))
            return true;
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
        wxLogError(_("The result list was not completely saved to \"%s\"."), path);
        return false;
    }
    if (!file.Reserve(bytes.size(), failure))
        return RefuseUnchanged(path, failure.reason);
    // Written over the old content from its start, then cut to length: no
    // moment at which the file is empty.
    if (file.WriteAll(bytes, failure) && file.TruncateTo(bytes.size(), failure) &&
        file.Flush(failure) && file.Close(failure))
        return true;
    wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
    wxLogError(_("The result list was not completely saved to \"%s\", and its old content is "
                 "damaged."),
               path);
    return false;
}

// Opens `path` again for writing in place, after a replacement could not
// be made, provided it is still the file that `status` describes.
bool WriteInPlaceAgain(const wxString& path, const fsys::Status& status, std::string_view bytes)
{
    File again;
    Failure failure;
    if (!again.OpenExistingForWriting(path, failure))
        return RefuseUnchanged(path, failure.reason);
    if (!again.IsSameFileAs(status))
        return RefuseUnchanged(path, _("it was replaced by another file meanwhile."));
    return WriteInPlace(path, again, bytes);
}

// Lets go of a new file that is not to be used.
void Discard(File& temp)
{
    Failure ignored;
    temp.Close(ignored);
    fsys::RemoveFile(temp.Path());
}

bool SaveNewFile(const wxString& path, std::string_view bytes)
{
    Failure failure;
    wxString finalPath;
    if (!fsys::FollowLinks(path, finalPath, failure))
        return Refuse(path, failure.reason);
    File temp;
    if (!temp.CreateTempIn(fsys::FolderOf(finalPath), fsys::NewFile::Plain, failure))
        return Refuse(path, failure.reason);
    if (!temp.WriteAll(bytes, failure) || !temp.Flush(failure) || !temp.Close(failure)) {
        Discard(temp);
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
        wxLogError(_("The result list was not saved."));
        return false;
    }
    if (!fsys::Replace(temp.Path(), finalPath, failure)) {
        Discard(temp);
        wxLogError(_("Cannot save to \"%s\": %s"), path, failure.reason);
        wxLogError(_("The result list was not saved."));
        return false;
    }
    FlushFolderOf(path, finalPath);
    return true;
}

// Replaces a plain file with one name by a new file beside it, which gets
// everything the old one carries. Where the new file cannot be made, cannot
// be given all of that, or cannot be put in the old one's place, the old
// file is written in place instead, with a warning that says why.
bool ReplaceExisting(const wxString& path, const fsys::Status& status, File& original,
                     std::string_view bytes)
{
    Failure failure;
    wxString finalPath;
    if (!original.FinalPath(finalPath, failure))
        return Refuse(path, failure.reason);
    File temp;
    if (!temp.CreateTempIn(fsys::FolderOf(finalPath), fsys::NewFile::Replacing, failure)) {
        if (!failure.forbidden)
            return Refuse(path, failure.reason);
        WarnInPlace(path, wxString::Format(_("its folder allows no new file beside it (%s)"),
                                           failure.reason));
        return WriteInPlace(path, original, bytes);
    }
    if (!temp.WriteAll(bytes, failure)) {
        Discard(temp);
        return RefuseUnchanged(path, failure.reason);
    }
    if (!temp.CarryIdentityFrom(original, failure)) {
        Discard(temp);
        WarnInPlace(path, wxString::Format(_("a new file cannot be given all that it carries (%s)"),
                                           failure.reason));
        return WriteInPlace(path, original, bytes);
    }
    if (!temp.Flush(failure) || !temp.Close(failure)) {
        Discard(temp);
        return RefuseUnchanged(path, failure.reason);
    }
    // The original is let go before it is replaced: Windows replaces no
    // file that is open for writing.
    original.Close(failure);
    if (!fsys::Replace(temp.Path(), finalPath, failure)) {
        Discard(temp);
        if (!failure.replaceRefused)
            return RefuseUnchanged(path, failure.reason);
        WarnInPlace(path, wxString::Format(_("the system does not let it be replaced (%s)"),
                                           failure.reason));
        return WriteInPlaceAgain(path, status, bytes);
    }
    FlushFolderOf(path, finalPath);
    return true;
}

} // namespace

bool SaveFileSafely(const wxString& path, std::string_view bytes)
{
    if (path.empty()) {
        // A file dialog gives no path for a name it cannot convert.
        wxLogError(_("Cannot save to the chosen file: the file name cannot be read in this "
                     "system's encoding."));
        return false;
    }
    // What is there is looked at before anything is opened: opening alone
    // does things to some devices.
    fsys::Status status;
    Failure failure;
    if (!fsys::StatusOf(path, status, failure)) {
        if (failure.missing)
            return SaveNewFile(path, bytes);
        return Refuse(path, failure.reason);
    }
    switch (status.kind) {
    case fsys::Kind::Folder:
        return Refuse(path, _("it is a folder."));
    case fsys::Kind::Socket:
        return Refuse(path, _("it is a socket, not a file."));
    case fsys::Kind::BlockDevice:
        return Refuse(path, _("it is a disk or another block device, not a file."));
    case fsys::Kind::ReservedName:
        return Refuse(path, _("it is a name Windows keeps for a device, not a file."));
    case fsys::Kind::Other:
    case fsys::Kind::Missing:
        return Refuse(path, _("it is not a file."));
    case fsys::Kind::Regular:
    case fsys::Kind::Pipe:
    case fsys::Kind::CharDevice:
        break;
    }

    File target;
    if (!target.OpenExistingForWriting(path, failure)) {
        if (failure.missing)
            return SaveNewFile(path, bytes); // gone meanwhile
        return Refuse(path, failure.reason);
    }
    if (!target.IsSameFileAs(status))
        return Refuse(path, _("it was replaced by another file meanwhile."));
    // Every name of a hard-linked file must see the new content; a device or
    // a pipe is written to, never replaced.
    if (status.kind == fsys::Kind::Regular && target.LinkCount() == 1)
        return ReplaceExisting(path, status, target, bytes);
    return WriteInPlace(path, target, bytes);
}

} // namespace quorlan
