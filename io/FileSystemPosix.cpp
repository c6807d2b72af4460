// The file system on Linux and other POSIX systems.
#include "io/FileSystem.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <wx/log.h>

namespace quorlan::fsys {
namespace {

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
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Kind::Device;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    return Kind::Other;
}

int Fd(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

Kind KindOf(const wxString& path)
{
    struct stat info
    {};
    if (::stat(Native(path).c_str(), &info) != 0)
        return Kind::Missing;
    return KindOfMode(info.st_mode);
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
    m_kind = KindOfMode(info.st_mode);
    m_links = m_kind == Kind::Regular ? static_cast<unsigned>(info.st_nlink) : 1;
    m_size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    m_mode = info.st_mode & 07777;
    m_owner = static_cast<long>(info.st_uid);
    m_group = static_cast<long>(info.st_gid);
    return true;
}

bool File::CreateTempIn(const wxString& folder, Failure& failure)
{
    // Short, so that it fits beside a target whose own name is as long as
    // names may be.
    std::string pattern = Native(folder) + "/.quorlan-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(failure);
    m_handle = fd;
    m_path = FromNative(pattern);
    m_kind = Kind::Regular;
    return true;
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

bool File::Truncate(Failure& failure)
{
    return ::ftruncate(Fd(m_handle), 0) == 0 || Fail(failure);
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

bool File::CopyIdentityFrom(const File& original, Failure& failure)
{
    const int fd = Fd(m_handle);
    // Owner and group first: changing them clears the set-id bits that the
    // mode then puts back. Only root may give a file away; anyone may pass
    // it to another of their own groups; what may not be done is left as it
    // is, as any editor that saves through a new file must.
    const auto owner = static_cast<uid_t>(original.m_owner);
    const auto group = static_cast<gid_t>(original.m_group);
    if (::fchown(fd, owner, group) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), group);
    return ::fchmod(fd, static_cast<mode_t>(original.m_mode)) == 0 || Fail(failure);
}

bool File::SetNewFileIdentity(Failure& failure)
{
    // The process's mask can only be read by setting it; nothing else runs
    // on another thread meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(Fd(m_handle), 0666 & ~mask) == 0 || Fail(failure);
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
