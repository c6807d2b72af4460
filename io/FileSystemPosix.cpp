// The file system on Linux and other POSIX systems.
#include "io/FileSystem.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <wx/log.h>
#include <wx/translation.h>

namespace quorlan::fsys {
namespace {

// A write beyond the process's file-size limit raises SIGXFSZ, which ends
// the process unless it is ignored; ignored, the write fails with EFBIG and
// takes the usual way of a failed save. Done once, before anything is
// written, for every program that uses this file layer.
const bool kFileSizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

// How long a write waits for a pipe's reader to take something.
constexpr int kPipeWaitMs = 10000;
// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

Failure FailureFrom(int error)
{
    Failure failure;
    failure.reason = wxSysErrorMsgStr(static_cast<unsigned long>(error));
    failure.missing = error == ENOENT;
    failure.forbidden = error == EACCES || error == EPERM || error == EROFS;
    // A sticky folder (EPERM), a file that is a mount point itself (EBUSY)
    // or one bound in from another file system (EXDEV).
    failure.replaceRefused = error == EPERM || error == EBUSY || error == EXDEV;
    return failure;
}

bool Fail(Failure& failure)
{
    failure = FailureFrom(errno);
    return false;
}

std::string Native(const wxString& path)
{
    return std::string(path.fn_str());
}

wxString FromNative(const std::string& path)
{
    return wxString(path.c_str(), *wxConvFileName);
}

Kind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Regular;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::Pipe;
    if (S_ISCHR(mode))
        return Kind::CharDevice;
    if (S_ISBLK(mode))
        return Kind::BlockDevice;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}

// What a path or an open file is, by what stat() or fstat() says of it.
Status StatusFrom(const struct stat& info)
{
    return {KindOfMode(info.st_mode), static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino)};
}

