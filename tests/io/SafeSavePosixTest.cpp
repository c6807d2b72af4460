// Saving on POSIX: what a new and a replaced file carry, links, devices and
// pipes, limits, full disks, and saving as another user.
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

struct stat Stat(const std::string& path)
{
    struct stat info
    {};
    if (::lstat(path.c_str(), &info) != 0)
        ADD_FAILURE() << "cannot stat " << path;
    return info;
}

std::string SystemReason(int error)
{
    return std::strerror(error);
}

// The ACL of a file as getfacl shows it, without the header naming it.
std::string Acl(const std::string& path)
{
    return CommandOutput("getfacl -cp '" + path + "' 2>/dev/null");
}

std::string Attribute(const std::string& path, const char* name)
{
    char value[256] = {};
    const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
    return size < 0 ? std::string() : std::string(value, static_cast<std::size_t>(size));
}

class SaveFilePosixTest : public testing::Test
{
protected:
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

// A new file is created as any program creates one: the process's mask, or
// the folder's default ACL where it has one, decides what it allows.
TEST_F(SaveFilePosixTest, ANewFileGetsWhatAPlainCreateGets)
{
    const mode_t old = ::umask(027);
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list"));
    EXPECT_EQ(FileMode(target), 0640u);

    const std::string shared = dir.File("shared");
    ::mkdir(shared.c_str(), 0775);
    if (CommandOutput("setfacl -d -m u:nobody:rw-,g::rw-,o::r-- '" + shared + "' && echo ok")
            .empty()) {
        ::umask(old);
        GTEST_SKIP() << "the file system here keeps no ACLs";
    }
    ASSERT_TRUE(quorlan::SaveFileSafely(shared + "/new.txt", "JO62\r\n", "The result list"));
    const int plain = ::open((shared + "/plain.txt").c_str(), O_WRONLY | O_CREAT, 0666);
    ::close(plain);
    ::umask(old);
    EXPECT_NE(Acl(shared + "/plain.txt"), "");
    EXPECT_EQ(Acl(shared + "/new.txt"), Acl(shared + "/plain.txt"));
    EXPECT_EQ(FileMode(shared + "/new.txt"), FileMode(shared + "/plain.txt"));
}

TEST_F(SaveFilePosixTest, AReplacedFileKeepsEverythingItCarries)
{
    WriteBytes(target, std::string(10000, 'o'));
    ASSERT_EQ(::chmod(target.c_str(), 02660), 0);
    if (kRoot) { // another user's file, saved by root, stays theirs
        ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherGroup), 0);
    }
    if (CommandOutput("setfacl -m u:nobody:rw-,m::r-- '" + target + "' && echo ok").empty() ||
        ::setxattr(target.c_str(), "user.station", "DL1ABC", 6, 0) != 0)
        GTEST_SKIP() << "the file system here keeps no ACLs or extended attributes";
    const std::string acl = Acl(target);
    ASSERT_NE(acl.find("user:nobody:rw-"), std::string::npos) << acl;
    const struct stat before = Stat(target);

    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list")) << log.All();
    EXPECT_EQ(log.All(), "");
    const struct stat after = Stat(target);
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    EXPECT_NE(after.st_ino, before.st_ino) << "not replaced but written over";
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(Acl(target), acl);
    EXPECT_EQ(Attribute(target, "user.station"), "DL1ABC");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

