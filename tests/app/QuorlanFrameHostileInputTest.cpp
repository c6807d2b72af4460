// Files that are large, have no line breaks or are not text at all: each run
// finishes, lists every hit and gives the window back.
#include <gtest/gtest.h>

#include <random>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/ExtractionRun.h"
#include "support/Platform.h"
#include "support/ReferenceRules.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

std::string Noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// ADIF records one after another with no line break, as some exports write.
std::string AdifOnOneLine(std::size_t size)
{
    std::string log = "<ADIF_VER:5>3.1.4<EOH>";
    for (int i = 0; log.size() < size; ++i) {
        const char field = static_cast<char>('A' + i % 18);
        log += "<CALL:5>K" + std::to_string(i % 10) + "ABC<gridsquare:6>" + field + "n" +
               std::to_string(i % 10) + std::to_string(i / 10 % 10) + "qx<EOR> ";
    }
    return log;
}

// What the Source area must show for `bytes`: each line upper-cased, a NUL
// as its symbol, a line beyond the limit shortened with the mark.
wxString ExpectedSource(const std::string& bytes)
{
    wxString source;
    for (const std::string& line : reference::Lines(bytes)) {
        std::string shown = reference::Upper(line).substr(0, ExtractionRun::kShownLineLimit);
        wxString text = Latin1(shown);
        text.Replace(wxString(wxUniChar(0)), wxString(wxUniChar(0x2400)));
        source << text;
        if (line.size() > ExtractionRun::kShownLineLimit)
            source << ExtractionRun::ShortenedLineMark(line.size());
        source << "\n";
    }
    return source;
}

class HostileInputTest : public WindowTest
{
protected:
    // The window shows what the run left (its areas are neither frozen nor
    // hidden) and answers input: a key typed into the start column arrives.
    void ExpectTheWindowAnswers()
    {
        for (wxTextCtrl* area : {frame->sourceText, frame->resultText}) {
            if (area->IsEmpty())
                continue;
            // A few characters are enough: a picture's bytes may give one hit.
            EXPECT_TRUE(WaitFor([&] { return DarkPixels(area) > 20; }))
                << "an area does not show its text after the run: " << DarkPixels(area);
        }
        wxTextCtrl* field = frame->startColumnText;
        frame->Raise();
        field->SetFocus();
        field->SetValue("");
        wxUIActionSimulator sim;
        sim.MouseMove(field->GetScreenRect().GetPosition() + wxPoint(5, 5));
        Settle();
        sim.Char('7');
        EXPECT_TRUE(WaitFor([&] { return field->GetValue() == "7"; }))
            << "the window did not answer a key after the run";
        field->SetValue("1");
    }
};

TEST_F(HostileInputTest, AnAdifExportWithNoLineBreaks)
{
    const std::string bytes = AdifOnOneLine(300000);
    for (const int choice : {0, 1}) {
        frame->adifLengthChoice->SetSelection(choice);
        Pick(frame->adifFilePicker, "one-line.adi", bytes);
        const std::string expected = reference::FreeResult(bytes, choice ? 6 : 4);
        EXPECT_GT(expected.size(), 10000u);
        EXPECT_EQ(Result(), Latin1(expected));
        EXPECT_EQ(Source(), ExpectedSource(bytes));
        EXPECT_TRUE(
            Source().Contains("line shortened for display: " + std::to_string(bytes.size())));
    }
    // The Fixed row shows the same shortened line, then its rulers.
    frame->startColumnText->SetValue("22");
    Pick(frame->fixedFilePicker, "one-line.adi", bytes);
    EXPECT_EQ(Result(), Latin1(reference::FixedResult(bytes, 22, 4)));
    EXPECT_TRUE(Source().EndsWith(" shown; all of it was searched]\n" + kRulers));
    ExpectTheWindowAnswers();
}

TEST_F(HostileInputTest, RandomBytesInBothRows)
{
    const std::string bytes = Noise(400000, 7);
    Pick(frame->adifFilePicker, "noise.bin", bytes);
    EXPECT_EQ(Result(), Latin1(reference::FreeResult(bytes, 4)));
    EXPECT_EQ(Source(), ExpectedSource(bytes));

    frame->startColumnText->SetValue("3");
    frame->fixedLengthChoice->SetSelection(1);
    Pick(frame->fixedFilePicker, "noise.bin", bytes);
    EXPECT_EQ(Result(), Latin1(reference::FixedResult(bytes, 3, 6)));
    ExpectTheWindowAnswers();
}

TEST_F(HostileInputTest, APicturePickedByMistake)
{
    const std::string png =
        ReadBytes(std::string(QUORLAN_SOURCE_DIR) + "/data/icons/256x256/quorlan.png");
    Pick(frame->adifFilePicker, "picture.png", png);
    EXPECT_EQ(Result(), Latin1(reference::FreeResult(png, 4)));
    EXPECT_EQ(Source(), ExpectedSource(png));
    ExpectTheWindowAnswers();
}

TEST_F(HostileInputTest, ManyShortLinesWithoutHits)
{
    std::string bytes;
    for (int i = 0; bytes.size() < 2000000; ++i)
        bytes += (i % 3 ? "qso ok 73\n" : "zz99zz\r\n");
    Pick(frame->adifFilePicker, "short.txt", bytes);
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(Source(), ExpectedSource(bytes));
    EXPECT_EQ(frame->sourceText->GetNumberOfLines(),
              static_cast<int>(reference::Lines(bytes).size()) + 1);
    ExpectTheWindowAnswers();
}

TEST_F(HostileInputTest, TheLongestLineShownWholeAndTheFirstShortened)
{
    const std::string atLimit(ExtractionRun::kShownLineLimit - 4, 'x');
    const std::string beyond(ExtractionRun::kShownLineLimit - 3, 'x');
    Pick(frame->adifFilePicker, "limit.txt", atLimit + "KN05\n" + beyond + "KN05\n");
    // Both hits are found; only the second line is shortened, just before
    // its last character.
    EXPECT_EQ(Result(), "KN05\nKN05\n");
    const wxString upper(ExtractionRun::kShownLineLimit - 4, 'X');
    EXPECT_EQ(Source(), upper + "KN05\n" + upper + "XKN0" +
                            ExtractionRun::ShortenedLineMark(ExtractionRun::kShownLineLimit + 1) +
                            "\n");
}

// The busy cursor shows while a run writes into the areas and while a save
// reports, and not afterwards.
TEST_F(HostileInputTest, BusyCursorDuringRunsAndSaves)
{
    bool busyWhileWriting = false;
    frame->sourceText->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        busyWhileWriting = busyWhileWriting || wxIsBusy();
        event.Skip();
    });
    Pick(frame->adifFilePicker, "log.adi", "JO62\n");
    EXPECT_TRUE(busyWhileWriting);
    EXPECT_FALSE(wxIsBusy());

    struct BusyLog : LogCapture
    {
        bool busy = false;
        void DoLogRecord(wxLogLevel level, const wxString& msg,
                         const wxLogRecordInfo& info) override
        {
            busy = busy || wxIsBusy();
            LogCapture::DoLogRecord(level, msg, info);
        }
    } log;
    ChooseInDialog(frame->saveFilePicker, UnwritableTargets(dir).front()); // fails and reports
    Settle();
    EXPECT_TRUE(log.busy);
    EXPECT_FALSE(wxIsBusy());
}

} // namespace
