#include "support/PosixFiles.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <stdexcept>

namespace testing_support {

unsigned FileMode(const std::string& path)
{
    struct stat info
    {};
    if (::stat(path.c_str(), &info) != 0)
        throw std::runtime_error("cannot stat " + path);
    return info.st_mode & 07777;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : m_savedHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    struct rlimit limit
    {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot read the file-size limit");
    m_savedLimit = limit.rlim_cur;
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
    std::signal(SIGXFSZ, m_savedHandler);
}

} // namespace testing_support
