#include "windowtesting/ContextMenu.h"

#include <wx/uiaction.h>

#include "windowtesting/GuiTesting.h"

namespace testing_support {

void ChooseLastInContextMenu(wxWindow* window, wxPoint at)
{
    AimAt(window);
    wxUIActionSimulator user;
    user.MouseMove(window->ClientToScreen(at));
    Settle();
    // The menu runs a loop of its own until it is answered: the keys are
    // typed first, and it takes them as it opens. Up from none is the last.
    user.MouseClick(wxMOUSE_BTN_RIGHT);
    user.Char(WXK_UP);
    user.Char(WXK_RETURN);
    Settle();
}

} // namespace testing_support
