// The file system on Windows. Paths go to the system as wide characters, so
// that every name the file system allows works, whatever the code page, and
// in the long form (\\?\) once they are too long for the system's usual
// limit of 260 characters.
#include "io/FileSystem.h"

#include <windows.h>

#include <random>
#include <string>

#include <wx/log.h>
#include <wx/translation.h>

namespace quorlan::fsys {
namespace {

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

Failure FailureFrom(DWORD error)
{
    Failure failure;
    failure.reason = wxSysErrorMsgStr(error);
    failure.missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    failure.forbidden = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
    failure.replaceRefused = error == ERROR_ACCESS_DENIED || error == ERROR_NOT_SAME_DEVICE;
    return failure;
}

bool Fail(Failure& failure)
{
    failure = FailureFrom(::GetLastError());
    return false;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// From this length on, a path is handed over in its long form: a folder's
// path must leave room for a file name of 8.3 characters within 260.
constexpr std::size_t kLongPathFrom = MAX_PATH - 12;

bool StartsWith(const wxString& text, const wchar_t* prefix)
{
    return text.StartsWith(prefix);
}

// The path as the system takes it: the long form \\?\C:\... or
// \\?\UNC\server\share\... for a long one, which the system uses exactly as
// given, so it is made absolute and its separators backslashes first.
std::wstring Native(const wxString& path)
{
    std::wstring wide = path.ToStdWstring();
    if (wide.size() < kLongPathFrom || StartsWith(path, L"\\\\?\\") || StartsWith(path, L"\\\\.\\"))
        return wide;
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return wide;
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return wide;
    full.resize(length);
    if (full.compare(0, 2, L"\\\\") == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// The names Windows keeps for devices in every folder: "nul.txt" or
// "C:\logs\con.adi" is the device, not a file, whatever follows the dot.
bool IsReservedDeviceName(const wxString& path)
{
    wxString name = path.AfterLast('\\').AfterLast('/');
    if (name.length() >= 2 && name[1] == ':')
        name = name.Mid(2);
    name = name.BeforeFirst('.').BeforeFirst(':');
    name.Trim();
    name.MakeUpper();
    static const wxString kNames[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
    for (const wxString& reserved : kNames) {
        if (name == reserved)
            return true;
    }
    // COM0 to COM9 and LPT0 to LPT9, with the superscript digits too.
    if (name.length() == 4 && (name.StartsWith("COM") || name.StartsWith("LPT"))) {
        const wxUniChar digit = name[3];
        return (digit >= '0' && digit <= '9') || digit == wxUniChar(0xB9) ||
               digit == wxUniChar(0xB2) || digit == wxUniChar(0xB3);
    }
    return false;
}

// What a path names by its form alone: the device namespace, or a device's
// reserved name. Missing where its form says nothing.
Kind KindByName(const wxString& path)
{
    if (StartsWith(path, L"\\\\.\\") || StartsWith(path, L"\\\\?\\GLOBALROOT")) {
        const wxString device = path.Mid(4).Upper();
        if (device.StartsWith("PIPE\\"))
            return Kind::Pipe;
        if (device.StartsWith("PHYSICALDRIVE") || device.StartsWith("HARDDISK") ||
            (device.length() == 2 && device[1] == ':'))
            return Kind::BlockDevice;
        return Kind::CharDevice;
    }
    return IsReservedDeviceName(path) ? Kind::ReservedName : Kind::Missing;
}

Kind KindOfHandle(HANDLE handle)
{
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return Kind::Regular;
    case FILE_TYPE_PIPE:
        return Kind::Pipe;
    case FILE_TYPE_CHAR:
        return Kind::CharDevice;
    default:
        return Kind::Other;
    }
}

} // namespace

bool StatusOf(const wxString& path, Status& status, Failure& failure)
{
    status = Status{};
    const Kind byName = KindByName(path);
    if (byName != Kind::Missing) {
        status.kind = byName;
        return true;
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(Native(path).c_str(), GetFileExInfoStandard, &data))
        return Fail(failure);
    // Which file it is shows only once it is open; the status has none.
    status.kind = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::Regular;
    return true;
}

File::~File()
{
    if (IsOpen())
        ::CloseHandle(Handle(m_handle));
}

bool File::IsOpen() const
{
    return m_handle != -1;
}

bool File::IsSameFileAs(const Status& status) const
{
    return status.kind == m_kind &&
           (status.id == 0 || (status.device == m_device && status.id == m_id));
}

bool File::OpenForReading(const wxString& path, Failure& failure)
{
    return Open(path, GENERIC_READ, failure);
}

bool File::OpenExistingForWriting(const wxString& path, Failure& failure)
{
    // A read-only file is refused with the reason a plain open for writing
    // gives. The open itself gives it too, but not under Wine run by root,
    // which lets the administrator of the Linux side write anything.
    const DWORD attributes = ::GetFileAttributesW(Native(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        failure = FailureFrom(ERROR_ACCESS_DENIED);
        return false;
    }
    return Open(path, GENERIC_WRITE, failure);
}

bool File::Open(const wxString& path, unsigned long access, Failure& failure)
{
    // A folder cannot be opened as a file; say what it is instead of the
    // system's "access denied".
    if (KindOf(path) == Kind::Folder) {
        m_kind = Kind::Folder;
        m_path = path;
        return true;
    }
    // Links and other reparse points are followed, as by any program
    // opening the file.
    const DWORD flags = access == GENERIC_READ ? FILE_FLAG_SEQUENTIAL_SCAN : FILE_ATTRIBUTE_NORMAL;
    const HANDLE handle = ::CreateFileW(Native(path).c_str(), static_cast<DWORD>(access), kShareAll,
                                        nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Fail(failure);
    m_handle = reinterpret_cast<std::intptr_t>(handle);
    m_path = path;
    m_kind = KindOfHandle(handle);
    BY_HANDLE_FILE_INFORMATION info{};
    if (m_kind == Kind::Regular && ::GetFileInformationByHandle(handle, &info)) {
        m_links = info.nNumberOfLinks > 0 ? static_cast<unsigned>(info.nNumberOfLinks) : 1;
        m_mode = info.dwFileAttributes;
        m_size = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
        m_device = info.dwVolumeSerialNumber;
        m_id = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    }
    return true;
}

bool File::CreateTempIn(const wxString& folder, NewFile, Failure& failure)
{
    // Either way the new file takes its folder's inherited permissions; a
    // replacement then takes over the old file's own (Replace).
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const bool bare =
            folder.empty() || folder.Last() == ':' || folder.Last() == '\\' || folder.Last() == '/';
        const wxString path = wxString::Format("%s%s.quorlan-%06x.tmp", folder, bare ? "" : "\\",
                                               random() & 0xFFFFFFu);
        const HANDLE handle = ::CreateFileW(Native(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                            CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            m_handle = reinterpret_cast<std::intptr_t>(handle);
            m_path = path;
            m_kind = Kind::Regular;
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return Fail(failure);
    }
    return Fail(failure);
}

bool File::FinalPath(wxString& path, Failure& failure) const
{
    // Only a link or another reparse point leads elsewhere; folders on the
    // way that are links are followed by the system when the file is moved.
    const DWORD attributes = ::GetFileAttributesW(Native(m_path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        path = m_path;
        return true;
    }
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD size = ::GetFinalPathNameByHandleW(Handle(m_handle), nullptr, 0, flags);
    if (size == 0)
        return Fail(failure);
    std::wstring buffer(size, L'\0');
    const DWORD length = ::GetFinalPathNameByHandleW(Handle(m_handle), buffer.data(), size, flags);
    if (length == 0 || length >= size)
        return Fail(failure);
    path.assign(buffer.data(), length);
    return true;
}

bool File::Read(char* buffer, std::size_t size, std::size_t& got, Failure& failure)
{
    DWORD count = 0;
    const DWORD want = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
    if (!::ReadFile(Handle(m_handle), buffer, want, &count, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE) {
            got = 0; // the writer is gone: the end
            return true;
        }
        return Fail(failure);
    }
    got = count;
    return true;
}

bool File::SeekTo(std::uint64_t offset, Failure& failure)
{
    LARGE_INTEGER to{};
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(Handle(m_handle), to, nullptr, FILE_BEGIN))
        return Fail(failure);
    return true;
}

bool File::Reserve(std::uint64_t size, Failure& failure)
{
    // Room on the disk for the whole new content, the end of the file where
    // it is.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
    if (::SetFileInformationByHandle(Handle(m_handle), FileAllocationInfo, &allocation,
                                     sizeof allocation))
        return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
        error == ERROR_INVALID_FUNCTION || error == ERROR_CALL_NOT_IMPLEMENTED)
        return true; // the file system reserves nothing ahead
    failure = FailureFrom(error);
    return false;
}

bool File::WriteAll(std::string_view bytes, Failure& failure)
{
    while (!bytes.empty()) {
        const DWORD want =
            bytes.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(bytes.size());
        DWORD count = 0;
        if (!::WriteFile(Handle(m_handle), bytes.data(), want, &count, nullptr))
            return Fail(failure);
        bytes.remove_prefix(count);
    }
    return true;
}

bool File::TruncateTo(std::uint64_t size, Failure& failure)
{
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    return (::SetFilePointerEx(Handle(m_handle), end, nullptr, FILE_BEGIN) &&
            ::SetEndOfFile(Handle(m_handle))) ||
           Fail(failure);
}

bool File::Flush(Failure& failure)
{
    // Pipes and devices have nothing to put on a disk.
    return m_kind != Kind::Regular || ::FlushFileBuffers(Handle(m_handle)) || Fail(failure);
}

bool File::CarryIdentityFrom(const File& original, Failure& failure)
{
    // Hidden, system, archive and the like; read-only cannot be among them,
    // as the original was opened for writing. Its security, streams and
    // creation time go over in the replacement itself (Replace).
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(Handle(m_handle), FileBasicInfo, &info, sizeof info))
        return Fail(failure);
    info.FileAttributes = original.m_mode ? static_cast<DWORD>(original.m_mode)
                                          : static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
    return ::SetFileInformationByHandle(Handle(m_handle), FileBasicInfo, &info, sizeof info) ||
           Fail(failure);
}

bool File::Close(Failure& failure)
{
    if (!IsOpen())
        return true;
    const HANDLE handle = Handle(m_handle);
    m_handle = -1;
    return ::CloseHandle(handle) || Fail(failure);
}

bool Replace(const wxString& replacement, const wxString& target, Failure& failure)
{
    const std::wstring from = Native(replacement);
    const std::wstring to = Native(target);
    // The system's own replacement keeps what the old file carries besides
    // its content: its security (ACL), alternate data streams, creation
    // time, short name and attributes. Moving the new file over it would
    // leave the new file with its folder's inherited security instead.
    if (::GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) {
        if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                           nullptr))
            return true;
        const DWORD error = ::GetLastError();
        // The old file is gone already and the new one still has its own
        // name: only the move is left to do.
        const bool oldGone = error == ERROR_UNABLE_TO_MOVE_REPLACEMENT;
        // A file system that does not offer the replacement at all: the new
        // file is moved over the old one, keeping none of its security.
        const bool unsupported = error == ERROR_INVALID_PARAMETER || error == ERROR_NOT_SUPPORTED ||
                                 error == ERROR_INVALID_FUNCTION ||
                                 error == ERROR_CALL_NOT_IMPLEMENTED;
        if (!oldGone && !unsupported) {
            failure = FailureFrom(error);
            return false;
        }
        if (unsupported) {
            wxLogWarning(_("\"%s\" could not be replaced keeping its security and streams (%s); "
                           "it is replaced by the new file as it is."),
                         target, wxSysErrorMsgStr(error));
        }
    }
    // One step, and only once the new content is on the disk.
    return ::MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           Fail(failure);
}

bool FlushFolder(const wxString&, Failure&)
{
    return true; // the replacement was written through
}

bool RemoveFile(const wxString& path)
{
    return ::DeleteFileW(Native(path).c_str()) != 0;
}

wxString FolderOf(const wxString& path)
{
    const size_t separator = path.find_last_of("\\/");
    if (separator == wxString::npos) {
        // "C:name" lies in the current folder of drive C.
        return path.length() >= 2 && path[1] == ':' ? path.substr(0, 2) : wxString(".");
    }
    // Keep the separator of a root ("C:\", "\").
    if (separator == 0 || (separator == 2 && path[1] == ':'))
        return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

bool FollowLinks(const wxString& path, wxString& end, Failure&)
{
    // The system follows links itself when the new file is moved into
    // place; a dangling one is rare enough on Windows to be replaced.
    end = path;
    return true;
}

} // namespace quorlan::fsys
