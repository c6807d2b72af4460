// Reading and saving where POSIX systems have more to say: permissions and
// owners, links, special files and a disk that fills up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "support/PosixFiles.h"
#include "support/TestFiles.h"

using testing_support::FileMode;
using testing_support::LogCapture;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

// The user that root's tests act as: nobody.
constexpr uid_t kOtherUser = 65534;
// This and kOtherUser must equal the --regid and --reuid numbers that SaveAs passes to setpriv.
// Otherwise the files given away by chown would not belong to the user who then saves them.
constexpr gid_t kOtherGroup = 65534;

// Uses lstat, so a symbolic link is described itself and not what it points to; the S_ISLNK checks
// depend on that. On failure the test is marked failed and a zeroed struct comes back, so the
// caller carries on.
struct stat Stat(const std::string& path)
{
    struct stat info
    {};
    if (::lstat(path.c_str(), &info) != 0)
        ADD_FAILURE() << "cannot stat " << path;
    return info;
}

// Tests look for this text inside a logged message, so the expectation follows the C library's own
// wording for the error number.
std::string SystemReason(int error)
{
    return std::strerror(error);
}

// A socket bound in `dir`, closed with the object.
class BoundSocket
{
public:
    // Binding is what makes the socket's name appear in the file system; nothing listens on it.
    // The path must fit into sun_path together with its terminating zero.
    explicit BoundSocket(const std::string& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and the copy stops one byte short of the array, so the name stays
        // terminated.
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot bind a socket at " << path;
    }
    // Closing the descriptor does not unlink the bound name, which stays in the folder.
    ~BoundSocket() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int m_fd;
};

// Each call must come back at once, whatever the file is.
template <typename Call> auto WithinASecond(Call&& call)
{
    // The steady clock is not moved by changes to the system time. It is read again after the call
    // has returned, so this reports a slow call but cannot interrupt one that blocks.
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    // An ASSERT would not compile here, since it returns without a value and this function has a
    // result to hand back.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "it waited";
    return result;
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
    // Opening a socket's path fails with ENXIO, so that case expects the system's words. The pipe
    // and the devices are expected to be named for what they are.
    const Case cases[] = {
        {dir.File("pipe"), "named pipe"},  {"/dev/zero", "device"},
        {"/dev/urandom", "device"},        {dir.File("socket"), SystemReason(ENXIO)},
        {"/proc/self/mem", "Cannot read"}, // opens, but cannot be read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        // Starting with content makes the check for an empty string prove that a refused read
        // clears it.
        std::string read = "earlier";
        EXPECT_FALSE(WithinASecond([&] { return quorlan::ReadFileBytes(c.path, read); }));
        EXPECT_TRUE(read.empty());
        // Must stop the test when it fails, because the next line indexes the first error.
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }
}

TEST(ReadFileBytesPosixTest, AHugeSparseFileIsRefusedBeforeAnythingIsRead)
{
    ScratchDir dir;
    WriteBytes(dir.File("huge"), "");
    // The shift is done in off_t because 1 << 40 does not fit an int. It gives a length of 1 TiB,
    // which truncate sets without writing data, so a reader that looked at the content first could
    // not finish within the second.
    ASSERT_EQ(::truncate(dir.File("huge").c_str(), off_t{1} << 40), 0); // takes no room
    LogCapture log;
    std::string read;
    EXPECT_FALSE(WithinASecond([&] { return quorlan::ReadFileBytes(dir.File("huge"), read); }));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Errors()[0].Contains("too large")) << log.Errors()[0];
}

class SaveFilePosixTest : public testing::Test
{
protected:
    // Must be declared before target, whose initializer calls dir.File().
    ScratchDir dir;
    std::string target = dir.File("result.txt");
};

TEST_F(SaveFilePosixTest, ANewFileGetsTheUsualPermissions)
{
    // With this mask a file created with the usual 0666 ends up as 0666 & ~027 = 0640.
    const mode_t old = ::umask(027);
    // The result is kept and asserted after the mask is put back. The mask belongs to the whole
    // process, and an ASSERT that returned early would leave it changed for later tests.
    const bool ok = quorlan::SaveFileSafely(target, "JO62\r\n");
    ::umask(old);
    ASSERT_TRUE(ok);
    EXPECT_EQ(FileMode(target), 0640u);
}

