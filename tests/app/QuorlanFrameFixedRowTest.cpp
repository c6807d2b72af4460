// The Fixed row: one candidate per line at the start column, and the rulers.
#include <gtest/gtest.h>

#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// `count` lines "L0" to "L<count-1>", each with its break.
std::string NumberedLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "L" + std::to_string(i) + "\n";
    return lines;
}

struct RulerCase
{
    const char* name;
    std::string bytes;
    wxString source;
};

std::ostream& operator<<(std::ostream& out, const RulerCase& c)
{
    return out << c.name;
}

class FixedRowRulerTest : public WindowTest, public testing::WithParamInterface<RulerCase>
{};

TEST_P(FixedRowRulerTest, RulersFollowTheFirstLineOfEveryTen)
{
    frame->resultText->SetValue("left from before\n");
    Pick(frame->fixedFilePicker, "input.txt", GetParam().bytes);
    EXPECT_EQ(frame->fixedRuns, 1);
    EXPECT_EQ(Source(), GetParam().source);
}

const std::string kLong(150, 'X');

wxString Join(std::initializer_list<wxString> parts)
{
    wxString all;
    for (const wxString& part : parts)
        all += part;
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixedRowRulerTest,
    testing::Values(
        RulerCase{"Empty", "", ""}, RulerCase{"OneLine", "jo62", Join({"JO62\n", kRulers})},
        RulerCase{"TenLines", NumberedLines(10),
                  Join({"L0\n", kRulers, "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9\n"})},
        RulerCase{"ElevenLines", NumberedLines(11),
                  Join({"L0\n", kRulers, "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9\nL10\n", kRulers})},
        RulerCase{"TwentyOneLines", NumberedLines(21),
                  Join({"L0\n", kRulers, "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9\nL10\n", kRulers,
                        "L11\nL12\nL13\nL14\nL15\nL16\nL17\nL18\nL19\nL20\n", kRulers})},
        RulerCase{"EmptyLineAtARulerPosition", "\nA\r\n", Join({"\n", kRulers, "A\n"})},
        RulerCase{"EmptyEleventhLine", NumberedLines(10) + "\r\n",
                  Join({"L0\n", kRulers, "L1\nL2\nL3\nL4\nL5\nL6\nL7\nL8\nL9\n\n", kRulers})},
        RulerCase{"LineLongerThanTheRulers", kLong + "\n", Join({kLong, "\n", kRulers})},
        RulerCase{"LowerCaseLongLine", std::string(150, 'x'), Join({kLong, "\n", kRulers})}),
    [](const testing::TestParamInfo<RulerCase>& param) { return std::string(param.param.name); });

// One file that shows each rule, read at many start columns and both lengths.
const std::string kColumnsFile = "JO62QM\n"                    // 0
                                 "XJO62QM\n"                   // 1
                                 "XJO62\n"                     // 2
                                 "xjo62qm\n"                   // 3
                                 "\n"                          // 4
                                 "XXJO62KN05\n"                // 5
                                 "AB12CD34EF56GH78IJ90KL12\n"; // 6

struct ColumnCase
{
    const char* startText;
    int lengthChoice; // 0: "4", 1: "6"
    wxString result;
};

std::ostream& operator<<(std::ostream& out, const ColumnCase& c)
{
    return out << testing::PrintToString(std::string(c.startText)) << " length "
               << (c.lengthChoice ? 6 : 4);
}

class FixedRowColumnTest : public WindowTest, public testing::WithParamInterface<ColumnCase>
{};

