// The locator rules that both extraction rows share, on plain bytes.
//
// A line is a run of bytes, one byte per character and per column; nothing is
// decoded. These functions never allocate, so the scans can try every
// position of a large file cheaply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan {

// Field (2 letters A-R), square (2 digits), subsquare (2 letters A-X).
// A four-character candidate counts as if "LL" were appended to it, so it
// passes exactly when it is a field and a square. Every other length fails.
bool IsLocatorText(std::string_view candidate) noexcept;

// The locator a typed text names, in upper case and without the blanks round
// it ("jo62qm " is JO62QM); empty where it names none.
std::string LocatorIn(std::string_view text);

// The substring at 0-based `start` with at most `length` characters: empty
// when `start` lies at or beyond the end, shortened where it runs past it.
// A negative start or length cuts nothing.
std::string_view CutCandidate(std::string_view line, std::int32_t start,
                              std::int32_t length) noexcept;

// The two lines shown under the first line of every block of ten in the
// Fixed row: units digits of the 0-based column, then the tens digits.
// Each is 101 characters long, columns 0 to 100, without a line break.
extern const std::string_view kUnitsRuler;
extern const std::string_view kTensRuler;

} // namespace quorlan
