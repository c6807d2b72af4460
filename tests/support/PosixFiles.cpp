/*
 * These helpers give tests direct access to POSIX calls, and the ones that change process state
 * undo it when their object goes. The file-size limit and the mounts keep what they need for that
 * in members: the old soft limit, and a list of mount points in the order they were made. Failures
 * are reported in different ways: by an exception, a false or empty result, or a recorded test
 * failure.
 */
#include "support/PosixFiles.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace testing_support {

unsigned FileMode(const std::string& path)
{
    struct stat info
    {};
    if (::stat(path.c_str(), &info) != 0)
        throw std::runtime_error("cannot stat " + path);
    // The mask drops the file type and keeps the set-ID and sticky bits with the rest: a regular
    // file's 0100644 gives 0644.
    return info.st_mode & 07777;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
{
    struct rlimit limit
    {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file-size limit");
    m_savedLimit = limit.rlim_cur;
    // Only the soft limit moves. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file-size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit
    {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_savedLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

PrivateMounts::PrivateMounts()
{
    // Each test runs in a process of its own; its mounts stay in it.
    m_possible = ::unshare(CLONE_NEWNS) == 0 &&
                 ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

PrivateMounts::~PrivateMounts()
{
    // Last made, first undone, since a later mount may lie on or inside an earlier one. Detaching
    // works even while something still holds a file open there.
    for (auto it = m_mounted.rbegin(); it != m_mounted.rend(); ++it)
        ::umount2(it->c_str(), MNT_DETACH);
}

bool PrivateMounts::SmallFileSystem(const std::string& path, unsigned long bytes)
{
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    // Where the private namespace was not set up, the first condition stops here, so no mount
    // reaches the system's own tree.
    if (!m_possible || ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return false;
    m_mounted.push_back(path);
    return true;
}

bool PrivateMounts::Bind(const std::string& from, const std::string& onto)
{
    if (!m_possible || ::mount(from.c_str(), onto.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return false;
    m_mounted.push_back(onto);
    return true;
}

std::string CommandOutput(const std::string& command)
{
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    const int status = ::pclose(pipe);
    // Output of a command that exits with another status or dies by a signal is dropped, even if
    // some was read. An empty result can therefore also mean a command that succeeded and printed
    // nothing.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? output : std::string();
}

BoundSocket::BoundSocket(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot bind a socket at " << path;
}

BoundSocket::~BoundSocket()
{
    ::close(m_fd);
}

bool MakeBlockDevice(const std::string& path)
{
    return ::mknod(path.c_str(), S_IFBLK | 0666, makedev(7, 0)) == 0;
}

} // namespace testing_support
