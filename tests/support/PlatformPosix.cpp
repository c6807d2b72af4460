#include "support/Platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

const char* const kLongBuildSuffix = "-Linux-Unicode build";

std::vector<std::string> UnreadablePaths(const ScratchDir& dir)
{
    const std::string pipe = dir.File("pipe");
    if (::mkfifo(pipe.c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe");
    // A file that opens but cannot be read, a pipe nobody writes to, and a
    // device that never ends.
    return {"/proc/self/mem", pipe, "/dev/zero"};
}

std::vector<std::string> UnwritableTargets(const ScratchDir&)
{
    // A folder where nobody can make a file.
    return {"/proc/quorlan-result.txt"};
}

void MakeNonFileNamed(const ScratchDir& dir, const std::string& name)
{
    if (::mkfifo(dir.File(name).c_str(), 0600) != 0)
        throw std::runtime_error("cannot make a named pipe");
}

} // namespace testing_support