// Where the target is not one plain file with one name, saving goes through
// to what is there, as a plain write would, and never replaces it.
TEST_F(SaveFilePosixTest, LinksHardLinksAndDevicesAreWrittenThroughNotReplaced)
{
    struct Case
    {
        const char* what;
        std::function<void()> make;
        std::string path;     // saved to
        std::string readBack; // where the bytes must be afterwards ("" for none)
        std::function<void()> check;
    };
    const std::string real = dir.File("real.txt");
    const Case cases[] = {
        {"a link to a file",
         [&] {
             WriteBytes(real, "old");
             ::symlink("real.txt", target.c_str());
         },
         target, real, [&] { EXPECT_TRUE(S_ISLNK(Stat(target).st_mode)); }},
        {"a dangling link creates what it names",
         [&] {
             ::mkdir(dir.File("sub").c_str(), 0755);
             ::symlink("sub/../new.txt", target.c_str());
         },
         target, dir.File("new.txt"), [&] { EXPECT_TRUE(S_ISLNK(Stat(target).st_mode)); }},
        {"a chain of links",
         [&] {
             WriteBytes(real, "old");
             ::symlink("real.txt", dir.File("middle").c_str());
             ::symlink(dir.File("middle").c_str(), target.c_str());
         },
         target, real, [&] { EXPECT_TRUE(S_ISLNK(Stat(dir.File("middle")).st_mode)); }},
        {"a hard-linked file",
         [&] {
             WriteBytes(real, "old and longer");
             ::link(real.c_str(), target.c_str());
         },
         target, real, [&] { EXPECT_EQ(Stat(target).st_ino, Stat(real).st_ino); }},
        {"the null device", [] {}, "/dev/null", "",
         [] { EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        LogCapture log;
        EXPECT_TRUE(quorlan::SaveFileSafely(c.path, "KN05\r\n", "The result list")) << log.All();
        EXPECT_EQ(log.All(), "");
        if (!c.readBack.empty()) {
            EXPECT_EQ(ReadBytes(c.readBack), "KN05\r\n");
        }
        c.check();
        for (const std::string& name : dir.Entries())
            EXPECT_EQ(name.rfind(".quorlan", 0), std::string::npos) << "left behind: " << name;
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
    }
}

TEST_F(SaveFilePosixTest, ANamedPipeIsWrittenToWhenSomeoneReadsIt)
{
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WithinASecond(
        [&] { return quorlan::SaveFileSafely(pipe, "JO62\r\n", "The result list"); }));
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer), "JO62\r\n");
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(Stat(pipe).st_mode));
}

// What cannot be written is refused at once with the reason, and left
// exactly as it was: a disk is never written over.
TEST_F(SaveFilePosixTest, WhatCannotBeWrittenIsRefusedWithTheReason)
{
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("loop-b", dir.File("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", dir.File("loop-b").c_str()), 0);
    const BoundSocket socket(dir.File("socket"));
    struct Case
    {
        std::string path;
        std::string reason;
    };
    std::vector<Case> cases = {
        {dir.File("pipe"), SystemReason(ENXIO)}, // nobody reads it
        {dir.File("loop-a"), SystemReason(ELOOP)},
        {dir.File("socket"), "it is a socket"},
        {dir.Path(), "folder"},
        {"/proc/quorlan-result.txt", "Cannot save"}, // nothing can be made there
    };
    std::vector<std::string> entries = {"loop-a", "loop-b", "pipe", "socket"};
    if (MakeBlockDevice(dir.File("disk"))) {
        cases.push_back({dir.File("disk"), "block device"});
        entries.insert(entries.begin(), "disk");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(WithinASecond(
            [&] { return quorlan::SaveFileSafely(c.path, "JO62\r\n", "The result list"); }));
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Errors()[0].Contains(c.reason)) << log.Errors()[0];
    }
    EXPECT_TRUE(S_ISFIFO(Stat(dir.File("pipe")).st_mode));
    EXPECT_TRUE(S_ISSOCK(Stat(dir.File("socket")).st_mode));
    EXPECT_EQ(dir.Entries(), entries);
}

// Under `ulimit -f`, a write beyond the limit raises a signal that ends a
// program which does not ignore it; the test leaves it as it is. Replaced
// or written in place (a hard link), the old file stays whole.
TEST_F(SaveFilePosixTest, UnderAFileSizeLimitTheOldFileStaysWholeAndTheReasonIsGiven)
{
    const std::string old = "JO62QM\r\nKN05\r\n\r\n";
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "hard-linked" : "one name");
        WriteBytes(target, old);
        if (hardLinked) {
            ASSERT_EQ(::link(target.c_str(), dir.File("twin.txt").c_str()), 0);
        }
        bool ok = true;
        {
            const testing_support::FileSizeLimit fullAfter4KiB(4096);
            LogCapture log;
            ok = quorlan::SaveFileSafely(target, std::string(100000, 'A'), "The result list");
            EXPECT_TRUE(log.All().Contains(SystemReason(EFBIG))) << log.All();
            EXPECT_TRUE(log.All().Contains("unchanged")) << log.All();
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(ReadBytes(target), old);
        EXPECT_EQ(dir.Entries().size(), hardLinked ? 2u : 1u);
    }
}

