#include "ui/AccessKeys.h"

#include <windows.h>

#include <wx/control.h>

namespace {

// Whether a control shown and enabled in `window` has `key` as its access
// key.
bool HasAccessKey(wxWindow* window, wxChar key)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled())
            continue;
        // The index is into the label without its '&'.
        wxString shown;
        const int at = wxControl::FindAccelIndex(child->GetLabel(), &shown);
        if (at >= 0 && static_cast<std::size_t>(at) < shown.length() &&
            wxTolower(shown[static_cast<std::size_t>(at)]) == key)
            return true;
        if (HasAccessKey(child, key))
            return true;
    }
    return false;
}

} // namespace

bool TakeAccessKey(wxWindow* window, const wxKeyEvent& key)
{

    if (!key.AltDown() || key.ControlDown())
        return false;
    const int code = key.GetKeyCode();
    if (!((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')))
        return false;
    const auto letter = static_cast<wxChar>(wxTolower(code));
    if (!HasAccessKey(window, letter))
        return false;
    // The dialog manager of the outermost group finds the control and acts
    // as for a key pressed in it: a button is pressed, a label's field
    // gets the keyboard.
    MSG message{};
    wxWindow* focus = wxWindow::FindFocus();
    message.hwnd = static_cast<HWND>((focus ? focus : window)->GetHandle());
    message.message = WM_SYSCHAR;
    message.wParam = static_cast<WPARAM>(letter);
    message.lParam = static_cast<LPARAM>(key.GetRawKeyFlags());
    return ::IsDialogMessageW(static_cast<HWND>(window->GetHandle()), &message) != 0;
}
