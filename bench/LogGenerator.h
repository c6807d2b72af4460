// Deterministic test logs of any size for the benchmarks.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

// An ADIF log of about `bytes` bytes: header, then one record per line with
// call, date, time, band, mode, a comment and a GRIDSQUARE of 4 or 6
// characters (some in lower case), as logging programs write them.
// `lineBreaks` false writes every record on one line, as some exports do.
std::string MakeAdifLog(std::size_t bytes, bool lineBreaks = true, std::uint32_t seed = 1);

// The same log as a logging program exports it: each record also carries
// the operator's own locator (MY_GRIDSQUARE) and whether the contact is
// confirmed (LOTW_QSL_RCVD), on 11 bands. `header` false starts it at its
// first record, as some loggers write it.
std::string MakeContactLog(std::size_t bytes, std::uint32_t seed = 1, bool header = true);

// `bytes` bytes of noise.
std::string MakeRandomBytes(std::size_t bytes, std::uint32_t seed = 1);

// Short lines with no locator in them, about `bytes` bytes.
std::string MakeShortLinesWithoutHits(std::size_t bytes);

// AA00 over and over on one line, about `bytes` bytes: every fourth byte
// starts a locator of length 4, a list of a fourth as many lines.
std::string MakeLocatorsOnOneLine(std::size_t bytes);

// Logs that once held the reader far longer than their size: about
// `bytes` bytes of ADIF records, each with an own locator and a mode of its
// own (`ownEach`, `modeEach`) or all with the same ones.
std::string MakeRoverLog(std::size_t bytes, bool ownEach, bool modeEach);
// A Cabrillo VHF contest log of about `bytes` bytes of QSO: lines; where
// `longLine` is given, its second QSO: line runs on for that many bytes.
std::string MakeCabrilloLog(std::size_t bytes, std::size_t longLine = 0);
// An ADIF log whose first record names a field 999,999,999,999 bytes long,
// then about `bytes` bytes of records: the length runs past the file's end.
std::string MakeLongLengthLog(std::size_t bytes);

} // namespace bench
