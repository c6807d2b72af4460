/*
 * Compares the calling thread's focused native window with the control's own and its descendants
 * at any depth.
 */
#include "windowtesting/KeyboardFocus.h"

#include <windows.h>

namespace testing_support {

bool HasKeyboard(wxWindow* window)
{
    const HWND focus = ::GetFocus();
    const HWND handle = static_cast<HWND>(window->GetHandle());
    return focus && (focus == handle || ::IsChild(handle, focus));
}

} // namespace testing_support
