#include "io/SafeSave.h"

#include <cstdint>
#include <new>
#include <stdexcept>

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

bool RefuseUnchanged(const wxString& path, const wxString& what, const wxString& reason)
{
    Refuse(path, reason);
    wxLogError(_("%s was not saved; \"%s\" is unchanged."), what, path);
    return false;
}

// Content held whole: one piece.
class BytesContent : public SaveContent
{
public:
    explicit BytesContent(std::string_view bytes) : m_bytes(bytes) {}
    void Rewind() override { m_given = false; }
    bool Next(std::string_view& piece) override
    {
        if (m_given)
            return false;
        piece = m_bytes;
        m_given = true;
        return true;
    }

private:
    std::string_view m_bytes;
    bool m_given = false;
};

// The next piece of `content`; false with the reason where it cannot be
// made (memory ran short), `more` false at the end.
bool NextPiece(SaveContent& content, std::string_view& piece, bool& more, Failure& failure)
{
    try {
        more = content.Next(piece);
        return true;
    } catch (const std::bad_alloc&) {
        failure.reason = _("there is not enough memory to make the list to be saved.");
    } catch (const std::exception& error) {
        failure.reason = wxString::FromUTF8(error.what());
    }
    return false;
}

// Writes the whole of `content` to `file`, from its first piece.
bool WriteContent(File& file, SaveContent& content, Failure& failure)
{
    content.Rewind();
    std::string_view piece;
    for (bool more = true;;) {
        if (!NextPiece(content, piece, more, failure))
            return false;
        if (!more)
            return true;
        if (!file.WriteAll(piece, failure))
            return false;
    }
}

// How many bytes `content` makes, gone through once.
bool SizeOf(SaveContent& content, std::uint64_t& size, Failure& failure)
{
    content.Rewind();
    size = 0;
    std::string_view piece;
    for (bool more = true;;) {
        if (!NextPiece(content, piece, more, failure))
            return false;
        if (!more)
            return true;
        size += piece.size();
    }
}

// A new file beside the target, removed again unless it is put in place.
class TempFile
{
public:
    ~TempFile()
    {
        if (m_made && !m_kept)
            Discard();
    }
    File& operator*() { return m_file; }
    File* operator->() { return &m_file; }
    bool Create(const wxString& folder, fsys::NewFile use, Failure& failure)
    {
        m_made = m_file.CreateTempIn(folder, use, failure);
        return m_made;
    }
    // Lets go of it, and removes it.
    void Discard()
    {
        Failure ignored;
        m_file.Close(ignored);
        fsys::RemoveFile(m_file.Path());
        m_made = false;
    }
    // It is in place now: it stays.
    void Keep() { m_kept = true; }

private:
    File m_file;
    bool m_made = false;
    bool m_kept = false;
};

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
bool WriteInPlace(const wxString& path, const wxString& what, File& file, SaveContent& content)
{
    Failure failure;
    if (file.GetKind() != fsys::Kind::Regular) {
        if (WriteContent(file, content, failure) && file.Flush(failure) && file.Close(failure))
            return true;
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
        wxLogError(_("%s was not completely saved to \"%s\"."), what, path);
        return false;
    }
    // The content is made once before anything is written: what cannot be
    // made for want of memory fails here, with the file untouched.
    std::uint64_t size = 0;
    if (!SizeOf(content, size, failure) || !file.Reserve(size, failure))
        return RefuseUnchanged(path, what, failure.reason);
    // Written over the old content from its start, then cut to length: no
    // moment at which the file is empty.
    if (WriteContent(file, content, failure) && file.TruncateTo(size, failure) &&
        file.Flush(failure) && file.Close(failure))
        return true;
    wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
    wxLogError(_("%s was not completely saved to \"%s\", and its old content is damaged."), what,
               path);
    return false;
}

// Opens `path` again for writing in place, after a replacement could not
// be made, provided it is still the file that `status` describes.
bool WriteInPlaceAgain(const wxString& path, const wxString& what, const fsys::Status& status,
                       SaveContent& content)
{
    File again;
    Failure failure;
    if (!again.OpenExistingForWriting(path, failure))
        return RefuseUnchanged(path, what, failure.reason);
    if (!again.IsSameFileAs(status))
        return RefuseUnchanged(path, what, _("it was replaced by another file meanwhile."));
    return WriteInPlace(path, what, again, content);
}

