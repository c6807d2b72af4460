/*
 * Tests get their files and their view of the log from here. Paths are held as UTF-8 strings and
 * turned into filesystem paths at each call, and contents pass in binary, so no line end is
 * changed. The scratch folder and the log capture are tied to an object's lifetime: one deletes
 * its folder, the other puts the earlier log target back.
 */
#include "support/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testing_support {

ScratchDir::ScratchDir()
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
        const fs::path path =
            fs::temp_directory_path() / ("quorlan-test-" + std::to_string(random() % 1000000000));
        // A false result means the folder was there already, perhaps from a test running at the
        // same time, so another name is drawn. Taking it over would share it and delete it twice.
        if (fs::create_directory(path))
            m_path = path.u8string();
    }
    if (m_path.empty())
        throw std::runtime_error("cannot make a scratch folder");
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    const fs::path path = fs::u8path(m_path);
    // A test may have taken the owner's rights to the folder away, and without them its entries
    // could not be removed. Errors go to a code because a destructor must not throw.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path, ignored);
}

std::vector<std::string> ScratchDir::Entries() const
{
    return FolderEntries(m_path);
}

std::vector<std::string> FolderEntries(const std::string& path)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::u8path(path)))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(fs::u8path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::string AsUtf16(std::string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Each byte becomes one unit with a zero high byte: 'A' is 41 00 with the low byte first and
    // 00 41 the other way.
    for (const char c : text)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(fs::u8path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string DataFile(const std::string& name)
{
    return std::string(QUORLAN_TEST_DATA_DIR) + "/" + name;
}

LogCapture::LogCapture() : m_previous(wxLog::SetActiveTarget(this)) {}

LogCapture::~LogCapture()
{
    wxLog::SetActiveTarget(m_previous);
}

wxString LogCapture::All() const
{
    wxString all;
    // Lines come grouped by level, errors first, not in the order they were logged.
    for (const auto* list : {&m_errors, &m_warnings, &m_messages})
        for (const wxString& line : *list)
            all << line << "\n";
    return all;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // Lower numbers are graver, so this takes fatal errors too. Levels below a message, such as
    // debug and verbose output, match no branch and are dropped.
    if (level <= wxLOG_Error)
        m_errors.push_back(msg);
    else if (level == wxLOG_Warning)
        m_warnings.push_back(msg);
    else if (level == wxLOG_Message)
        m_messages.push_back(msg);
}

} // namespace testing_support
