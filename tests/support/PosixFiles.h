// Test helpers that only POSIX systems have: permission bits, a file-size
// limit, mounts of the test's own and the output of a command.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

unsigned FileMode(const std::string& path); // permission bits only

// While it exists, the process's file-size limit is `bytes`, as under
// `ulimit -f`. The signal that a write beyond it raises is left as it is:
// the program must survive it on its own.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_savedLimit;
};

// Mounts for one test, seen by the test's process alone (a mount namespace
// of its own) and undone when the object goes. Only root may mount: where
// the process may not, Possible() is false and the test skips.
class PrivateMounts
{
public:
    PrivateMounts();
    ~PrivateMounts();
    PrivateMounts(const PrivateMounts&) = delete;
    PrivateMounts& operator=(const PrivateMounts&) = delete;

    bool Possible() const { return m_possible; }
    // A file system in memory of `bytes` bytes at the folder `path`.
    bool SmallFileSystem(const std::string& path, unsigned long bytes);
    // The file or folder `from` seen at `onto` as well.
    bool Bind(const std::string& from, const std::string& onto);

private:
    bool m_possible = false;
    std::vector<std::string> m_mounted;
};

// What a shell command prints on its standard output; empty where it fails.
std::string CommandOutput(const std::string& command);

} // namespace testing_support