bool SaveNewFile(const wxString& path, const wxString& what, SaveContent& content)
{
    Failure failure;
    wxString finalPath;
    if (!fsys::FollowLinks(path, finalPath, failure))
        return Refuse(path, failure.reason);
    TempFile temp;
    if (!temp.Create(fsys::FolderOf(finalPath), fsys::NewFile::Plain, failure))
        return Refuse(path, failure.reason);
    if (!WriteContent(*temp, content, failure) || !temp->Flush(failure) || !temp->Close(failure)) {
        temp.Discard();
        wxLogError(_("Cannot write \"%s\": %s"), path, failure.reason);
        wxLogError(_("%s was not saved."), what);
        return false;
    }
    if (!fsys::Replace(temp->Path(), finalPath, failure)) {
        temp.Discard();
        wxLogError(_("Cannot save to \"%s\": %s"), path, failure.reason);
        wxLogError(_("%s was not saved."), what);
        return false;
    }
    temp.Keep();
    FlushFolderOf(path, finalPath);
    return true;
}

// Replaces a plain file with one name by a new file beside it, which gets
// everything the old one carries. Where the new file cannot be made, cannot
// be given all of that, or cannot be put in the old one's place, the old
// file is written in place instead, with a warning that says why.
bool ReplaceExisting(const wxString& path, const wxString& what, const fsys::Status& status,
                     File& original, SaveContent& content)
{
    Failure failure;
    wxString finalPath;
    if (!original.FinalPath(finalPath, failure))
        return Refuse(path, failure.reason);
    TempFile temp;
    if (!temp.Create(fsys::FolderOf(finalPath), fsys::NewFile::Replacing, failure)) {
        if (!failure.forbidden)
            return Refuse(path, failure.reason);
        WarnInPlace(path, wxString::Format(_("its folder allows no new file beside it (%s)"),
                                           failure.reason));
        return WriteInPlace(path, what, original, content);
    }
    if (!WriteContent(*temp, content, failure)) {
        temp.Discard();
        return RefuseUnchanged(path, what, failure.reason);
    }
    if (!temp->CarryIdentityFrom(original, failure)) {
        temp.Discard();
        WarnInPlace(path, wxString::Format(_("a new file cannot be given all that it carries (%s)"),
                                           failure.reason));
        return WriteInPlace(path, what, original, content);
    }
    if (!temp->Flush(failure) || !temp->Close(failure)) {
        temp.Discard();
        return RefuseUnchanged(path, what, failure.reason);
    }
    // The original is let go before it is replaced: Windows replaces no
    // file that is open for writing.
    original.Close(failure);
    if (!fsys::Replace(temp->Path(), finalPath, failure)) {
        temp.Discard();
        if (!failure.replaceRefused)
            return RefuseUnchanged(path, what, failure.reason);
        WarnInPlace(path, wxString::Format(_("the system does not let it be replaced (%s)"),
                                           failure.reason));
        return WriteInPlaceAgain(path, what, status, content);
    }
    temp.Keep();
    FlushFolderOf(path, finalPath);
    return true;
}

} // namespace

bool SaveFileSafely(const wxString& path, SaveContent& content, const wxString& what)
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
            return SaveNewFile(path, what, content);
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
            return SaveNewFile(path, what, content); // gone meanwhile
        return Refuse(path, failure.reason);
    }
    if (!target.IsSameFileAs(status))
        return Refuse(path, _("it was replaced by another file meanwhile."));
    // Every name of a hard-linked file must see the new content; a device or
    // a pipe is written to, never replaced.
    if (status.kind == fsys::Kind::Regular && target.LinkCount() == 1)
        return ReplaceExisting(path, what, status, target, content);
    return WriteInPlace(path, what, target, content);
}

bool SaveFileSafely(const wxString& path, std::string_view bytes, const wxString& what)
{
    BytesContent content(bytes);
    return SaveFileSafely(path, content, what);
}

} // namespace quorlan
