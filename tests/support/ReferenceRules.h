// A second, deliberately plain implementation of the extraction rules, for
// checking the program's own against it (the fuzzer and the tests of hostile
// input). It shares no code with the program and is written for clarity,
// not speed: every candidate is a copied string.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

std::vector<std::string> Lines(const std::string& bytes);
std::string Upper(const std::string& line);
std::int32_t Number(const std::string& text);
std::string Cut(const std::string& line, std::int64_t start, std::int64_t length);
bool IsLocator(std::string candidate);
std::vector<std::string> FreeHits(const std::string& line, std::int32_t length);
std::vector<std::string> FixedHits(const std::string& line, std::int32_t start,
                                   std::int32_t length);

// The Result area's text after a run of each row over the whole file.
std::string FreeResult(const std::string& bytes, std::int32_t length);
std::string FixedResult(const std::string& bytes, std::int32_t start, std::int32_t length);

// The text of a UTF-16 file (after its byte-order mark) as one byte a
// character, '?' for any beyond U+00FF (a pair of surrogates is one), and
// how many were so replaced.
std::string FromUtf16(const std::string& units, bool bigEndian, std::size_t& replaced);

// How many characters and lines the Source area shows for a file: lines
// beyond 10,000 characters shortened, with their mark counted at its most
// (`markChars`), and the Fixed row's rulers where `rulers`.
struct Shown
{
    std::uint64_t chars = 0;
    std::uint64_t lines = 0;
};
Shown ShownInSource(const std::string& bytes, bool rulers, std::size_t markChars);

} // namespace reference