TEST_F(SaveFilePosixTest, AReplacedFileKeepsItsPermissionsOwnerAndGroup)
{
    // Far longer than the six new bytes, so a save that failed to cut off the old content would
    // show.
    WriteBytes(target, std::string(10000, 'o'));
    // The leading 2 is the set-group-ID bit, which a copy of the plain rwx bits would lose. It can
    // also be lost when a file changes hands, so a saver has to set owner and mode in the right
    // order.
    ASSERT_EQ(::chmod(target.c_str(), 02640), 0);
    // Another user's file, saved by root, stays theirs.
    const bool root = ::geteuid() == 0;
    // Giving a file away takes root. In an ordinary run the owner and group checks below compare
    // the test user's own ids.
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), kOtherUser, kOtherGroup), 0);
    }
    const struct stat before = Stat(target);
    ASSERT_TRUE(quorlan::SaveFileSafely(target, "JO62\r\n"));
    const struct stat after = Stat(target);
    EXPECT_EQ(ReadBytes(target), "JO62\r\n");
    // The mask 07777 keeps the set-group-ID bit in the comparison; 0777 would drop it.
    EXPECT_EQ(after.st_mode & 07777, 02640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    // The old file still exists while its replacement is being written beside it, so the two
    // cannot share an inode number. An equal number would mean the old file was overwritten in
    // place.
    EXPECT_NE(after.st_ino, before.st_ino) << "not replaced but written over";
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

// Where the target is not one plain file with one name, saving goes through
// to what is there, as a plain write would, and never replaces it.
TEST_F(SaveFilePosixTest, LinksHardLinksAndDevicesAreWrittenThroughNotReplaced)
{
    // One round of the loop: make builds the files, path is saved to, readBack is compared, and
    // check confirms that the link or device is still what it was.
    struct Case
    {
        const char* what;
        std::function<void()> make;
        std::string path;     // saved to
        std::string readBack; // where the bytes must be afterwards ("" for none)
        std::function<void()> check;
    };
    // The links below that name real.txt without a folder resolve from the folder the link is in,
    // not from the working directory, so they reach this file.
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
             // The target names middle by its full path and middle names real.txt relatively, so
             // both kinds of link have to be followed in one save.
             WriteBytes(real, "old");
             ::symlink("real.txt", dir.File("middle").c_str());
             ::symlink(dir.File("middle").c_str(), target.c_str());
         },
         target, real, [&] { EXPECT_TRUE(S_ISLNK(Stat(dir.File("middle")).st_mode)); }},
        {"a hard-linked file",
         [&] {
             // These 14 bytes are longer than the 6 saved, so writing through the shared inode
             // must also cut the file short.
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
        EXPECT_TRUE(quorlan::SaveFileSafely(c.path, "KN05\r\n")) << log.All();
        EXPECT_EQ(log.All(), "");
        // The null device gives nothing back, so its case has no content to compare.
        if (!c.readBack.empty()) {
            EXPECT_EQ(ReadBytes(c.readBack), "KN05\r\n");
        }
        c.check();
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // the prefix .quorlan, the mark of a temporary file left behind.
        for (const std::string& name : dir.Entries())
            EXPECT_EQ(name.rfind(".quorlan", 0), std::string::npos) << "left behind: " << name;
        // The cases reuse the names target and real.txt, so the folder is emptied between them.
        // Removing a link does not touch what it points to.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directory(dir.Path());
    }
}

TEST_F(SaveFilePosixTest, ANamedPipeIsWrittenToWhenSomeoneReadsIt)
{
    const std::string pipe = dir.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Non-blocking, so the open succeeds with no writer yet. It has to come before the save,
    // because a pipe without a reader cannot be opened for writing without waiting or failing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(WithinASecond([&] { return quorlan::SaveFileSafely(pipe, "JO62\r\n"); }));
    // Zero-filled, so the six bytes read are followed by a terminator and can be turned into a
    // string below.
    char buffer[64] = {};
    EXPECT_EQ(::read(reader, buffer, sizeof buffer), 6);
    EXPECT_EQ(std::string(buffer), "JO62\r\n");
    ::close(reader);
    EXPECT_TRUE(S_ISFIFO(Stat(pipe).st_mode));
}

