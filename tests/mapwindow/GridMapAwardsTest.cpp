// The map window working towards an award as a grid chaser does: an award
// chosen from its choice or by a click on its row of the progress, the map
// shaded by what it still needs, the squares needed and the contacts that
// earn it nothing listed, the award list saved for a card checker, the
// worked squares ordered by any column.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <set>

#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "mapwindow/MapWindowTesting.h"
#include "support/AwardLog.h"
#include "windowtesting/MapPixels.h"

using namespace testing_support;

namespace {

class GridMapAwardsTest : public MapWindowTest
{
protected:
    // The rows a dialog of the window lists as the user opens it with
    // `button`.
    static std::vector<wxString> RowsOfDialog(wxButton* button)
    {
        std::vector<wxString> rows;
        AnswerFileDialog([button] { Click(button); }, "", {},
                         [&rows](wxDialog& dialog) {
                             for (wxWindow* child : dialog.GetChildren()) {
                                 if (auto* table = dynamic_cast<TextTable*>(child))
                                     rows = Rows(table);
                             }
                             return wxID_CLOSE;
                         });
        return rows;
    }
};

TEST_F(GridMapAwardsTest, AnAwardChosenIsCountedByItsRulesAndShadesTheMapByWhatItNeeds)
{
    WriteBytes(dir.File("award.adi"), MakeAwardLog().adif);
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("award.adi"));
    // Two areas 2,700 km apart: counted from the one with most contacts.
    ASSERT_TRUE(map->m_area->IsShown());
    EXPECT_EQ(map->m_area->GetStringSelection(), "around FN31, 448 contacts");
    Choose(map->m_award, "VUCC 2m");
    EXPECT_EQ(map->m_band->GetStringSelection(), "2m") << "the award chose its band";
    const wxString summary = map->m_summary->GetLabel();
    EXPECT_TRUE(summary.Contains("VUCC 2m: 118 confirmed, next 125: 7 to go (131 worked)"))
        << summary;
    EXPECT_TRUE(summary.Contains("55 contacts do not count for VUCC 2m: 9 before 1983")) << summary;
    EXPECT_EQ(Rows(map->m_progressTable),
              std::vector<wxString>{"VUCC 2m | 118 | 125 | 7 | 131 | "});
    EXPECT_EQ(RowsOfDialog(map->m_notCounted).size(), 55u);
    // The other area chosen: its 40 contacts are what counts.
    Choose(map->m_area, 1);
    EXPECT_EQ(Rows(map->m_progressTable), std::vector<wxString>{"VUCC 2m | 40 | 100 | 60 | 40 | "});
    Choose(map->m_area, 0);

    // FFMA by a click on its row, all bands shown.
    Choose(map->m_band, "All bands");
    const std::vector<wxString> rows = Rows(map->m_progressTable);
    const auto ffma = std::find(rows.begin(), rows.end(), "FFMA | 212 | 488 | 276 | 301 | 187");
    ASSERT_NE(ffma, rows.end()) << "no FFMA row";
    ClickRow(map->m_progressTable, static_cast<std::size_t>(ffma - rows.begin()));
    EXPECT_EQ(map->m_award->GetStringSelection(), "FFMA");
    EXPECT_EQ(map->m_band->GetStringSelection(), "6m");
    // Shaded by what FFMA needs, each square of the 48 states in DN and EM:
    // confirmed, worked, or never worked (but the one the field's name
    // stands on the corner of).
    const std::vector<std::string> squares = FfmaSquares();
    std::set<std::string> shades;
    for (const char* field : {"DN", "EM"}) {
        map->m_canvas->FitTo(quorlan::LocatorArea(field));
        wxBitmap picture(map->View().Width(), map->View().Height(), 24);
        {
            wxMemoryDC dc(picture);
            map->m_canvas->Draw(dc);
        }
        const wxImage drawn = picture.ConvertToImage();
        for (std::size_t i = 0; i < squares.size(); ++i) {
            if (squares[i].substr(0, 2) != field || squares[i].substr(2) == "55")
                continue;
            SCOPED_TRACE(squares[i]);
            const wxColour expected = i < 212   ? GridMapColours::Confirmed()
                                      : i < 301 ? GridMapColours::WorkedOnly()
                                                : GridMapColours::Needed();
            const wxString shade = expected.GetAsString(wxC2S_HTML_SYNTAX);
            EXPECT_EQ(ColourAt(drawn, InsideOf(map->View(), squares[i].c_str()))
                          .GetAsString(wxC2S_HTML_SYNTAX),
                      shade);
            shades.insert(std::string(shade.utf8_str()));
        }
    }
    EXPECT_EQ(shades.size(), 3u) << "confirmed, worked and never worked squares";
    // Listed: the squares still needed, and the award list.
    const std::vector<wxString> needed = RowsOfDialog(map->m_needed);
    EXPECT_EQ(needed.size(), 89u + 187u);
    const std::string list = dir.File("ffma.csv");
    ASSERT_TRUE(AnswerFileDialog([map] { Click(map->m_saveAwardList); }, list));
    const std::string csv = ReadBytes(list);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 213);
    EXPECT_EQ(csv.substr(0, csv.find('\n', csv.find('\n') + 1) + 1),
              "square,call,date,band,mode,confirmed by\r\nCM79,G186AB,2021-06-01,6m,FT8,LoTW\r\n");
}

