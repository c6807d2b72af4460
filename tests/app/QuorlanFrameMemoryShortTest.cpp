// Memory running short in the middle of what the user asked for: the
// program says what could not be finished and goes on, and the lists are
// left as that work promises: a run half done leaves both areas empty, a
// save that cannot be made leaves its target as it was, the map keeps the
// count it showed.
#include <gtest/gtest.h>

#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "windowtesting/FailingAllocation.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// Pieces of a megabyte: what a run hands its areas, what saving reads and
// the map counts at a time are each of that order.
constexpr std::size_t kLarge = std::size_t{1} << 19;

// A log whose run fills both areas in several pieces.
std::string ManyLines()
{
    std::string log;
    for (int i = 0; i < 60000; ++i)
        log += "<CALL:5>K" + std::to_string(i % 10) + "ABC <GRIDSQUARE:6>JO62QM <EOR>\n";
    return log;
}

TEST_F(WindowTest, ARunThatRunsShortHalfWayLeavesBothAreasEmptyAndSaysSo)
{
    frame->resultText->SetValue("earlier list\n");
    WriteBytes(dir.File("log.adi"), ManyLines());
    LogCapture log;
    {
        // Once the first pieces are shown.
        const FailingAllocation shortOfMemory(
            kLarge, [this] { return frame->sourceText->GetLastPosition() > 0; });
        ChooseInDialog(frame->adifFilePicker, dir.File("log.adi"));
        Settle();
        ASSERT_TRUE(shortOfMemory.Happened());
    }
    EXPECT_EQ(Source(), "");
    EXPECT_EQ(Result(), "");
    ASSERT_EQ(log.Errors().size(), 1u) << log.All();
    EXPECT_EQ(log.Errors()[0], "Could not finish reading \"" + dir.File("log.adi") +
                                   "\": there was not enough memory.");
    EXPECT_EQ(frame->statusBar->GetStatusText(0), "Stopped reading \"log.adi\"");

    // The window goes on: the next run shows its file.
    Pick(frame->adifFilePicker, "small.adi", "<GRIDSQUARE:4>KN05\n");
    EXPECT_EQ(Source(), "<GRIDSQUARE:4>KN05\n");
    EXPECT_EQ(Result(), "KN05\n");
    EXPECT_GT(DarkPixels(frame->sourceText), 0) << "the Source area is still frozen";
}

TEST_F(WindowTest, ASaveThatRunsShortLeavesTheTargetAsItWas)
{
    wxString list;
    for (int i = 0; i < 300000; ++i)
        list += "JO62QM\n";
    frame->resultText->SetValue(list);
    const struct
    {
        const char* name;
        bool exists;
    } cases[] = {{"old.txt", true}, {"new.txt", false}};
    WriteBytes(dir.File("old.txt"), "old list\r\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        {
            const FailingAllocation shortOfMemory(kLarge / 2, 2);
            ChooseInDialog(frame->saveFilePicker, dir.File(c.name));
            Settle();
            ASSERT_TRUE(shortOfMemory.Happened());
        }
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_TRUE(log.Errors()[0].Contains("not enough memory")) << log.All();
        EXPECT_TRUE(log.All().Contains("not saved")) << log.All();
    }
    EXPECT_EQ(ReadBytes(dir.File("old.txt")), "old list\r\n");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.txt"});
    EXPECT_EQ(Result(), list) << "saving changed the list";

    // With the memory it needs, the same list is saved.
    ChooseInDialog(frame->saveFilePicker, dir.File("old.txt"));
    Settle();
    EXPECT_EQ(ReadBytes(dir.File("old.txt")).size(), 300000u * 8 + 2);
}

TEST_F(WindowTest, TheMapThatRunsShortWhileCountingKeepsItsCountAndCountsTheNextEdit)
{
    frame->resultText->SetValue("JO62\nKN05\n");
    ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
    Settle();
    MapProbe* map = MapProbe::Of(frame.Get());
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->Tally().locators, 2u);
    ASSERT_TRUE(WaitFor([map] { return map->m_canvas->PaintCount() > 0; }));
    Settle();

    // Long enough to be read from the area in several pieces.
    wxString more;
    for (int i = 0; i < 200000; ++i)
        more += "FN31\n";
    LogCapture log;
    frame->resultText->AppendText(more);
    {
        // The map counts it a little later, a piece at a time.
        const FailingAllocation shortOfMemory(kLarge, 1);
        ASSERT_TRUE(WaitFor([&] { return shortOfMemory.Happened(); }));
        ASSERT_TRUE(WaitFor([&] { return !log.Errors().empty(); }));
    }
    EXPECT_EQ(log.Errors()[0],
              "Could not finish counting the Result area's locators for the map: there was not "
              "enough memory.");
    EXPECT_EQ(map->Tally().locators, 2u);
    EXPECT_TRUE(map->IsUpToDate()) << "the count was left half done";

    frame->resultText->AppendText("FN31\n");
    ASSERT_TRUE(WaitFor([&] { return map->IsUpToDate() && map->Tally().locators == 200003; }));
    EXPECT_EQ(log.Errors().size(), 1u) << log.All();
}

} // namespace
