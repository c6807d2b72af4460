// The settings the program keeps between runs, as the text of their file:
// groups in brackets and a key=value line for each setting,
//
//     [Folders]
//     Adif=/home/op/logs
//     [Map]
//     Home=JO62QM
//
// with a value that starts with a blank or a quote put in quotes, and a
// backslash before a line break (\n), a carriage return (\r), a tab (\t), a
// backslash (\\) and a quote in quotes (\"), as the files of earlier
// versions were written. Plain text handling: no file is read or written
// here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorlan {

class SettingsText
{
public:
    // The most a settings file may hold: the program keeps a few dozen
    // short settings. A larger file is none of its own (55 MB once held
    // the start for 21 s).
    static constexpr std::size_t kMostBytes = 64 * 1024;

    // The settings of a file's text; none where it is larger than
    // kMostBytes, is no UTF-8 or holds a line that is none of a group, a
    // setting, a blank line or a comment (# or ;).
    static std::optional<SettingsText> Parse(std::string_view text);

    // The value kept under `key` ("/Map/Home"); empty for none.
    std::string Read(std::string_view key) const;
    // Keeps `value` under `key`, where it was or at the end of its group.
    void Write(std::string_view key, std::string_view value);

    // The file's text: each group, in the order it first came, with its
    // settings in the order they came.
    std::string Text() const;

private:
    // Each setting under its whole key, "/Group/Key" ("/Key" for none).
    std::vector<std::pair<std::string, std::string>> m_values;
};

} // namespace quorlan