// What cannot be written is refused at once with the system's reason, and
// left exactly as it was.
TEST_F(SaveFilePosixTest, WhatCannotBeWrittenIsRefusedWithTheSystemsReason)
{
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    // The two links name each other, so following either one ends in ELOOP.
    ASSERT_EQ(::symlink("loop-b", dir.File("loop-a").c_str()), 0);
    ASSERT_EQ(::symlink("loop-a", dir.File("loop-b").c_str()), 0);
    const BoundSocket socket(dir.File("socket"));
    struct Case
    {
        std::string path;
        std::string reason;
    };
    // A non-blocking open for writing gives ENXIO on a pipe without a reader, and opening a
    // socket's path gives the same error.
    const Case cases[] = {
        {dir.File("pipe"), SystemReason(ENXIO)}, // nobody reads it
        {dir.File("loop-a"), SystemReason(ELOOP)},
        {dir.File("socket"), SystemReason(ENXIO)},
        {dir.Path(), "folder"},
        {"/proc/quorlan-result.txt", "Cannot save"}, // nothing can be made there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(WithinASecond([&] { return quorlan::SaveFileSafely(c.path, "JO62\r\n"); }));
        // More than one message is allowed here, but the first must carry the reason.
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Errors()[0].Contains(c.reason)) << log.Errors()[0];
    }
    EXPECT_TRUE(S_ISFIFO(Stat(dir.File("pipe")).st_mode));
    EXPECT_TRUE(S_ISSOCK(Stat(dir.File("socket")).st_mode));
    // Comparing vectors depends on order, so the names stand here in the order Entries() must give
    // them. An extra entry would be a leftover.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"loop-a", "loop-b", "pipe", "socket"}));
}

