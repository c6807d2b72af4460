// What the tests expect that differs between the platforms, each with one
// implementation per platform (PlatformPosix.cpp, PlatformWindows.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace testing_support {

// How the long build information ends.
extern const char* const kLongBuildSuffix;

// Paths that name something in `dir` or elsewhere that cannot be read as an
// input file, besides a missing file and a folder, which every platform has:
// each fails for an administrator or root too.
std::vector<std::string> UnreadablePaths(const ScratchDir& dir);

} // namespace testing_support