TEST_P(FixedRowColumnTest, StartColumnAndLengthFollowTheNumberRule)
{
    frame->startColumnText->SetValue(GetParam().startText);
    frame->fixedLengthChoice->SetSelection(GetParam().lengthChoice);
    Pick(frame->fixedFilePicker, "columns.txt", kColumnsFile);
    EXPECT_EQ(Result(), GetParam().result);
    // The Source area is filled whatever the column.
    EXPECT_TRUE(Source().StartsWith("JO62QM\n" + kRulers + "XJO62QM\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FixedRowColumnTest,
    testing::Values(ColumnCase{"0", 0, "JO62\nAB12\n"}, ColumnCase{"0", 1, "JO62QM\nAB12CD\n"},
                    ColumnCase{"1", 0, "JO62\nJO62\nJO62\n"},
                    ColumnCase{"1", 1, "JO62QM\nJO62QM\n"}, ColumnCase{"2", 0, "JO62\n"},
                    ColumnCase{"6", 0, "KN05\n"}, ColumnCase{"6", 1, ""},
                    ColumnCase{"12", 0, "GH78\n"}, ColumnCase{"12", 1, "GH78IJ\n"},
                    // Text that is not a number, or has trailing text, or a sign.
                    ColumnCase{"", 0, "JO62\nAB12\n"}, ColumnCase{"abc", 0, "JO62\nAB12\n"},
                    ColumnCase{"12abc", 0, "GH78\n"}, ColumnCase{" +1", 0, "JO62\nJO62\nJO62\n"},
                    ColumnCase{"1.9", 0, "JO62\nJO62\nJO62\n"},
                    ColumnCase{"-0", 1, "JO62QM\nAB12CD\n"},
                    // Negative, far beyond every line, and beyond 32 bits either way.
                    ColumnCase{"-1", 0, ""}, ColumnCase{"-1", 1, ""}, ColumnCase{"1000", 0, ""},
                    ColumnCase{"2147483647", 0, ""}, ColumnCase{"2147483647", 1, ""},
                    ColumnCase{"99999999999", 0, ""}, ColumnCase{"-99999999999", 0, ""}));

TEST_F(WindowTest, FixedRowOnARealContestLog)
{
    const std::string log = "2018-jan-vhf-arrl.cabrillo.txt";
    const wxString source = Latin1(ReadBytes(DataFile("expected/" + log + ".fixed-row.source")));
    // The sent grid stands at column 42 and the received one at 59; 43 is
    // one off, and six characters at 42 run into the spaces after the grid.
    for (const auto& [column, choice, file] :
         {std::tuple{"42", 0, ".fixed-row.column42-length4.result"},
          std::tuple{"59", 0, ".fixed-row.column59-length4.result"},
          std::tuple{"43", 0, ".fixed-row.column43-length4.result"},
          std::tuple{"42", 1, ".fixed-row.column42-length6.result"}}) {
        SCOPED_TRACE(std::string("column ") + column + " choice " + std::to_string(choice));
        frame->startColumnText->SetValue(column);
        frame->fixedLengthChoice->SetSelection(choice);
        Pick(frame->fixedFilePicker, log, ReadBytes(DataFile(log)));
        EXPECT_EQ(Result(), Latin1(ReadBytes(DataFile("expected/" + log + file))));
        EXPECT_EQ(Source(), source);
    }
    EXPECT_EQ(Result(), "");
    frame->startColumnText->SetValue("42");
    frame->fixedLengthChoice->SetSelection(0);
    Pick(frame->fixedFilePicker, log, ReadBytes(DataFile(log)));
    EXPECT_EQ(frame->resultText->GetNumberOfLines(), 97); // 96 grids and the empty last line

    // CR LF line ends, and lines ending in a space.
    const std::string june = "2020-arrl-june-vhf.cabrillo.txt";
    frame->startColumnText->SetValue("38");
    Pick(frame->fixedFilePicker, june, ReadBytes(DataFile(june)));
    EXPECT_EQ(Result(), Latin1(ReadBytes(
                            DataFile("expected/" + june + ".fixed-row.column38-length4.result"))));
    EXPECT_EQ(Source(), Latin1(ReadBytes(DataFile("expected/" + june + ".fixed-row.source"))));
}

TEST_F(WindowTest, FixedRowCountsColumnsInBytes)
{
    // Two bytes of UTF-8 before the grid, and a byte-order mark on the first
    // line: the grid is where the rulers say, at byte column 3.
    frame->startColumnText->SetValue("3");
    Pick(frame->fixedFilePicker, "bytes.txt", "\xEF\xBB\xBFJO62\nA\xC3\xA9KN05\n");
    EXPECT_EQ(Result(), "JO62\nKN05\n");
}

TEST_F(WindowTest, FixedRowSettingsChangedBetweenRunsOfTheSameFile)
{
    const std::string bytes = "XJO62QM\nXXKN05AB\n";
    Pick(frame->fixedFilePicker, "log.txt", bytes);
    EXPECT_EQ(Result(), "JO62\n");

    frame->fixedLengthChoice->SetSelection(1);
    ChooseInDialog(frame->fixedFilePicker, dir.File("log.txt"));
    Settle();
    EXPECT_EQ(Result(), "JO62QM\n");

    frame->startColumnText->SetValue("2");
    ChooseInDialog(frame->fixedFilePicker, dir.File("log.txt"));
    Settle();
    EXPECT_EQ(Result(), "KN05AB\n");
    EXPECT_EQ(frame->fixedRuns, 3);

    // And an Adif run in between leaves nothing of the Fixed run behind.
    Pick(frame->adifFilePicker, "free.adi", "AB12\n");
    EXPECT_EQ(Source(), "AB12\n");
    EXPECT_EQ(Result(), "AB12\n");
}

TEST_F(WindowTest, FixedFileThatCannotBeReadClearsEarlierOutput)
{
    Pick(frame->fixedFilePicker, "good.txt", "XJO62\n");
    ASSERT_EQ(Result(), "JO62\n");
    LogCapture log;
    ChooseInDialog(frame->fixedFilePicker, dir.Path());
    Settle();
    EXPECT_EQ(Source(), "");
    EXPECT_EQ(Result(), "");
    EXPECT_FALSE(log.Errors().empty());
}

} // namespace
