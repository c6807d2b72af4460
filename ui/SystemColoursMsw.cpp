#include "ui/SystemColours.h"

#include <wx/event.h>
#include <wx/window.h>

#include <windows.h>
// After the types it uses.
#include <uxtheme.h>

namespace {

int Lightness(COLORREF colour)
{
    return 299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour);
}

bool ColoursOfTheirOwn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    if (::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
        (contrast.dwFlags & HCF_HIGHCONTRASTON))
        return true;
    return Lightness(::GetSysColor(COLOR_BTNTEXT)) > Lightness(::GetSysColor(COLOR_BTNFACE));
}

void Follow(HWND window, bool own)
{
    // A name of no style: none at all, the system's colours (Wine takes no
    // empty name). Null ones: the style the program has everywhere else.
    if (own)
        ::SetWindowTheme(window, L" ", L" ");
    else
        ::SetWindowTheme(window, nullptr, nullptr);
}

BOOL CALLBACK FollowChild(HWND child, LPARAM own)
{
    Follow(child, own != 0);
    return TRUE;
}

void FollowNow(wxWindow* control)
{
    const HWND window = static_cast<HWND>(control->GetHandle());
    if (!window)
        return;
    const bool own = ColoursOfTheirOwn();
    Follow(window, own);
    ::EnumChildWindows(window, FollowChild, own ? 1 : 0);
    control->Refresh();
}

} // namespace

void FollowSystemColours(wxWindow* control)
{
    FollowNow(control);
    control->Bind(wxEVT_SYS_COLOUR_CHANGED, [control](wxSysColourChangedEvent& event) {
        event.Skip();
        FollowNow(control);
    });
}
