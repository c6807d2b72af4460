// What the tests expect that differs between the platforms, each with one
// implementation per platform (PlatformPosix.cpp, PlatformWindows.cpp).
#pragma once

#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace testing_support {

// How the long build information ends.
extern const char* const kLongBuildSuffix;

// Paths that can be chosen in an input picker's dialog but not read as an
// input file, made in `dir` where needed: each fails for an administrator or
// root too, and none may hold the window.
std::vector<std::string> UnreadablePaths(const ScratchDir& dir);

// Targets that can be chosen in the Save picker's dialog but not written,
// made in `dir` where needed; each fails for an administrator or root too.
std::vector<std::string> UnwritableTargets(const ScratchDir& dir);

// Makes `name` in `dir` name something that exists but is no file to read
// (on Windows nothing needs making: every folder has the devices CON, NUL
// and the like; on POSIX a named pipe).
void MakeNonFileNamed(const ScratchDir& dir, const std::string& name);

} // namespace testing_support
