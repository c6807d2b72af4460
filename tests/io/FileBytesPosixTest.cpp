// Reading input files on POSIX: what is not a file, files without a size,
// files that change while they are read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/PosixFiles.h"
#include "support/Sanitizers.h"
#include "support/TestFiles.h"

using testing_support::BoundSocket;
using testing_support::CommandOutput;
using testing_support::FileMode;
using testing_support::LogCapture;
using testing_support::MakeBlockDevice;
using testing_support::PrivateMounts;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WithinASecond;
using testing_support::WriteBytes;

namespace {

// The user that root's tests act as: nobody.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

const bool kRoot = ::geteuid() == 0;

// Runs `body` in a child process and returns its exit status (or 128 and
// the signal that ended it): for what changes the whole process, such as
// its memory limit.
int InChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ReadFileBytesPosixTest, ReadsFilesThatReportNoLength)
{
    // Files under /proc say their length is 0 and still have content; they
    // cannot seek either, which is no reason to report anything.
    LogCapture log;
    std::string read;
    ASSERT_TRUE(quorlan::ReadFileBytes("/proc/self/status", read));
    EXPECT_NE(read.find("Name:"), std::string::npos);
    EXPECT_EQ(log.All(), "");
}

// Nothing that is not a file is read: a pipe nobody writes to would hold the
// window for good, and a device such as /dev/zero never ends.
TEST(ReadFileBytesPosixTest, WhatIsNotAFileIsRefusedAtOnceAndSaysWhatItIs)
{
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    const BoundSocket socket(dir.File("socket"));
    struct Case
    {
        std::string path;
        std::string said;
    };
    std::vector<Case> cases = {
        {dir.File("pipe"), "it is a named pipe"}, {"/dev/zero", "it is a device"},
        {"/dev/urandom", "it is a device"},       {dir.File("socket"), "it is a socket"},
        {"/proc/self/mem", "Cannot read"}, // opens, but cannot be read
    };
    if (MakeBlockDevice(dir.File("disk")))
        cases.push_back({dir.File("disk"), "it is a device"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        std::string read = "earlier";
        EXPECT_FALSE(WithinASecond([&] { return quorlan::ReadFileBytes(c.path, read); }));
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }
}

// Opening a named pipe releases a writer waiting at its other end, who would
// then write into a pipe that is closed again at once, and die of it.
TEST(ReadFileBytesPosixTest, APipeThatIsRefusedIsNeverOpened)
{
    ScratchDir dir;
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(pipe.c_str(), O_WRONLY); // waits for a reader
        ::_exit(fd >= 0 && ::write(fd, "JO62\n", 5) == 5 ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    LogCapture log;
    std::string read;
    EXPECT_FALSE(quorlan::ReadFileBytes(pipe, read));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = 0;
    EXPECT_EQ(::waitpid(writer, &status, WNOHANG), 0) << "the writer was let go";

    // Its reader comes at last: the writer finishes as it should.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    pollfd ready{reader, POLLIN, 0};
    ::poll(&ready, 1, 5000);
    char buffer[8] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 5);
    ::close(reader);
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer died: " << status;
}

TEST(ReadFileBytesPosixTest, AHugeSparseFileIsRefusedBeforeAnythingIsRead)
{
    ScratchDir dir;
    WriteBytes(dir.File("huge"), "");
    ASSERT_EQ(::truncate(dir.File("huge").c_str(), off_t{1} << 40), 0); // takes no room
    LogCapture log;
    std::string read;
    EXPECT_FALSE(WithinASecond([&] { return quorlan::ReadFileBytes(dir.File("huge"), read); }));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].Contains("too large")) << log.Errors()[0];
}

// /proc/self/pagemap says it is empty and gives data without end: it is read
// up to the limit and refused, taking no more memory than the limit and one
// piece, which a memory limit just above that proves.
TEST(ReadFileBytesPosixTest, AFileWithoutEndTakesNoMoreMemoryThanTheLimit)
{
    if (testing_support::kAddressSanitizer)
        GTEST_SKIP() << testing_support::kNoAddressSpaceLimit;
    constexpr std::uint64_t kLimit = std::uint64_t{192} << 20;
    const int status = InChild([] {
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        const auto used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const rlimit memory{used + kLimit + (std::uint64_t{48} << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &memory) != 0)
            return 3;
        LogCapture log;
        std::string read;
        if (quorlan::ReadFileBytes("/proc/self/pagemap", read, kLimit))
            return 2;
        return log.All().Contains("too large") ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "1: refused for want of memory, 2: read, 3: no memory limit";
}

// The file is changed between two reads, as another program writing it
// would: what was read is kept, and a warning names the file.
TEST(ReadFileBytesPosixTest, AFileThatChangesSizeWhileItIsReadIsReadWithAWarning)
{
    constexpr off_t kSize = off_t{200} << 20; // more than one read
    struct Case
    {
        const char* what;
        off_t becomes;
    };
    for (const Case c : {Case{"shrinks", kSize / 2}, Case{"grows", kSize + 1000}}) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir.File("log.adi");
        WriteBytes(path, "");
        ASSERT_EQ(::truncate(path.c_str(), kSize), 0);
        LogCapture log;
        std::string read;
        bool changed = false;
        ASSERT_TRUE(quorlan::ReadFileBytes(
            path, read, quorlan::kMaxInputBytes, [&](std::string_view, std::uint64_t) {
                if (!changed)
                    changed = ::truncate(path.c_str(), c.becomes) == 0;
                return true;
            }));
        EXPECT_TRUE(changed);
        EXPECT_EQ(read.size(), static_cast<std::size_t>(c.becomes));
        ASSERT_EQ(log.Warnings().size(), 1u) << log.All();
        EXPECT_TRUE(log.Warnings()[0].Contains("log.adi\" changed size")) << log.Warnings()[0];
    }
}

} // namespace