TEST_F(SaveFilePosixTest, AWriteThatFailsPartWayLeavesTheOldFileAndSaysWhy)
{
    const std::string old = "JO62QM\r\nKN05\r\n\r\n";
    WriteBytes(target, old);

    // Declared outside the block so that the result outlives the limit and the log capture.
    bool ok = true;
    {
        // The save of 100000 bytes runs past 4096 and has to fail with EFBIG after some data could
        // already be written. The limit ends with the block, before the old content is read back.
        const testing_support::FileSizeLimit fullAfter4KiB(4096);
        LogCapture log;
        ok = quorlan::SaveFileSafely(target, std::string(100000, 'A'));
        EXPECT_TRUE(log.All().Contains(SystemReason(EFBIG))) << log.All();
        EXPECT_TRUE(log.All().Contains("unchanged")) << log.All();
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadBytes(target), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
}

// The permission cases, saved by an ordinary user: the test's own user, or
// nobody when the tests run as root (whom no permission stops).
class SaveAsAnotherUserTest : public testing::Test
{
protected:
    // The members are initialized before this body runs, so the paths are ready. Mode 0755 on the
    // scratch folder lets the other user pass through it to reach mine and theirs.
    SaveAsAnotherUserTest()
    {
        ::chmod(dir.Path().c_str(), 0755);
        ::mkdir(mine.c_str(), 0755);
        ::mkdir(theirs.c_str(), 0755);
        // Run as root, mine goes to the other user and theirs stays root's. Run as an ordinary
        // user both folders are the test user's own, which is why the tests that need a forbidden
        // folder are skipped.
        if (m_root)
            ::chown(mine.c_str(), kOtherUser, kOtherGroup);
    }

    // A file in `folder` that the saving user owns.
    void MakeOwn(const std::string& path, const std::string& bytes, mode_t mode)
    {
        // The content is written before the mode is set, since an ordinary user could not write to
        // a file that is already 0444.
        WriteBytes(path, bytes);
        ::chmod(path.c_str(), mode);
        if (m_root)
            ::chown(path.c_str(), kOtherUser, kOtherGroup);
    }

    // Saves `bytes` to `path` as the ordinary user; returns whether it saved
    // and what it reported.
    bool SaveAs(const std::string& path, const std::string& bytes, std::string& reported)
    {
        // Kept beside mine and theirs, not inside them, so it does not disturb the checks on what
        // those folders contain.
        const std::string output = dir.File("reported");
        // The save runs in a child process because the switch to another user must not affect the
        // test itself.
        const pid_t child = ::fork();
        if (child == 0) {
            // Opened before the switch of user, so the descriptor stays usable for messages
            // although the other user could not create this file. It becomes standard error, which
            // the program started below inherits.
            const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            ::dup2(out, 2);
            // Clearing the supplementary groups stops root's groups from granting access. Both
            // exec calls return just on failure, and _exit(127) then ends the child without
            // running the test program's exit handlers.
            if (m_root) {
                ::execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                         "--", QUORLAN_SAVE_AS, path.c_str(), bytes.c_str(),
                         static_cast<char*>(nullptr));
            } else {
                ::execl(QUORLAN_SAVE_AS, QUORLAN_SAVE_AS, path.c_str(), bytes.c_str(),
                        static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Read after the child has ended, so its report is complete.
        reported = ReadBytes(output);
        ::unlink(output.c_str());
        // Status 0 means saved and 1 means refused. Anything else, such as 127 from a failed exec
        // or death by a signal, fails the test and is not taken for a refusal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << reported;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Declared first and used by the constructor, MakeOwn and SaveAs to decide whether files
    // change owner and the save changes user.
    const bool m_root = ::geteuid() == 0;
    ScratchDir dir;
    // A folder the saving user may write to, and one they may not.
    const std::string mine = dir.File("mine");
    const std::string theirs = dir.File("theirs");
};

// Renaming a new file over this one would need write permission on the folder alone, so the file's
// own 0444 has to be respected deliberately.
TEST_F(SaveAsAnotherUserTest, AWriteProtectedFileIsRefusedThoughItsFolderIsWritable)
{
    const std::string path = mine + "/protected.txt";
    MakeOwn(path, "old", 0444);
    std::string reported;
    EXPECT_FALSE(SaveAs(path, "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(FileMode(path), 0444u);
    // One entry means that the protected file is there and no temporary file is.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mine), {}), 1);
}

// As root the file belongs to root with mode 0644, so the saver may read it but not write it. The
// saver owns the folder and could replace the file by renaming, which must not happen.
TEST_F(SaveAsAnotherUserTest, SomeoneElsesFileIsRefusedThoughItsFolderIsWritable)
{
    const std::string path = mine + "/theirs.txt";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0644);
    if (!m_root)
        GTEST_SKIP() << "needs a file of another user: run as root";
    std::string reported;
    EXPECT_FALSE(SaveAs(path, "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Stat(path).st_uid, 0u);
}

// The folder is root's with mode 0755, so the saver cannot create a temporary file in it, yet may
// write to the file it owns there.
TEST_F(SaveAsAnotherUserTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    if (!m_root)
        GTEST_SKIP() << "needs a folder of another user: run as root";
    const std::string path = theirs + "/mine.txt";
    MakeOwn(path, "old content, longer than the new", 0644);
    // The same inode after the save shows that the content was rewritten and the file was not
    // replaced.
    const ino_t inode = Stat(path).st_ino;
    std::string reported;
    EXPECT_TRUE(SaveAs(path, "JO62\r\n", reported));
    EXPECT_EQ(ReadBytes(path), "JO62\r\n");
    EXPECT_EQ(Stat(path).st_ino, inode);
    // The save succeeds but must still warn, so this looks at the report of a successful run.
    EXPECT_NE(reported.find("cannot be made safe"), std::string::npos) << reported;
}

TEST_F(SaveAsAnotherUserTest, NoNewFileWhereTheFolderForbidsIt)
{
    if (!m_root)
        GTEST_SKIP() << "needs a folder of another user: run as root";
    std::string reported;
    EXPECT_FALSE(SaveAs(theirs + "/new.txt", "JO62\r\n", reported));
    EXPECT_NE(reported.find(SystemReason(EACCES)), std::string::npos) << reported;
    // The refusal must not leave an empty or partial file either.
    EXPECT_TRUE(std::filesystem::is_empty(theirs));
}

} // namespace
