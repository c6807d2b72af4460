#include "support/Platform.h"

namespace testing_support {

const char* const kLongBuildSuffix = "-Windows-Unicode build";

std::vector<std::string> UnreadablePaths(const ScratchDir&)
{
    // The null device: it opens, but it is no file.
    return {"NUL"};
}

} // namespace testing_support
