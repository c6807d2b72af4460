// Saving the Result area from the real window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "gui/GuiTesting.h"

using namespace testing_support;

namespace {

class SaveTest : public WindowTest
{
protected:
    // Chooses `name` as the target in the Save picker and returns what the
    // file then holds.
    std::string SaveAs(const std::string& name)
    {
        // Choosing the file is what starts the save; no button is pressed afterwards.
        ChooseInDialog(frame->saveFilePicker, dir.File(name));
        Settle();
        return ReadBytes(dir.File(name));
    }

    // After a failed save the window goes on working: it extracts and saves.
    void ExpectTheWindowStillWorks()
    {
        // Leaves files of its own in `dir`, so a test that checks the folder's entries must do so
        // before calling this.
        Pick(frame->adifFilePicker, "after.adi", "KN05\n");
        EXPECT_EQ(Result(), "KN05\n");
        EXPECT_EQ(SaveAs("after.txt"), "KN05\r\n\r\n");
    }
};

TEST_F(SaveTest, EmptyAreaGivesALoneLineBreak)
{
    // Each line is written with CR LF after it, including the empty one that follows a final line
    // break. An empty area is one empty line.
    EXPECT_EQ(SaveAs("empty.txt"), "\r\n");
}

TEST_F(SaveTest, AfterAnExtractionEachHitIsARecordAndTheLastRecordIsEmpty)
{
    frame->adifLengthChoice->SetSelection(1);
    Pick(frame->adifFilePicker, "log.adi", "<GRIDSQUARE:6>JO62QM <MY_GRIDSQUARE:4>KN05\n");
    ASSERT_EQ(Result(), "JO62QM\nKN05\n");
    const std::string saved = SaveAs("hits.txt");
    EXPECT_EQ(saved, "JO62QM\r\nKN05\r\n\r\n");
    // Six characters and CR LF make 8, four and CR LF make 6, and the empty last record adds 2.
    EXPECT_EQ(saved.size(), 16u);
    // Saving again gives the same file.
    EXPECT_EQ(SaveAs("hits.txt"), saved);
    // Shows that choosing the same name again did start a second save.
    EXPECT_EQ(frame->saveRuns, 2);
    // Saving changes neither area.
    EXPECT_EQ(Result(), "JO62QM\nKN05\n");
}

TEST_F(SaveTest, AnExtractionThatFoundNothing)
{
    Pick(frame->fixedFilePicker, "log.txt", "nothing here\n");
    ASSERT_EQ(Result(), "");
    EXPECT_EQ(SaveAs("none.txt"), "\r\n");
}

TEST_F(SaveTest, TextTypedIntoTheArea)
{
    const std::pair<wxString, std::string> cases[] = {
        {"JO62", "JO62\r\n"},
        {"JO62\nKN05\n", "JO62\r\nKN05\r\n\r\n"},
        {"\n\n", "\r\n\r\n\r\n"},
        // Characters of one byte are written as that byte, so what came from
        // a file goes back unchanged.
        {Latin1("Z\xFCrich \xE9\xFF\x80"), "Z\xFCrich \xE9\xFF\x80\r\n"},
    };
    // The cases share one file, so each save must also clear the one before: the third writes 6
    // bytes over 14.
    for (const auto& [typed, bytes] : cases) {
        frame->resultText->SetValue(typed);
        EXPECT_EQ(SaveAs("typed.txt"), bytes) << typed;
    }
}

TEST_F(SaveTest, CharactersBeyondOneByteAreSavedAsQuestionMarksWithAWarning)
{
    frame->resultText->SetValue(wxString::FromUTF8("JO62 \xE2\x82\xAC\nKN05"));
    LogCapture log;
    // The euro sign is three bytes in UTF-8 but one character, so it gives one question mark. The
    // text has no final line break, hence no empty record at the end.
    EXPECT_EQ(SaveAs("euro.txt"), "JO62 ?\r\nKN05\r\n");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Warnings()[0].Contains("\"?\"")) << log.Warnings()[0];
}

TEST_F(SaveTest, ALongerExistingFileIsReplacedWholeAndKeepsItsPermissions)
{
    WriteBytes(dir.File("old.txt"), std::string(5000, 'Z'));
    // Differs from the 0644 a new file would get under the common umask 022, so a replacement that
    // lost the old permissions would show.
    ASSERT_EQ(::chmod(dir.File("old.txt").c_str(), 0640), 0);
    frame->resultText->SetValue("AB12\n");
    EXPECT_EQ(SaveAs("old.txt"), "AB12\r\n\r\n");
    EXPECT_EQ(FileMode(dir.File("old.txt")), 0640u);
}

TEST_F(SaveTest, ANewFileGetsTheUsualPermissions)
{
    // The umask belongs to the whole process, so it is fixed for this save and put back right
    // after it. It takes 022 from 0666, which gives 0644.
    const mode_t previous = ::umask(022);
    frame->resultText->SetValue("AB12");
    const std::string saved = SaveAs("new.txt");
    ::umask(previous);
    EXPECT_EQ(saved, "AB12\r\n");
    EXPECT_EQ(FileMode(dir.File("new.txt")), 0644u);
}

TEST_F(SaveTest, TargetsThatCannotBeWrittenAreReportedAndTouchNothing)
{
    ASSERT_EQ(::mkdir(dir.File("folder").c_str(), 0755), 0);
    // Each fails for root too.
    const std::string targets[] = {dir.File("missing/result.txt"), dir.File("folder"),
                                   "/proc/quorlan-result.txt"};
    frame->resultText->SetValue("JO62\n");
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        LogCapture log;
        ChooseInDialog(frame->saveFilePicker, target);
        Settle();
        EXPECT_FALSE(log.Errors().empty()) << "the failure was not reported";
    }
    // Neither the missing folder nor a partial file has been made.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
    ExpectTheWindowStillWorks();
}

TEST_F(SaveTest, AWriteThatFailsPartWayLeavesTheOldFileByteForByte)
{
    const std::string old = "JO62QM\r\nKN05\r\n\r\n";
    WriteBytes(dir.File("results.txt"), old);
    wxString many;
    // Saved, these lines take 2000 * 8 + 2 = 16002 bytes, well past the 4096 allowed, so the write
    // starts and then fails.
    for (int i = 0; i < 2000; ++i)
        many += "AB12CD\n";
    frame->resultText->SetValue(many);

    {
        // Its scope ends before the window is asked to save again.
        const FileSizeLimit fullAfter4KiB(4096);
        LogCapture log;
        ChooseInDialog(frame->saveFilePicker, dir.File("results.txt"));
        Settle();
        EXPECT_FALSE(log.Errors().empty());
    }

    // The old file is only 16 bytes, so writing into it directly would have destroyed it before
    // the limit was reached.
    EXPECT_EQ(ReadBytes(dir.File("results.txt")), old);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"results.txt"});
    ExpectTheWindowStillWorks();
}

} // namespace
