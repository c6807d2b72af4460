// What reading and saving do when a call fails part way, made to fail on
// purpose in a program of their own (tests/support/FaultyCalls.cpp): a read
// error in the middle of a file, a file replaced between the look at it and
// the open, a new file that cannot be written or put in place.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "support/TestFiles.h"

using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

namespace {

struct Outcome
{
    bool succeeded = false;
    // What it logged.
    std::string reported;
    // What it printed: the number of bytes read.
    std::string printed;
};

// Runs `program` with `arguments` and the fault `fault` in its calls.
Outcome RunWithFault(const char* fault, const char* program, std::vector<std::string> arguments)
{
    ScratchDir outputDir;
    const std::string reported = outputDir.File("reported");
    const std::string printed = outputDir.File("printed");
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen(reported.c_str(), "w", stderr) ||
            !std::freopen(printed.c_str(), "w", stdout))
            ::_exit(127);
        ::setenv("QUORLAN_FAULT", fault, 1);
        ::setenv("LD_PRELOAD", QUORLAN_FAULTY_CALLS, 1);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    Outcome outcome;
    outcome.reported = ReadBytes(reported);
    outcome.printed = ReadBytes(printed);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << outcome.reported;
    outcome.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

bool Says(const Outcome& outcome, const std::string& text)
{
    return outcome.reported.find(text) != std::string::npos;
}

TEST(FaultyCallsTest, AReadErrorInTheMiddleOfAFileReadsNothingAndSaysWhy)
{
    ScratchDir dir;
    WriteBytes(dir.File("midway.adi"), std::string(10000, 'A'));
    const Outcome outcome = RunWithFault("read-midway", QUORLAN_READ, {dir.File("midway.adi")});
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.printed, "0\n") << "part of the file was kept";
    EXPECT_TRUE(
        Says(outcome, "Cannot read \"" + dir.File("midway.adi") + "\": " + std::strerror(EIO)))
        << outcome.reported;
}

TEST(FaultyCallsTest, AFileReplacedBetweenTheLookAndTheOpenIsLeftAlone)
{
    ScratchDir dir;
    const std::string path = dir.File("swapped.txt");
    const struct
    {
        const char* program;
        std::vector<std::string> arguments;
        const char* said;
    } cases[] = {
        {QUORLAN_READ, {path}, "it was replaced by something else while it was opened"},
        {QUORLAN_SAVE_AS, {path, "KN05\r\n"}, "it was replaced by another file meanwhile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        WriteBytes(path, "looked at\r\n");
        WriteBytes(path + ".other", "opened\r\n");
        const Outcome outcome = RunWithFault("swap-on-open", c.program, c.arguments);
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_TRUE(Says(outcome, c.said)) << outcome.reported;
        EXPECT_EQ(ReadBytes(path), "opened\r\n");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"swapped.txt"});
    }
}

// A new file that cannot be written (a full disk) or put in place: the
// target is as it was, or still not there, and nothing is left beside it.
TEST(FaultyCallsTest, ANewFileThatCannotBeWrittenOrPutInPlaceLeavesTheTargetAsItWas)
{
    const struct
    {
        const char* fault;
        int error;
    } faults[] = {{"write-new", ENOSPC}, {"rename", EIO}};
    for (const auto& fault : faults) {
        for (const bool exists : {false, true}) {
            SCOPED_TRACE(std::string(fault.fault) + (exists ? ", replacing a file" : ", new"));
            ScratchDir dir;
            const std::string target = dir.File("result.txt");
            if (exists)
                WriteBytes(target, "old list\r\n");
            const Outcome outcome =
                RunWithFault(fault.fault, QUORLAN_SAVE_AS, {target, "JO62\r\n"});
            EXPECT_FALSE(outcome.succeeded);
            EXPECT_TRUE(Says(outcome, std::strerror(fault.error))) << outcome.reported;
            EXPECT_TRUE(Says(outcome, "not saved")) << outcome.reported;
            if (exists) {
                EXPECT_EQ(ReadBytes(target), "old list\r\n");
                EXPECT_EQ(dir.Entries(), std::vector<std::string>{"result.txt"});
            } else {
                EXPECT_TRUE(dir.Entries().empty());
            }
        }
    }
}

} // namespace
