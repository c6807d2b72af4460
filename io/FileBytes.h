// Reading a whole input file as it is, byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <wx/string.h>

namespace quorlan {

// The largest input there is any point in reading: the text areas hold at
// most 2^31 - 1 characters, and even a file of nothing but CR LF makes one
// character of every two bytes.
inline constexpr std::uint64_t kMaxInputBytes = std::uint64_t{1} << 32;

// Hears, now and then, what is read so far and the size the file had when it
// was opened (0 where it told none). Returning false stops the reading, as a
// failure whose reason the listener has logged.
using ReadProgress = std::function<bool(std::string_view read, std::uint64_t size)>;

// Reads the file at `path` into `bytes`. Only a file is read: a folder, a
// named pipe, a device or a socket is refused without being opened, and a
// file larger than `maxBytes` before anything of it is read, or as soon as
// reading passes `maxBytes` where the size was not known. Memory is never
// taken for more than `maxBytes` and one piece of reading.
// On failure the reason is logged, `bytes` is empty and the result false. A
// file that changes size while it is read is read as far as it goes, with a
// warning naming it.
bool ReadFileBytes(const wxString& path, std::string& bytes,
                   std::uint64_t maxBytes = kMaxInputBytes, const ReadProgress& onProgress = {});

} // namespace quorlan
