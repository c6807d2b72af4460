// Reading a whole input file as it is, byte for byte.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <wx/string.h>

namespace quorlan {

// The largest input there is any point in reading: the text areas hold at
// most 2^31 - 1 characters, and even a file of nothing but CR LF makes one
// character of every two bytes.
inline constexpr std::uint64_t kMaxInputBytes = std::uint64_t{1} << 32;

// Reads the file at `path` into `bytes`. Only a file is read: a folder, a
// named pipe, a device or a socket is refused without waiting or reading,
// and so is a file larger than `maxBytes`, before anything of it is read.
// On failure the reason is logged, `bytes` is empty and the result false.
// `onProgress`, if given, hears how many bytes of how many are read, now and
// then.
using ReadProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;
bool ReadFileBytes(const wxString& path, std::string& bytes,
                   std::uint64_t maxBytes = kMaxInputBytes, const ReadProgress& onProgress = {});

} // namespace quorlan
