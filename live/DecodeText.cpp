#include "live/DecodeText.h"

#include <algorithm>
#include <vector>

#include "text/Ascii.h"

namespace quorlan {
namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool InRange(char c, char first, char last)
{
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return upper >= first && upper <= last;
}

// Whether `word` is a locator of four or six characters that a message can
// carry as its sender's grid: RR73 is the end of a contact, never a square.
bool IsGrid(std::string_view word)
{
    if (word.size() != 4 && word.size() != 6)
        return false;
    if (!InRange(word[0], 'A', 'R') || !InRange(word[1], 'A', 'R') || !IsDigit(word[2]) ||
        !IsDigit(word[3]))
        return false;
    if (word.size() == 6 && (!InRange(word[4], 'A', 'X') || !InRange(word[5], 'A', 'X')))
        return false;
    return UpperCased(word) != "RR73";
}

// A call as the text gives it: in angle brackets where the decoder knew it
// by its hash ("<...>" where it did not, which names no call).
std::string CallIn(std::string_view word)
{
    if (word.size() >= 2 && word.front() == '<' && word.back() == '>')
        word = word.substr(1, word.size() - 2);
    return LooksLikeCall(word) ? UpperCased(word) : std::string();
}

// What follows "CQ" before the call: a direction (DX, NA, EU), a contest's
// name (TEST, WW) or a number: one to four letters, or three digits.
bool IsCqModifier(std::string_view word)
{
    if (word.empty() || word.size() > 4)
        return false;
    bool letters = true;
    bool digits = true;
    for (const char c : word) {
        letters = letters && IsLetter(c);
        digits = digits && IsDigit(c);
    }
    return letters || (digits && word.size() == 3);
}

std::vector<std::string_view> WordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size() && words.size() < 16) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

} // namespace

bool LooksLikeCall(std::string_view word)
{
    if (word.size() < 3 || word.size() > 13 || word.front() == '/' || word.back() == '/')
        return false;
    bool letter = false;
    bool digit = false;
    for (const char c : word) {
        if (IsLetter(c))
            letter = true;
        else if (IsDigit(c))
            digit = true;
        else if (c != '/')
            return false;
    }
    return letter && digit;
}

HeardText HeardInText(std::string_view text)
{
    const std::vector<std::string_view> words = WordsOf(text);
    HeardText heard;
    heard.cq = !words.empty() && UpperCased(words[0]) == "CQ";
    if (words.size() < 2)
        return heard;
    std::size_t callAt = 1;
    if (heard.cq) {
        // "CQ DX K1ABC FN42" and "CQ K1ABC FN42", but "CQ K1ABC" too.
        if (words.size() >= 3 && IsCqModifier(words[1]) && !IsGrid(words[2]))
            callAt = 2;
    }
    if (callAt >= words.size())
        return heard;
    heard.call = CallIn(words[callAt]);
    if (heard.call.empty())
        return heard;
    // The sender's grid is the last word, after its call: never the call's
    // own place, and never a report.
    if (words.size() > callAt + 1 && IsGrid(words.back())) {
        heard.grid = UpperCased(words.back());
        // A subsquare's letters are written small, as locators are.
        for (std::size_t i = 4; i < heard.grid.size(); ++i)
            heard.grid[i] = static_cast<char>(heard.grid[i] - 'A' + 'a');
    }
    return heard;
}

} // namespace quorlan
