// A user who chose light text on dark buttons (a high-contrast scheme) reads
// the tables' headings and the status bars, which a light visual style drew
// white on white.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/msw/wrapwin.h>
#include <wx/statusbr.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <array>
#include <cwchar>

#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "ui/TextTable.h"
#include "windowtesting/GuiTesting.h"

using namespace testing_support;

namespace {

// The system's colours of a high-contrast scheme for as long as it lives,
// set as the control panel sets them (every window is told), then those
// there were before.
class LightOnDarkScheme
{
public:
    LightOnDarkScheme()
    {
        for (std::size_t i = 0; i < kElements.size(); ++i)
            m_before[i] = ::GetSysColor(kElements[i]);
        const std::array<COLORREF, kElements.size()> scheme = {RGB(0, 0, 0), RGB(255, 255, 255),
                                                               RGB(0, 0, 0), RGB(255, 255, 255)};
        ::SetSysColors(static_cast<int>(kElements.size()), kElements.data(), scheme.data());
        Settle();
    }
    ~LightOnDarkScheme()
    {
        ::SetSysColors(static_cast<int>(kElements.size()), kElements.data(), m_before.data());
        Settle();
    }
    LightOnDarkScheme(const LightOnDarkScheme&) = delete;
    LightOnDarkScheme& operator=(const LightOnDarkScheme&) = delete;

private:
    static constexpr std::array<int, 4> kElements = {COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW,
                                                     COLOR_WINDOWTEXT};
    std::array<COLORREF, kElements.size()> m_before{};
};

HWND HeaderOf(TextTable* table)
{
    HWND header = nullptr;
    ::EnumChildWindows(
        static_cast<HWND>(table->GetHandle()),
        [](HWND child, LPARAM found) {
            wchar_t name[32] = {};
            ::GetClassNameW(child, name, 32);
            if (std::wcscmp(name, WC_HEADERW) != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(found) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&header));
    return header;
}

// Of what `window` shows on the screen, the share of pixels in the colour
// of the buttons' text (white, here): its text is read where that is some
// of the pixels, not none and not nearly all.
double ShareOfTextColour(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return 0;
    wxBitmap shown(width, height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shown);
        memory.Blit(0, 0, width, height, &screen, rect.left, rect.top);
    }
    const wxImage image = shown.ConvertToImage();
    int light = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) > 200 && image.GetBlue(x, y) > 200)
                ++light;
        }
    }
    return static_cast<double>(light) / (width * height);
}

TEST(SystemColoursTest, HeadingsAndStatusBarsAreReadInAHighContrastScheme)
{
    FrameFixture frame;
    ChooseMenuItem(frame.Get(), ID_MENU_GRID_MAP);
    MapProbe* map = MapProbe::Of(frame.Get());
    ASSERT_NE(map, nullptr);
    const HWND header = HeaderOf(map->m_squaresTable);
    ASSERT_NE(header, nullptr);
    {
        LightOnDarkScheme scheme;
        struct Part
        {
            const char* name;
            wxTopLevelWindow* top;
            HWND window;
        };
        const Part parts[] = {
            {"the main window's status bar", frame.Get(),
             static_cast<HWND>(frame->statusBar->GetHandle())},
            {"the map's status bar", map, static_cast<HWND>(map->GetStatusBar()->GetHandle())},
            {"the worked squares' headings", map, header}};
        for (const Part& part : parts) {
            SCOPED_TRACE(part.name);
            // On top: the map may lie over the main window.
            part.top->Raise();
            Settle();
            const HWND window = part.window;
            ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
            Settle();
            const double share = ShareOfTextColour(window);
            EXPECT_GT(share, 0.01) << "no text is seen";
            EXPECT_LT(share, 0.5) << "the text is drawn on a background of its own colour";
        }
        EXPECT_EQ(::GetWindowTheme(header), nullptr) << "the headings keep the visual style";
    }
    // The scheme given back, the visual style is too.
    EXPECT_EQ(::GetWindowTheme(header) != nullptr, ::IsThemeActive() != FALSE);
}

} // namespace
