#include "support/Platform.h"

#include <unistd.h>

#include <stdexcept>

namespace testing_support {

const char* const kLongBuildSuffix = "-Linux-Unicode build";

std::vector<std::string> UnreadablePaths(const ScratchDir& dir)
{
    const std::string dangling = dir.File("dangling");
    if (::symlink("nowhere", dangling.c_str()) != 0)
        throw std::runtime_error("cannot make a link");
    // A link to nothing, and a file that opens but cannot be read.
    return {dangling, "/proc/self/mem"};
}

} // namespace testing_support
