// Reading a whole input file as it is, byte for byte.
#pragma once

#include <string>

#include <wx/string.h>

namespace quorlan {

// Reads the file at `path` into `bytes`. On failure (missing, unreadable, a
// folder, an empty path) the toolkit's file layer has already reported the
// reason through the log; `bytes` is then empty and the result false.
bool ReadFileBytes(const wxString& path, std::string& bytes);

} // namespace quorlan
