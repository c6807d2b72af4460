// Test helpers that only POSIX systems have: permission bits, a file-size
// limit, mounts of the test's own, the output of a command, sockets and
// device nodes.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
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

// A socket bound at `path`, closed with the object.
class BoundSocket
{
public:
    explicit BoundSocket(const std::string& path);
    ~BoundSocket();
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int m_fd;
};

// A block device's node (the first loop device's numbers), where root may
// make one; whether the device itself exists does not matter: it must never
// be opened.
bool MakeBlockDevice(const std::string& path);

// Calls `call`, which must come back at once, whatever the file is.
template <typename Call> auto WithinASecond(Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it waited";
    return result;
}

} // namespace testing_support