int Fd(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

bool StatusOf(const wxString& path, Status& status, Failure& failure)
{
    status = Status{};
    struct stat info
    {};
    if (::stat(Native(path).c_str(), &info) != 0)
        return Fail(failure);
    status = StatusFrom(info);
    return true;
}

File::~File()
{
    if (IsOpen())
        ::close(Fd(m_handle));
}

bool File::IsOpen() const
{
    return m_handle >= 0;
}

bool File::IsSameFileAs(const Status& status) const
{
    return status.kind == m_kind && status.device == m_device && status.id == m_id;
}

namespace {

// Opens without ever waiting: a named pipe must not hold the window until
// someone opens its other end.
int OpenNonBlocking(const wxString& path, int access)
{
    int fd;
    do {
        fd = ::open(Native(path).c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

bool File::OpenForReading(const wxString& path, Failure& failure)
{
    return Open(path, O_RDONLY, failure);
}

bool File::OpenExistingForWriting(const wxString& path, Failure& failure)
{
    return Open(path, O_WRONLY, failure);
}

bool File::Open(const wxString& path, unsigned long access, Failure& failure)
{
    const int fd = OpenNonBlocking(path, static_cast<int>(access));
    if (fd < 0)
        return Fail(failure);
    m_handle = fd;
    m_path = path;
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return Fail(failure);
    const Status status = StatusFrom(info);
    m_kind = status.kind;
    m_device = status.device;
    m_id = status.id;
    m_links = m_kind == Kind::Regular ? static_cast<unsigned>(info.st_nlink) : 1;
    m_size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    m_mode = info.st_mode & 07777;
    m_owner = static_cast<long>(info.st_uid);
    m_group = static_cast<long>(info.st_gid);
    return true;
}

bool File::CreateTempIn(const wxString& folder, NewFile use, Failure& failure)
{
    // Not mkstemp(): its file is always 0600, while a plain new file must
    // get what the system gives any new file, a folder's default ACL
    // included, and that is only applied when the file is created.
    const mode_t mode = use == NewFile::Plain ? 0666 : 0600;
    std::random_device seed;
    std::mt19937 random(seed());
    const char* const letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Short, so that it fits beside a target whose own name is as long
        // as names may be.
        std::string path = Native(folder) + "/.quorlan-";
        for (int i = 0; i < 6; ++i)
            path += letters[random() % 62];
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            m_handle = fd;
            m_path = FromNative(path);
            m_kind = Kind::Regular;
            return true;
        }
        if (errno != EEXIST)
            return Fail(failure);
    }
    return Fail(failure);
}

bool File::FinalPath(wxString& path, Failure& failure) const
{
    char* real = ::realpath(Native(m_path).c_str(), nullptr);
    if (!real)
        return Fail(failure);
    path = FromNative(real);
    std::free(real);
    return true;
}

bool File::Read(char* buffer, std::size_t size, std::size_t& got, Failure& failure)
{
    ssize_t count;
    do {
        count = ::read(Fd(m_handle), buffer, size);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        return Fail(failure);
    got = static_cast<std::size_t>(count);
    return true;
}

bool File::SeekTo(std::uint64_t offset, Failure& failure)
{
    if (::lseek(Fd(m_handle), static_cast<off_t>(offset), SEEK_SET) < 0)
        return Fail(failure);
    return true;
}

bool File::WriteAll(std::string_view bytes, Failure& failure)
{
    while (!bytes.empty()) {
        const ssize_t count = ::write(Fd(m_handle), bytes.data(), bytes.size());
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return Fail(failure);
        // A pipe that is full: wait for its reader, but not for ever.
        pollfd ready{Fd(m_handle), POLLOUT, 0};
        const int polled = ::poll(&ready, 1, kPipeWaitMs);
        if (polled == 0) {
            failure = FailureFrom(ETIMEDOUT);
            return false;
        }
        if (polled < 0 && errno != EINTR)
            return Fail(failure);
    }
    return true;
}

bool File::Reserve(std::uint64_t size, Failure& failure)
{
    // Reserving room beyond the end does not count against the file-size
    // limit; the write into that room would.
    struct rlimit limit
    {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        size > limit.rlim_cur) {
        failure = FailureFrom(EFBIG);
        return false;
    }
    if (size == 0)
        return true;
    // Blocks for the whole new content, the file's size and bytes untouched.
    if (::fallocate(Fd(m_handle), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) == 0)
        return true;
    if (errno == EOPNOTSUPP || errno == ENOSYS)
        return true; // the file system reserves nothing ahead
    return Fail(failure);
}

bool File::TruncateTo(std::uint64_t size, Failure& failure)
{
    return ::ftruncate(Fd(m_handle), static_cast<off_t>(size)) == 0 || Fail(failure);
}

bool File::Flush(Failure& failure)
{
    if (::fsync(Fd(m_handle)) == 0)
        return true;
    // Pipes and devices have nothing to put on a disk.
    if (errno == EINVAL || errno == EROFS || errno == ENOTSUP)
        return m_kind != Kind::Regular || Fail(failure);
    return Fail(failure);
}

namespace {

// The names of the extended attributes of an open file that the process may
// see: ACLs are among them (system.posix_acl_access and _default).
bool AttributeNames(int fd, std::vector<std::string>& names, Failure& failure)
{
    names.clear();
    std::string list;
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP || Fail(failure); // none on this file system
        list.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) // it grew meanwhile: ask again
            return Fail(failure);
    }
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        const std::size_t stop = end == std::string::npos ? list.size() : end;
        if (stop > start)
            names.push_back(list.substr(start, stop - start));
        start = stop + 1;
    }
    return true;
}

// The value of one extended attribute; false where it is not there.
bool AttributeValue(int fd, const std::string& name, std::string& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

bool Refusal(Failure& failure, const wxString& what)
{
    failure = FailureFrom(errno);
    failure.reason = what + ": " + failure.reason;
    return false;
}

} // namespace

bool File::CarryIdentityFrom(const File& original, Failure& failure)
{
    const int fd = Fd(m_handle);
    const int from = Fd(original.m_handle);
    // Owner and group first: changing them clears the set-id bits that the
    // mode then puts back. Only root may give a file away; anyone may pass
    // it to another of their own groups. Anything else would change who
    // may use the file, so the caller writes into the old one instead.
    const auto owner = static_cast<uid_t>(original.m_owner);
    const auto group = static_cast<gid_t>(original.m_group);
    struct stat info
    {};
    if (::fstat(fd, &info) != 0)
        return Fail(failure);
    if (info.st_uid != owner || info.st_gid != group) {
        const uid_t newOwner = info.st_uid == owner ? static_cast<uid_t>(-1) : owner;
        if (::fchown(fd, newOwner, group) != 0)
            return Refusal(failure, _("its owner or group cannot be given to a new file"));
    }
    if (::fchmod(fd, static_cast<mode_t>(original.m_mode)) != 0)
        return Refusal(failure, _("its permissions cannot be given to a new file"));

    // Extended attributes after the mode: an ACL sets the group bits to its
    // mask, which the old file's mode already shows.
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (!AttributeNames(from, wanted, failure) || !AttributeNames(fd, present, failure))
        return false;
    std::string value;
    std::string current;
    for (const std::string& name : wanted) {
        if (!AttributeValue(from, name, value))
            continue; // gone meanwhile
        if (AttributeValue(fd, name, current) && current == value)
            continue; // given by the system already, a security label say
        if (::fsetxattr(fd, name.c_str(), value.data(), value.size(), 0) != 0)
            return Refusal(failure, wxString::Format(_("its extended attribute %s cannot be "
                                                       "given to a new file"),
                                                     name));
    }
    // What the new file got from its folder (a default ACL) and the old
    // one does not have.
    for (const std::string& name : present) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(fd, name.c_str()) != 0 && errno != ENODATA)
            return Refusal(failure,
                           wxString::Format(_("the new file's own extended attribute %s cannot "
                                              "be removed"),
                                            name));
    }
    return true;
}

bool File::Close(Failure& failure)
{
    if (!IsOpen())
        return true;
    const int fd = Fd(m_handle);
    m_handle = -1;
    // The descriptor is gone whatever close() says; EINTR is not a failure.
    return ::close(fd) == 0 || errno == EINTR || Fail(failure);
}

bool Replace(const wxString& replacement, const wxString& target, Failure& failure)
{
    return std::rename(Native(replacement).c_str(), Native(target).c_str()) == 0 || Fail(failure);
}

bool FlushFolder(const wxString& folder, Failure& failure)
{
    const int fd = ::open(Native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return Fail(failure);
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok)
        failure = FailureFrom(errno);
    ::close(fd);
    return ok;
}

bool RemoveFile(const wxString& path)
{
    return ::unlink(Native(path).c_str()) == 0;
}

wxString FolderOf(const wxString& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == wxString::npos)
        return ".";
    return slash == 0 ? wxString("/") : path.substr(0, slash);
}

bool FollowLinks(const wxString& path, wxString& end, Failure& failure)
{
    std::string current = Native(path);
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info
        {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            end = FromNative(current);
            return true;
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0) + 256,
                           '\0');
        const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
        if (size < 0)
            return Fail(failure);
        target.resize(static_cast<std::size_t>(size));
        if (target.empty() || target[0] != '/') {
            const std::size_t slash = current.find_last_of('/');
            if (slash != std::string::npos)
                target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    failure = FailureFrom(ELOOP);
    return false;
}

} // namespace quorlan::fsys
