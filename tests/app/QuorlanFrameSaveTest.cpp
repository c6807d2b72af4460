// Saving the Result area from the real window.
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/filename.h>

#include "support/Platform.h"
#include "windowtesting/SaveTesting.h"

using namespace testing_support;

namespace {

TEST_F(SaveTest, EmptyAreaGivesALoneLineBreak)
{
    EXPECT_EQ(SaveAs("empty.txt"), "\r\n");
}

TEST_F(SaveTest, AfterAnExtractionEachHitIsARecordAndTheLastRecordIsEmpty)
{
    frame->adifLengthChoice->SetSelection(1);
    Pick(frame->adifFilePicker, "log.adi", "<GRIDSQUARE:6>JO62QM <MY_GRIDSQUARE:4>KN05\n");
    ASSERT_EQ(Result(), "JO62QM\nKN05\n");
    const std::string saved = SaveAs("hits.txt");
    EXPECT_EQ(saved, "JO62QM\r\nKN05\r\n\r\n");
    EXPECT_EQ(saved.size(), 16u);
    // Saving again gives the same file.
    EXPECT_EQ(SaveAs("hits.txt"), saved);
    EXPECT_EQ(frame->saveRuns, 2);
    // Saving changes neither area.
    EXPECT_EQ(Result(), "JO62QM\nKN05\n");
}

// What the status bar says once a save or a run is over: what it did, or
// that it failed, never the other way round.
TEST_F(SaveTest, TheStatusBarSaysWhatWasSavedOrReadAndWhatFailed)
{
    const auto status = [this] { return frame->statusBar->GetStatusText(0); };
    frame->adifLengthChoice->SetSelection(1);
    Pick(frame->adifFilePicker, "log.adi", "<GRIDSQUARE:6>JO62QM <MY_GRIDSQUARE:4>KN05\n");
    EXPECT_EQ(status(), "2 locators in 1 line");
    SaveAs("hits.txt");
    // The file has three lines, the last one empty: two locators.
    EXPECT_EQ(status(), "2 locators saved to \"hits.txt\"");

    LogCapture log;
    const std::string target = UnwritableTargets(dir).front();
    ChooseInDialog(frame->saveFilePicker, target);
    Settle();
    EXPECT_EQ(status(),
              wxString::Format("Could not save to \"%s\"", wxFileName(target).GetFullName()));
    for (const std::string& path : UnreadablePaths(dir)) {
        SCOPED_TRACE(path);
        Pick(frame->adifFilePicker, "good.adi", "<GRIDSQUARE:6>JO62QM\n");
        ChooseInDialog(frame->adifFilePicker, path);
        Settle();
        EXPECT_EQ(status(),
                  wxString::Format("Could not read \"%s\"", wxFileName(path).GetFullName()));
    }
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
    for (const auto& [typed, bytes] : cases) {
        frame->resultText->SetValue(typed);
        EXPECT_EQ(SaveAs("typed.txt"), bytes) << typed;
    }
}

TEST_F(SaveTest, CharactersBeyondOneByteAreSavedAsQuestionMarksWithAWarning)
{
    frame->resultText->SetValue(wxString::FromUTF8("JO62 \xE2\x82\xAC\nKN05"));
    LogCapture log;
    EXPECT_EQ(SaveAs("euro.txt"), "JO62 ?\r\nKN05\r\n");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_TRUE(log.Warnings()[0].Contains("\"?\"")) << log.Warnings()[0];

    // Nothing is said to be saved as "?" when nothing was saved.
    LogCapture failed;
    ChooseInDialog(frame->saveFilePicker, UnwritableTargets(dir).front());
    Settle();
    EXPECT_FALSE(failed.Errors().empty());
    EXPECT_TRUE(failed.Warnings().empty()) << failed.All();
}

TEST_F(SaveTest, ALongTypedLineIsOneRecordHoweverTheAreaWrapsIt)
{
    // The Result area wraps long lines; saving writes the lines it holds,
    // not the rows it shows.
    const wxString longLine = wxString('A', 3000) + " " + wxString('B', 3000);
    frame->resultText->SetValue(longLine + "\nKN05");
    Settle();
    const std::string expected =
        std::string(3000, 'A') + " " + std::string(3000, 'B') + "\r\nKN05\r\n";
    EXPECT_EQ(SaveAs("long.txt"), expected);
}

TEST_F(SaveTest, ALongerExistingFileIsReplacedWhole)
{
    WriteBytes(dir.File("old.txt"), std::string(5000, 'Z'));
    frame->resultText->SetValue("AB12\n");
    EXPECT_EQ(SaveAs("old.txt"), "AB12\r\n\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.txt"});
}

TEST_F(SaveTest, TargetsThatCannotBeWrittenAreReportedAndTheWindowGoesOn)
{
    frame->resultText->SetValue("JO62\n");
    for (const std::string& target : UnwritableTargets(dir)) {
        SCOPED_TRACE(target);
        LogCapture log;
        ChooseInDialog(frame->saveFilePicker, target);
        Settle();
        EXPECT_FALSE(log.Errors().empty()) << "the failure was not reported";
    }
    ExpectTheWindowStillWorks();
}

} // namespace
