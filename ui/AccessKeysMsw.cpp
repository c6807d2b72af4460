#include "ui/AccessKeys.h"

#include <windows.h>

#include <wx/control.h>
#include <wx/stattext.h>

namespace {

// The control shown and enabled in `window` that has `key` as its access
// key, or none.
wxWindow* OwnerOfAccessKey(wxWindow* window, wxChar key)
{
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled())
            continue;
        // The index is into the label without its '&'.
        wxString shown;
        const int at = wxControl::FindAccelIndex(child->GetLabel(), &shown);
        if (at >= 0 && static_cast<std::size_t>(at) < shown.length() &&
            wxTolower(shown[static_cast<std::size_t>(at)]) == key)
            return child;
        if (wxWindow* owner = OwnerOfAccessKey(child, key))
            return owner;
    }
    return nullptr;
}

// What a label names: the next control after it that the keyboard can
// reach (each label is made just before what it names), as GTK has it.
wxWindow* LabelledBy(wxWindow* label)
{
    const wxWindowList& siblings = label->GetParent()->GetChildren();
    auto it = siblings.Find(label);
    for (it = it ? it->GetNext() : nullptr; it; it = it->GetNext()) {
        wxWindow* next = it->GetData();
        if (next->IsShown() && next->IsEnabled() && next->AcceptsFocusFromKeyboard())
            return next;
    }
    return nullptr;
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
    wxWindow* owner = OwnerOfAccessKey(window, letter);
    if (!owner)
        return false;
    // A label in a group inside another is not found by the dialog manager
    // of the outer one: its control gets the keyboard here.
    if (wxDynamicCast(owner, wxStaticText)) {
        if (wxWindow* named = LabelledBy(owner))
            named->SetFocus();
        return true;
    }
    // The dialog manager of the outermost group finds the control and acts
    // as for a key pressed in it: a button is pressed, a check box turned.
    MSG message{};
    wxWindow* focus = wxWindow::FindFocus();
    message.hwnd = static_cast<HWND>((focus ? focus : window)->GetHandle());
    message.message = WM_SYSCHAR;
    message.wParam = static_cast<WPARAM>(letter);
    message.lParam = static_cast<LPARAM>(key.GetRawKeyFlags());
    return ::IsDialogMessageW(static_cast<HWND>(window->GetHandle()), &message) != 0;
}
