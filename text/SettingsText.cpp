/*
 * Turns the text of a settings file into an ordered list of whole keys and values, and back. Parse
 * checks size and encoding, then walks the lines, joins the current group to the key and hands the
 * unescaped value to Write, so a parsed setting follows the same placement rule as one set later.
 * Text splits the whole keys again through GroupOf and escapes the values. Whole keys start with a
 * slash, which both GroupOf and Text rely on.
 */
#include "text/SettingsText.h"

#include <algorithm>

#include "text/Ascii.h"

namespace quorlan {
namespace {

// Whether `text` is UTF-8 throughout: a file of random bytes is not.
bool IsUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray 0x80.
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                   : (lead & 0xF8) == 0xF0 ? 4
                                                           : 0;
        // 0xC0 and 0xC1 would spell an ASCII character in two bytes, which UTF-8 forbids. The
        // length test keeps the loop below from reading past the end.
        if (length == 0 || (length == 2 && lead < 0xC2) || at + length > text.size())
            return false;
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

// A value as written in the file: quoted where it must be, its special
// characters escaped.
std::string Escaped(std::string_view value)
{
    // Parse trims the text after the equals sign, so a leading blank survives only inside quotes;
    // a leading quote is wrapped so that it isn't taken for the enclosing one.
    const bool quoted = !value.empty() && (value[0] == ' ' || value[0] == '\t' || value[0] == '"');
    std::string text = quoted ? "\"" : "";
    for (const char c : value) {
        switch (c) {
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\\':
            text += "\\\\";
            break;
        case '"':
            // Inside quotes a quote is escaped, elsewhere it stands as it is: a"b stays a"b.
            text += quoted ? "\\\"" : "\"";
            break;
        default:
            text += c;
        }
    }
    return quoted ? text + "\"" : text;
}

// A value as it is meant: its quotes taken off, its escapes undone.
std::string Unescaped(std::string_view text)
{
    // At least two characters are needed, or a lone quote would count as both the opening and the
    // closing one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    if (quoted)
        text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A backslash at the very end has nothing to escape and is kept.
        if (text[at] != '\\' || at + 1 == text.size()) {
            value += text[at];
            continue;
        }
        const char next = text[++at];
        value += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : next;
    }
    return value;
}

// The group of a whole key, "/Map" of "/Map/Home"; empty for the top.
std::string_view GroupOf(std::string_view key)
{
    const std::size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
}

} // namespace

std::optional<SettingsText> SettingsText::Parse(std::string_view text)
{
    // The size is tested first, so an oversized text is refused without being scanned.
    if (text.size() > kMostBytes || !IsUtf8(text))
        return std::nullopt;
    SettingsText settings;
    std::string group;
    for (std::string_view whole : SplitAt(text, '\n')) {
        if (!whole.empty() && whole.back() == '\r')
            whole.remove_suffix(1);
        const std::string_view line = Trimmed(whole);
        if (line.empty() || line[0] == '#' || line[0] == ';')
            continue;
        if (line[0] == '[') {
            if (line.back() != ']' || line.size() < 3)
                return std::nullopt;
            group = "/" + std::string(Trimmed(line.substr(1, line.size() - 2)));
            continue;
        }
        // The first equals sign divides the line, so a value may hold more of them.
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
        if (key.empty() || key.find_first_of("[]") != std::string_view::npos)
            return std::nullopt;
        // A key that comes twice keeps its first place and takes the later value. Trimming comes
        // before unescaping, so blanks within quotes are kept.
        settings.Write(group + "/" + std::string(key), Unescaped(Trimmed(line.substr(equals + 1))));
    }
    return settings;
}

std::string SettingsText::Read(std::string_view key) const
{
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [key](const auto& value) { return value.first == key; });
    return found == m_values.end() ? std::string() : found->second;
}

void SettingsText::Write(std::string_view key, std::string_view value)
{
    const auto found = std::find_if(m_values.begin(), m_values.end(),
                                    [key](const auto& kept) { return kept.first == key; });
    if (found != m_values.end()) {
        found->second = value;
        return;
    }
    // After the last of its group, so that the group stays together.
    const std::string_view group = GroupOf(key);
    // Searching backwards finds the group's last setting, and base() of that reverse iterator
    // points just after it. With /Map/Home and /Folders/Adif kept, /Map/Zoom goes between them; a
    // new group goes to the end.
    const auto last = std::find_if(m_values.rbegin(), m_values.rend(), [group](const auto& kept) {
        return GroupOf(kept.first) == group;
    });
    m_values.emplace(last == m_values.rend() ? m_values.end() : last.base(), std::string(key),
                     std::string(value));
}

std::string SettingsText::Text() const
{
    std::string text;
    // These views point into the keys of m_values, which must not change while they are in use.
    std::vector<std::string_view> groups;
    for (const auto& value : m_values) {
        const std::string_view group = GroupOf(value.first);
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    // The settings outside any group come first, as no group can hold
    // them once one has begun.
    std::stable_partition(groups.begin(), groups.end(),
                          [](std::string_view group) { return group.empty(); });
    for (const std::string_view group : groups) {
        if (!group.empty())
            text += "[" + std::string(group.substr(1)) + "]\n";
        for (const auto& value : m_values) {
            if (GroupOf(value.first) == group) {
                // Skips the group and its slash: for /Map/Home the group has 4 characters, so the
                // name starts at 5.
                text += value.first.substr(group.size() + 1) + "=" + Escaped(value.second) + "\n";
            }
        }
    }
    return text;
}

} // namespace quorlan
