// Loaded into a program (LD_PRELOAD) to make one kind of file-system call
// fail as a failing disk or a busy system makes it fail, so that the tests
// reach the paths that decide what a user keeps. QUORLAN_FAULT says which:
//
//   read-midway   a file whose name holds "midway" gives its first 4096
//                 bytes, then every further read fails (EIO)
//   swap-on-open  opening a file whose name ends in "swapped.txt" first puts
//                 "swapped.txt.other" in its place: the file is replaced
//                 between the look at it and the open
//   write-new     writing to a new file beside the target (".quorlan-")
//                 fails as on a full disk (ENOSPC)
//   rename        putting a file in another's place fails (EIO)
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Fault(const char* which)
{
    const char* fault = std::getenv("QUORLAN_FAULT");
    return fault && std::strcmp(fault, which) == 0;
}

std::string PathOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool EndsWith(const std::string& text, const char* end)
{
    const std::size_t size = std::strlen(end);
    return text.size() >= size && text.compare(text.size() - size, size, end) == 0;
}

template <typename Function> Function Real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void SwapBeforeOpening(const char* path)
{
    if (Fault("swap-on-open") && EndsWith(path, "swapped.txt")) {
        const std::string other = std::string(path) + ".other";
        Real<int (*)(const char*, const char*)>("rename")(other.c_str(), path);
    }
}

int OpenWith(const char* name, const char* path, int flags, va_list rest)
{
    SwapBeforeOpening(path);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(rest, int)) : 0;
    return Real<int (*)(const char*, int, ...)>(name)(path, flags, mode);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = OpenWith("open", path, flags, rest);
    va_end(rest);
    return fd;
}

int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int fd = OpenWith("open64", path, flags, rest);
    va_end(rest);
    return fd;
}

ssize_t read(int fd, void* buffer, size_t size)
{
    const auto realRead = Real<ssize_t (*)(int, void*, size_t)>("read");
    if (Fault("read-midway") && PathOf(fd).find("midway") != std::string::npos) {
        if (::lseek(fd, 0, SEEK_CUR) != 0) {
            errno = EIO;
            return -1;
        }
        return realRead(fd, buffer, size < 4096 ? size : 4096);
    }
    return realRead(fd, buffer, size);
}

ssize_t write(int fd, const void* buffer, size_t size)
{
    if (Fault("write-new") && PathOf(fd).find("/.quorlan-") != std::string::npos) {
        errno = ENOSPC;
        return -1;
    }
    return Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, size);
}

int rename(const char* from, const char* to)
{
    if (Fault("rename")) {
        errno = EIO;
        return -1;
    }
    return Real<int (*)(const char*, const char*)>("rename")(from, to);
}

} // extern "C"
