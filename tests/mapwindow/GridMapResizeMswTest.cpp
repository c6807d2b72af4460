// The map window made smaller, a step at a time as the pointer drags its
// corner, leaves nothing of its controls where they stood: under Windows
// (seen under Wine at 144 DPI) pieces of a moved choice stayed on the side
// panel's ground. Run at 144 and 192 DPI too (tests/windows/high_dpi.sh).
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

#include "mapwindow/MapWindowTesting.h"

using namespace testing_support;

namespace {

// A log with contacts on two bands, so that the award's controls show.
const char* const kTwoBandLog = "<CALL:5>K1ABC <QSO_DATE:8>20240101 <TIME_ON:4>1200 <BAND:2>2m "
                                "<MODE:2>FM <GRIDSQUARE:4>FN42 <EOR>\n"
                                "<CALL:5>W1XYZ <QSO_DATE:8>20240102 <TIME_ON:4>1300 <BAND:4>70cm "
                                "<MODE:2>FM <GRIDSQUARE:4>FN31 <EOR>\n";

class DpiMapTest : public MapWindowTest
{};

// Of the side panel's ground (where none of its controls lie), the pixels
// that are not its colour, the colour most of the ground shows.
int StrayPixels(wxWindow* panel)
{
    const wxSize size = panel->GetClientSize();
    wxBitmap shown(size.x, size.y);
    {
        wxClientDC screen(panel);
        wxMemoryDC memory(shown);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxImage image = shown.ConvertToImage();
    std::vector<wxRect> parts;
    for (wxWindow* child : panel->GetChildren()) {
        if (child->IsShown())
            parts.push_back(child->GetRect().Inflate(2));
    }
    std::vector<std::uint32_t> ground;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const wxPoint at(x, y);
            if (std::none_of(parts.begin(), parts.end(),
                             [at](const wxRect& part) { return part.Contains(at); }))
                ground.push_back(static_cast<std::uint32_t>(image.GetRed(x, y)) << 16 |
                                 static_cast<std::uint32_t>(image.GetGreen(x, y)) << 8 |
                                 image.GetBlue(x, y));
        }
    }
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t colour : ground)
        ++counts[colour];
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto channel = [](std::uint32_t colour, int shift) {
        return static_cast<int>((colour >> shift) & 0xFF);
    };
    return static_cast<int>(std::count_if(ground.begin(), ground.end(), [&](std::uint32_t colour) {
        int distance = 0;
        for (const int shift : {16, 8, 0})
            distance += std::abs(channel(colour, shift) - channel(most->first, shift));
        return distance > 24;
    }));
}

// Made smaller a step at a time, as the pointer drags its corner, the map
// window leaves nothing of its controls where they stood: under Windows
// pieces of a moved choice stayed on the side panel's ground.
TEST_F(DpiMapTest, AMapWindowMadeSmallerLeavesNoPieceOfAControlBehind)
{
    MapProbe* map = OpenMap();
    ASSERT_NE(map, nullptr);
    WriteBytes(dir.File("two-bands.adi"), kTwoBandLog);
    OpenLog(map, dir.File("two-bands.adi"));
    wxWindow* panel = map->m_award->GetParent();
    const wxRect screen = wxGetClientDisplayRect();
    map->SetSize(screen);
    Settle();
    const wxSize large = map->GetSize();
    for (int step = 1; step <= 6; ++step) {
        map->SetSize(large.x - step * large.x / 20, large.y - step * large.y / 20);
        wxYield();
    }
    Settle();
    EXPECT_EQ(StrayPixels(panel), 0) << "pieces of controls are left on the side panel";
}

} // namespace
