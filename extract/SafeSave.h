// Replacing a file's content without ever leaving it half-written.
#pragma once

#include <string_view>

#include <wx/string.h>

namespace quorlan {

// Writes `bytes` to a new file beside `path`, flushes it to the disk and only
// then renames it over `path`. On any failure `path` is left exactly as it
// was, the new file is removed, the reason is logged and the result is false.
// A new file gets 0666 less the process's mask; an existing one keeps its
// permissions.
bool SaveFileSafely(const wxString& path, std::string_view bytes);

} // namespace quorlan
