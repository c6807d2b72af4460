// The window at the display's DPI: every control inside its window, none
// over another, and the areas tall enough to use. The test suite runs this
// at 96 DPI; the Windows tests run it again under Wine at 144 and 192 DPI
// (tests/windows/high_dpi.sh), where QUORLAN_EXPECT_DPI says which DPI the
// display must have.
#include <gtest/gtest.h>

#include <wx/utils.h>

#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// The visible children of `parent`, in its client area's coordinates.
std::vector<std::pair<wxWindow*, wxRect>> Children(wxWindow* parent)
{
    std::vector<std::pair<wxWindow*, wxRect>> children;
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsShown() && !child->IsTopLevel())
            children.emplace_back(child, child->GetRect());
    }
    return children;
}

// Every child of `parent` lies inside its client area, and no two overlap.
void ExpectLaidOutWithin(wxWindow* parent)
{
    const wxRect client(wxPoint(0, 0), parent->GetClientSize());
    const auto children = Children(parent);
    ASSERT_FALSE(children.empty());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& [window, rect] = children[i];
        SCOPED_TRACE(window->GetClassInfo()->GetClassName() + wxString(" ") + window->GetLabel());
        EXPECT_TRUE(client.Contains(rect))
            << "at " << rect.x << "," << rect.y << " size " << rect.width << "x" << rect.height
            << ", outside " << client.width << "x" << client.height;
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            EXPECT_FALSE(rect.Intersects(children[j].second))
                << "overlaps " << children[j].first->GetClassInfo()->GetClassName();
        }
    }
}

TEST(DpiTest, EveryControlLiesInsideItsWindowAndNoneOverlapsAnother)
{
    FrameFixture frame;
    wxString expected;
    if (wxGetEnv("QUORLAN_EXPECT_DPI", &expected)) {
        ASSERT_EQ(frame->GetDPI().y, wxAtoi(expected)) << "the display's DPI did not take";
    }
    const double scale = frame->GetDPI().y / 96.0;
    std::printf("DPI %d: main window %dx%d\n", frame->GetDPI().y, frame->GetSize().x,
                frame->GetSize().y);
    ExpectLaidOutWithin(frame->mainPanel);
    // The areas keep room for some lines each, and the small controls their
    // width, as the display grows denser.
    EXPECT_GE(frame->resultText->GetSize().y, 60 * scale);
    EXPECT_GE(frame->sourceText->GetSize().y, 60 * scale);
    EXPECT_GE(frame->fixedLengthChoice->GetSize().x, 60 * scale);
    EXPECT_GE(frame->startColumnText->GetSize().x, 45 * scale);
    EXPECT_GE(frame->GetSize().x, 620 * scale - 1);

    ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
    MapProbe* map = MapProbe::Of(frame.Get());
    ASSERT_NE(map, nullptr);
    Settle();
    std::printf("DPI %d: map window %dx%d\n", map->GetDPI().y, map->GetSize().x, map->GetSize().y);
    wxWindow* panel = map->m_canvas->GetParent();
    ExpectLaidOutWithin(panel);
    const wxSize screen = wxGetClientDisplayRect().GetSize();
    EXPECT_GE(map->GetSize().x, std::min(820 * scale - 1, screen.x - 1.0));
    EXPECT_LE(map->GetSize().x, screen.x);
    EXPECT_LE(map->GetSize().y, screen.y);
    EXPECT_GE(map->m_canvas->GetSize().y, 300 * scale);
}

} // namespace
