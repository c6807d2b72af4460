// Inputs larger than the window can take, with the memory the process may
// use lowered for the test: refused before anything is shown, and the window
// goes on working.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <memory>
#include <wx/weakref.h>

#include "app/ExtractionRun.h"
#include "support/Sanitizers.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// While it exists, the process's address space may grow by `bytes` at most.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(std::uint64_t bytes)
    {
        // The toolkit's threads share the memory pool they find from now
        // on: a pool of a thread's own would take 64 MB of the room given
        // at random, as the thread happens to start before or after.
        ::mallopt(M_ARENA_MAX, 1);
        ::getrlimit(RLIMIT_AS, &m_saved);
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        struct rlimit lowered = m_saved;
        lowered.rlim_cur = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) + bytes;
        m_set = ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool IsSet() const { return m_set; }

private:
    struct rlimit m_saved
    {};
    bool m_set = false;
};

// `count` times AA00 on one line, and its line break.
std::string LocatorsOnOneLine(std::size_t count)
{
    std::string line;
    line.reserve(count * 4 + 1);
    for (std::size_t i = 0; i < count; ++i)
        line += "AA00";
    return line + "\n";
}

TEST_F(WindowTest, AFileThatWouldNeedMoreMemoryThanThereIsIsRefusedBeforeItIsShown)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    // Eight million short lines: each costs the areas far more than its
    // bytes. And a file larger than the memory left, made without taking
    // room on the disk.
    std::string lines;
    for (int i = 0; i < 8000000; ++i)
        lines += "jo62\n";
    WriteBytes(dir.File("short.txt"), lines);
    WriteBytes(dir.File("aa00.txt"), LocatorsOnOneLine(10000000));
    WriteBytes(dir.File("big.txt"), "");
    ASSERT_EQ(::truncate(dir.File("big.txt").c_str(), off_t{3} << 30), 0);
    // Empty lines, each with its two rulers after every tenth: more
    // characters than a text area holds, in a file of 101 MB.
    WriteBytes(dir.File("empty-lines.txt"), std::string(101000000, '\n'));
    frame->resultText->SetValue("earlier\n");

    const struct
    {
        wxFilePickerCtrl* picker;
        const char* file;
        const char* said;
    } cases[] = {
        {frame->adifFilePicker, "short.txt", "lines need about"},
        {frame->fixedFilePicker, "short.txt", "lines need about"},
        {frame->adifFilePicker, "big.txt", "too large to be shown"}, // not even read
        {frame->fixedFilePicker, "empty-lines.txt", "more characters than the Source area holds"},
        // One line of ten million locators: a short Source, but a Result
        // too long for the memory left, stopped half way.
        {frame->adifFilePicker, "aa00.txt", "The run was stopped: memory ran short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        {
            // Room for the dialog and the file, not for showing it.
            const AddressSpaceLimit limit(std::uint64_t{1} << 30);
            ASSERT_TRUE(limit.IsSet());
            ChooseInDialog(c.picker, dir.File(c.file));
        }
        Settle();
        EXPECT_EQ(Source(), "");
        EXPECT_EQ(Result(), "");
        ASSERT_EQ(log.Errors().size(), 1u) << log.All();
        EXPECT_TRUE(log.Errors()[0].Contains(c.said)) << log.Errors()[0];
    }

    // The window goes on working.
    Pick(frame->adifFilePicker, "small.txt", "jo62\n");
    EXPECT_EQ(Result(), "JO62\n");
}