// Every column orders the worked squares, both ways: a click on its heading,
// again for the other way round, or the order's choice from the keyboard.
TEST_F(GridMapAwardsTest, TheWorkedSquaresOrderByAnyColumnBothWays)
{
    WriteBytes(dir.File("log.adi"), "<EOH>\n" +
                                        AwardRecord("K1AA", "2m", "FN42", "FN31", "20200101", "") +
                                        AwardRecord("W6AA", "2m", "CM87", "FN31", "20200101", "") +
                                        AwardRecord("W4AA", "2m", "EM73", "FN31", "20200101", "") +
                                        AwardRecord("W4BB", "2m", "EM73", "FN31", "20200101", ""));
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    OpenLog(map, dir.File("log.adi"));
    TextTable* squares = map->m_squaresTable;
    const auto order = [squares] {
        std::vector<wxString> names;
        for (std::size_t row = 0; row < squares->RowCount(); ++row)
            names.push_back(squares->CellShown(row, 0));
        return names;
    };
    EXPECT_EQ(order(), (std::vector<wxString>{"CM87", "EM73", "FN42"}));
    // The square chosen stays chosen, where its row goes.
    ClickRow(squares, 1);
    const auto chosen = [squares] {
        const long row = squares->SelectedRow();
        return row < 0 ? wxString("none") : squares->CellShown(static_cast<std::size_t>(row), 0);
    };
    ASSERT_EQ(chosen(), "EM73");
    // The contacts' heading, clicked with the real pointer: the most first,
    // then the fewest (those alike by square, as before).
    ASSERT_EQ(squares->GetColumn(1)->GetTitle(), "Contacts");
    ASSERT_TRUE(WaitFor([squares] { return !squares->RowRect(0).IsEmpty(); }));
    const wxPoint heading(squares->GetColumn(0)->GetWidth() + squares->GetColumn(1)->GetWidth() / 2,
                          squares->RowRect(0).GetTop() / 2);
    ClickAt(squares, heading);
    ASSERT_TRUE(WaitFor([&] { return order().front() == "EM73"; }, 2))
        << "the click sorted nothing";
    EXPECT_EQ(map->m_order->GetStringSelection(), "By contacts, most first");
    ClickAt(squares, heading);
    ASSERT_TRUE(WaitFor([&] { return order().back() == "EM73"; }, 2));
    EXPECT_EQ(order(), (std::vector<wxString>{"CM87", "FN42", "EM73"}));
    EXPECT_EQ(map->m_order->GetStringSelection(), "By contacts, fewest first");
    EXPECT_EQ(chosen(), "EM73") << "a click on a heading lost the square chosen";
    // From the keyboard: the order's choice, by km either way.
    AimAt(map->m_order);
    Choose(map->m_order, "By km, nearest first");
    EXPECT_EQ(order(), (std::vector<wxString>{"FN42", "EM73", "CM87"}));
    EXPECT_EQ(chosen(), "EM73") << "the order chosen lost the square chosen";
    Choose(map->m_order, "By km, farthest first");
    EXPECT_EQ(order(), (std::vector<wxString>{"CM87", "EM73", "FN42"}));
    Choose(map->m_order, wxString::FromUTF8("By bearing, 0\xC2\xB0 first"));
    EXPECT_EQ(order(), (std::vector<wxString>{"FN42", "EM73", "CM87"}));
    // Saved as shown.
    map->m_home->SetValue("");
    Settle();
    EXPECT_EQ(SavedList(map), "square,contacts,confirmed,subsquares,bands\r\n"
                              "CM87,1,0,0,2m\r\nEM73,2,0,0,2m\r\nFN42,1,0,0,2m\r\n")
        << "the bearing's order went with the home";
}

} // namespace
