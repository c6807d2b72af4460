/*
 * Builds English phrases from counts and word lists; CountOf and NumberWord take their digits from
 * GroupedCount.
 */
#include "text/Counts.h"

#include <iterator>

namespace quorlan {

std::string GroupedCount(std::uint64_t count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 2822 at i = 1
        // has three left, giving 2,822. Without i > 0, 822 would start with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string CountOf(std::uint64_t count, std::string_view one, std::string_view many)
{
    std::string text = GroupedCount(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}

std::string WordsListed(const std::vector<std::string>& words)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += i == 0 ? "" : i + 1 == words.size() ? " and " : ", ";
        text += words[i];
    }
    return text;
}

std::string NumberWord(std::uint64_t count)
{
    static const char* const kWords[] = {"no",   "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "nine"};
    // The count is the index, so 0 gives "no".
    return count < std::size(kWords) ? std::string(kWords[count]) : GroupedCount(count);
}

} // namespace quorlan
