// The file system on Windows. Paths go to the system as wide characters, so
// that every name the file system allows works, whatever the code page.
#include "io/FileSystem.h"

#include <windows.h>

#include <random>
#include <string>

#include <wx/log.h>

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
    return failure;
}

bool Fail(Failure& failure)
{
    failure = FailureFrom(::GetLastError());
    return false;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

Kind KindOf(const wxString& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.wc_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Kind::Missing;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Folder : Kind::Regular;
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

namespace {

Kind KindOfHandle(HANDLE handle)
{
    switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
        return Kind::Regular;
    case FILE_TYPE_PIPE:
        return Kind::Pipe;
    case FILE_TYPE_CHAR:
        return Kind::Device;
    default:
        return Kind::Other;
    }
}

} // namespace

bool File::OpenForReading(const wxString& path, Failure& failure)
{
    return Open(path, GENERIC_READ, failure);
}

bool File::OpenExistingForWriting(const wxString& path, Failure& failure)
{
    // A read-only file is refused with the reason a plain open for writing
    // gives. The open itself gives it too, but not under Wine run by root,
    // which lets the administrator of the Linux side write anything.
    const DWORD attributes = ::GetFileAttributesW(path.wc_str());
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
    const HANDLE handle = ::CreateFileW(path.wc_str(), static_cast<DWORD>(access), kShareAll,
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
    }
    return true;
}

bool File::CreateTempIn(const wxString& folder, Failure& failure)
{
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const bool bare =
            folder.empty() || folder.Last() == ':' || folder.Last() == '\\' || folder.Last() == '/';
        const wxString path = wxString::Format("%s%s.quorlan-%06x.tmp", folder, bare ? "" : "\\",
                                               random() & 0xFFFFFFu);
        const HANDLE handle = ::CreateFileW(path.wc_str(), GENERIC_READ | GENERIC_WRITE,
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
    const DWORD attributes = ::GetFileAttributesW(m_path.wc_str());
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

bool File::Truncate(Failure& failure)
{
    LARGE_INTEGER start{};
    return (::SetFilePointerEx(Handle(m_handle), start, nullptr, FILE_BEGIN) &&
            ::SetEndOfFile(Handle(m_handle))) ||
           Fail(failure);
}

bool File::Flush(Failure& failure)
{
    // Pipes and devices have nothing to put on a disk.
    return m_kind != Kind::Regular || ::FlushFileBuffers(Handle(m_handle)) || Fail(failure);
}

bool File::CopyIdentityFrom(const File& original, Failure& failure)
{
    // Hidden, system, archive and the like; read-only cannot be among them,
    // as the original was opened for writing.
    FILE_BASIC_INFO info{};
    if (!::GetFileInformationByHandleEx(Handle(m_handle), FileBasicInfo, &info, sizeof info))
        return Fail(failure);
    info.FileAttributes = original.m_mode ? static_cast<DWORD>(original.m_mode)
                                          : static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
    return ::SetFileInformationByHandle(Handle(m_handle), FileBasicInfo, &info, sizeof info) ||
           Fail(failure);
}

bool File::SetNewFileIdentity(Failure&)
{
    return true; // a new file takes its folder's permissions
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
    // One step, and only once the new content is on the disk.
    return ::MoveFileExW(replacement.wc_str(), target.wc_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           Fail(failure);
}

bool FlushFolder(const wxString&, Failure&)
{
    return true; // the replacement was written through
}

bool RemoveFile(const wxString& path)
{
    return ::DeleteFileW(path.wc_str()) != 0;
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