// A file written in place (it has two names) on a disk with too little room
// for the new list: refused before anything of it is touched.
TEST_F(SaveFilePosixTest, OnAFullDiskAFileWrittenInPlaceKeepsItsOldContent)
{
    PrivateMounts mounts;
    const std::string small = dir.File("small");
    ::mkdir(small.c_str(), 0755);
    if (!mounts.SmallFileSystem(small, 256 * 1024))
        GTEST_SKIP() << "only root may mount a file system for the test";
    const std::string path = small + "/log.txt";
    const std::string old(100 * 1024, 'o');
    WriteBytes(path, old);
    ASSERT_EQ(::link(path.c_str(), (small + "/twin.txt").c_str()), 0);
    // The rest of the disk filled up.
    std::ofstream filler(small + "/filler", std::ios::binary);
    for (const std::string block(4096, 'f'); filler.write(block.data(), 4096);)
        ;

    {
        LogCapture log;
        EXPECT_FALSE(
            quorlan::SaveFileSafely(path, std::string(200 * 1024, 'A'), "The result list"));
        EXPECT_TRUE(log.All().Contains(SystemReason(ENOSPC))) << log.All();
        EXPECT_TRUE(log.All().Contains("unchanged")) << log.All();
    }
    EXPECT_EQ(ReadBytes(path), old);
    // A list that fits in the room the file has is written.
    EXPECT_TRUE(quorlan::SaveFileSafely(path, std::string(50 * 1024, 'B'), "The result list"));
    EXPECT_EQ(ReadBytes(small + "/twin.txt"), std::string(50 * 1024, 'B'));
}

// A file that is a mount point itself cannot be replaced by another (EBUSY),
// but it can be written: it is, with a warning.
TEST_F(SaveFilePosixTest, WhereTheSystemRefusesTheReplacementTheFileIsWrittenInPlace)
{
    PrivateMounts mounts;
    const std::string real = dir.File("real.txt");
    WriteBytes(real, "old content, longer than the new");
    WriteBytes(target, "");
    if (!mounts.Bind(real, target))
        GTEST_SKIP() << "only root may mount a file for the test";
    LogCapture log;
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n", "The result list")) << log.All();
    EXPECT_EQ(ReadBytes(real), "JO62\r\n");
    ASSERT_EQ(log.Warnings().size(), 1u) << log.All();
    EXPECT_TRUE(log.Warnings()[0].Contains("written in place")) << log.Warnings()[0];
    EXPECT_TRUE(log.Warnings()[0].Contains(SystemReason(EBUSY))) << log.Warnings()[0];
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"real.txt", "result.txt"}));
}

// Runs the program's save as quorlan_save_as, as another user (nobody, where
// the test runs as root) or with a library loaded into it; returns whether
// it saved and what it reported.
bool SaveWithProgram(const std::string& path, const std::string& bytes, std::string& reported,
                     bool asAnotherUser, const char* preload = nullptr)
{
    ScratchDir outputDir;
    const std::string output = outputDir.File("reported");
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(out, 2);
        if (preload)
            ::setenv("LD_PRELOAD", preload, 1);
        if (asAnotherUser && kRoot) {
            ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--",
                     QUORLAN_SAVE_AS, path.c_str(), bytes.c_str(), static_cast<char*>(nullptr));
        } else {
            ::execl(QUORLAN_SAVE_AS, QUORLAN_SAVE_AS, path.c_str(), bytes.c_str(),
                    static_cast<char*>(nullptr));
        }
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    reported = ReadBytes(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << reported;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A disk that cannot flush what it was given: replaced, the old file stays;
// written in place, the message says what became of it.
TEST_F(SaveFilePosixTest, AFlushThatFailsIsReported)
{
    const std::string old = "JO62QM\r\n";
    WriteBytes(target, old);
    std::string reported;
    EXPECT_FALSE(SaveWithProgram(target, "KN05", reported, false, QUORLAN_FAILING_FSYNC));
    EXPECT_NE(reported.find(SystemReason(EIO)), std::string::npos) << reported;
    EXPECT_NE(reported.find("unchanged"), std::string::npos) << reported;
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});

    ASSERT_EQ(::link(target.c_str(), dir.File("twin.txt").c_str()), 0);
    EXPECT_FALSE(SaveWithProgram(target, "KN05", reported, false, QUORLAN_FAILING_FSYNC));
    EXPECT_NE(reported.find(SystemReason(EIO)), std::string::npos) << reported;
    EXPECT_NE(reported.find("damaged"), std::string::npos) << reported;
}

