// Counts as every text of the program writes them: "2,822 locators", the
// thousands separated by commas whatever the system's locale, as all the
// program's words are English.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorlan {

// 2822 as "2,822".
std::string GroupedCount(std::uint64_t count);

// The count with the word for one or for many: "1 line", "2,038 lines",
// "0 lines".
std::string CountOf(std::uint64_t count, std::string_view one, std::string_view many);

// Words as a sentence names them: "A", "A and B", "A, B and C".
std::string WordsListed(const std::vector<std::string>& words);

// A small count as a word, as a sentence says how many things it is of
// ("in two logs"): "one" to "nine"; from 10 on, as GroupedCount.
std::string NumberWord(std::uint64_t count);

} // namespace quorlan
