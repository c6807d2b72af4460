#include "support/Platform.h"

#include <windows.h>

#include <wx/string.h>

namespace testing_support {

const char* const kLongBuildSuffix = "-Windows-Unicode build";

std::vector<std::string> UnreadablePaths(const ScratchDir&)
{
    // The null device: it opens, but it is no file.
    return {"NUL"};
}

std::vector<std::string> UnwritableTargets(const ScratchDir& dir)
{
    const std::string path = dir.File("read-only.txt");
    WriteBytes(path, "kept");
    ::SetFileAttributesW(wxString::FromUTF8(path).wc_str(), FILE_ATTRIBUTE_READONLY);
    return {path};
}

void MakeNonFileNamed(const ScratchDir&, const std::string&)
{
    // Every folder has the devices already.
}

} // namespace testing_support