// The permission cases, saved by an ordinary user: the test's own user, or
// nobody when the tests run as root (whom no permission stops).
class SaveAsAnotherUserTest : public testing::Test
{
protected:
    SaveAsAnotherUserTest()
    {
        ::chmod(dir.Path().c_str(), 0755);
        ::mkdir(mine.c_str(), 0755);
        ::mkdir(theirs.c_str(), 0755);
        if (kRoot)
            ::chown(mine.c_str(), kOtherUser, kOtherGroup);
    }

    // A file in `folder` that the saving user owns.
    void MakeOwn(const std::string& path, const std::string& bytes, mode_t mode)
    {
        WriteBytes(path, bytes);
        ::chmod(path.c_str(), mode);
        if (kRoot)
            ::chown(path.c_str(), kOtherUser, kOtherGroup);
    }

    bool SaveAs(const std::string& path, const std::string& bytes, std::string& reported)
    {
        return SaveWithProgram(path, bytes, reported, true);
    }

    // Saves as nobody to a file that stays what it was (owner, group,
    // inode), written in place with a warning.
    void ExpectWrittenInPlace(const std::string& path)
    {
        const struct stat before = Stat(path);
        std::string reported;
        EXPECT_TRUE(SaveAs(path, "JO62\r\n", reported)) << reported;
        EXPECT_EQ(ReadBytes(path), "JO62\r\n");
        const struct stat after = Stat(path);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_NE(reported.find("written in place"), std::string::npos) << reported;
        const std::string folder = std::filesystem::path(path).parent_path();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    }

    ScratchDir dir;
    // A folder the saving user may write to, and one they may not.
    const std::string mine = dir.File("mine");
    const std::string theirs = dir.File("theirs");
};

TEST_F(SaveAsAnotherUserTest, AWriteProtectedFileIsRefusedThoughItsFolderIsWritable)
{
    const std::string path = mine + "/protected.txt";
    MakeOwn(path, "old", 0444);
    std::string reported;
    EXPECT_FALSE(SaveAs(path, "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FileMode(path), 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mine), {}), 1);
}

TEST_F(SaveAsAnotherUserTest, SomeoneElsesFileIsRefusedThoughItsFolderIsWritable)
{
    const std::string path = mine + "/theirs.txt";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0644);
    if (!kRoot)
        GTEST_SKIP() << "needs a file of another user: run as root";
    std::string reported;
    EXPECT_FALSE(SaveAs(path, "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Stat(path).st_uid, 0u);
}

TEST_F(SaveAsAnotherUserTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    if (!kRoot)
        GTEST_SKIP() << "needs a folder of another user: run as root";
    const std::string path = theirs + "/mine.txt";
    MakeOwn(path, "old content, longer than the new", 0644);
    ExpectWrittenInPlace(path);
}

// A new file would be the saving user's, with the user's group: where the
// old one's owner or group cannot be given to it, the old file is written.
TEST_F(SaveAsAnotherUserTest, AnOwnerOrGroupTheUserMayNotGiveIsKeptByWritingInPlace)
{
    if (!kRoot)
        GTEST_SKIP() << "needs files of another user: run as root";
    // The user's own file with root's group, in the user's folder.
    const std::string grouped = mine + "/grouped.txt";
    MakeOwn(grouped, "old content, longer than the new", 0660);
    ASSERT_EQ(::chown(grouped.c_str(), kOtherUser, 0), 0);
    ExpectWrittenInPlace(grouped);
    std::filesystem::remove(grouped);

    // Root's file that anyone may write, in the user's folder.
    const std::string roots = mine + "/roots.txt";
    WriteBytes(roots, "old content, longer than the new");
    ASSERT_EQ(::chmod(roots.c_str(), 0666), 0);
    ExpectWrittenInPlace(roots);
    std::filesystem::remove(roots);

    // The same in a folder anyone may write to, where only an owner may
    // remove or replace a file (sticky, as /tmp).
    ASSERT_EQ(::chmod(mine.c_str(), 01777), 0);
    ASSERT_EQ(::chown(mine.c_str(), 0, 0), 0);
    WriteBytes(roots, "old content, longer than the new");
    ASSERT_EQ(::chmod(roots.c_str(), 0666), 0);
    ExpectWrittenInPlace(roots);
}

TEST_F(SaveAsAnotherUserTest, NoNewFileWhereTheFolderForbidsIt)
{
    if (!kRoot)
        GTEST_SKIP() << "needs a folder of another user: run as root";
    std::string reported;
    EXPECT_FALSE(SaveAs(theirs + "/new.txt", "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    EXPECT_TRUE(std::filesystem::is_empty(theirs));
}

} // namespace
