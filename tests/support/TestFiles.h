// Small helpers for tests that work with real files: a scratch folder, whole
// file reads and writes, and a capture of what the program logs.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <wx/log.h>
#include <wx/string.h>

// Failed comparisons show texts as texts.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with all its
// content when the object goes.
class ScratchDir
{
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& Path() const { return m_path; }
    // Joined with the system's own separator, as a file dialog gives paths back.
    std::string File(const std::string& name) const
    {
        return m_path + static_cast<char>(std::filesystem::path::preferred_separator) + name;
    }
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

private:
    std::string m_path;
};

void WriteBytes(const std::string& path, const std::string& bytes);
// One-byte text as UTF-16 with its byte-order mark, as Windows' "Unicode"
// writes it (low byte first) or the other way round.
std::string AsUtf16(std::string_view text, bool bigEndian = false);
std::string ReadBytes(const std::string& path);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::string& path);

// The folder the test program's data files were copied to.
std::string DataFile(const std::string& name);

// Everything logged while it exists, instead of the usual log target.
class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<wxString>& Errors() const { return m_errors; }
    const std::vector<wxString>& Warnings() const { return m_warnings; }
    // Messages that inform, neither error nor warning.
    const std::vector<wxString>& Messages() const { return m_messages; }
    wxString All() const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    std::vector<wxString> m_errors;
    std::vector<wxString> m_warnings;
    std::vector<wxString> m_messages;
};

} // namespace testing_support