// A UTF-16 file nearly as large as the memory left is read: it becomes
// text in the memory it was read into, without a second copy.
TEST_F(WindowTest, AUtf16FileAsLargeAsMemoryAllowsIsReadAsText)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    // The byte-order mark, then 700 MiB of NUL characters on one line, made
    // without taking room on the disk: what the limit below leaves for
    // reading is some 50 MB more than this, and far less than the file and a
    // second copy of its text would need.
    constexpr std::size_t kFileBytes = std::size_t{700} << 20;
    WriteBytes(dir.File("utf16.txt"), "\xFF\xFE");
    ASSERT_EQ(::truncate(dir.File("utf16.txt").c_str(), static_cast<off_t>(kFileBytes)), 0);
    LogCapture log;
    {
        const AddressSpaceLimit limit(std::uint64_t{1} << 30);
        ASSERT_TRUE(limit.IsSet());
        ChooseInDialog(frame->adifFilePicker, dir.File("utf16.txt"));
    }
    Settle();
    EXPECT_TRUE(log.Errors().empty()) << log.All();
    EXPECT_EQ(log.Messages().size(), 1u) << log.All();
    const wxString shortened = wxString(ExtractionRun::kShownLineLimit, wxUniChar(0x2400)) +
                               ExtractionRun::ShortenedLineMark((kFileBytes - 2) / 2) + "\n";
    EXPECT_TRUE(Source() == shortened)
        << "the Source area holds " << Source().length() << " characters";
    EXPECT_EQ(Result(), "");
}

// Saving a list of ten million locators with little memory left: the
// list is read from the area and written a piece at a time.
TEST_F(WindowTest, SavingALongListTakesMemoryForAPieceOfIt)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    WriteBytes(dir.File("aa00.txt"), LocatorsOnOneLine(10000000));
    ChooseInDialog(frame->adifFilePicker, dir.File("aa00.txt"));
    Settle();
    ASSERT_EQ(frame->resultText->GetLastPosition(), 50000000);

    LogCapture log;
    std::unique_ptr<AddressSpaceLimit> limit;
    ASSERT_TRUE(
        ConfirmPickerDialog(frame->saveFilePicker, dir.File("saved.txt"), [&limit](wxFileDialog&) {
            // What a run leaves for everything else.
            limit = std::make_unique<AddressSpaceLimit>(std::uint64_t{256} << 20);
        }));
    limit.reset();
    Settle();
    EXPECT_EQ(log.All(), "");
    const std::string saved = ReadBytes(dir.File("saved.txt"));
    EXPECT_EQ(saved.size(), 60000002u);
    EXPECT_EQ(saved.substr(0, 12), "AA00\r\nAA00\r\n");
    EXPECT_EQ(saved.substr(saved.size() - 8), "AA00\r\n\r\n");
}

// What a long run leaves to show once it is over shows at once, though
// nothing else happens: no key, no click, no other event. Here it is the
// message of a file without end, typed into the Adif field, which is read
// as far as the memory allows and refused; then the window quits.
TEST_F(WindowTest, WhatALongRunLeavesToShowShowsWithoutWaitingForInput)
{
    if (kAddressSanitizer)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    // Sees when the messages logged are shown: at the flush, where the
    // program's own log target shows its message box.
    class ShownMessages : public wxLog
    {
    public:
        void Flush() override
        {
            shown += m_pending;
            m_pending = 0;
        }
        int shown = 0;

    protected:
        void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override
        {
            ++m_pending;
        }

    private:
        int m_pending = 0;
    };
    auto* messages = new ShownMessages;
    wxLog* previous = wxLog::SetActiveTarget(messages);
    {
        const AddressSpaceLimit limit(std::uint64_t{1} << 30);
        ASSERT_TRUE(limit.IsSet());
        frame->adifFilePicker->GetTextCtrl()->SetValue("/proc/self/pagemap");
    }
    const bool shown = RunLoopUntil([messages] { return messages->shown > 0; }, 3000);
    wxLog::SetActiveTarget(previous);
    delete messages;
    EXPECT_TRUE(shown) << "the message waits for the next event";

    wxWeakRef<ProbeFrame> window(frame.Get());
    ChooseMenuItem(window.get(), ID_MENU_QUIT);
    EXPECT_TRUE(RunLoopUntil([&] { return !window; }, 1000)) << "the window was not deleted";
}

} // namespace
