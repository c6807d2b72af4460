#include "ui/RunInput.h"

#include <windows.h>

namespace {

bool IsIn(HWND window, HWND top)
{
    return window && ::GetAncestor(window, GA_ROOT) == top;
}

// Takes the message that `peeked` shows, the first of its range.
void Take(const MSG& peeked)
{
    MSG taken;
    ::PeekMessageW(&taken, peeked.hwnd, peeked.message, peeked.message, PM_REMOVE);
}

// Whether the key pressed, as it waits, types into a text field or takes
// from it: a character, Backspace, Delete, or a paste or cut.
bool Edits(const MSG& key)
{
    if (key.message != WM_KEYDOWN)
        return false;
    const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    const WPARAM code = key.wParam;
    if (code == VK_BACK || code == VK_DELETE)
        return true;
    if (ctrl)
        return code == 'V' || code == 'X';
    if (code == VK_INSERT)
        return shift;
    return code == VK_SPACE || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
           (code >= VK_NUMPAD0 && code <= VK_DIVIDE) || (code >= VK_OEM_1 && code <= VK_OEM_3) ||
           (code >= VK_OEM_4 && code <= VK_OEM_8) || code == VK_OEM_102;
}

} // namespace

RunRequest TakeRunRequest(wxTopLevelWindow* window, const wxWindow* nameField)
{
    const HWND top = static_cast<HWND>(window->GetHandle());
    // Only the first key pressed that waits is looked at, and the one after
    // an Alt pressed first: taking keys out of the queue and posting them back
    // would change what each finds of the keyboard's state (Ctrl, Shift)
    // when it is handled. An Escape typed after other keys waits with them.
    MSG message;
    if (::PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) &&
        IsIn(message.hwnd, top)) {
        // A key released, or the Enter that started the run (pressed in a
        // file's field, its release and its character wait), presses
        // nothing: an Escape behind them is still the first key pressed.
        MSG pressed;
        const bool nothingPressed = message.message == WM_KEYUP || message.message == WM_SYSKEYUP ||
                                    (message.message == WM_CHAR && message.wParam == '\r');
        if (nothingPressed &&
            ::PeekMessageW(&pressed, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) &&
            IsIn(pressed.hwnd, top) && pressed.wParam == VK_ESCAPE) {
            Take(pressed);
            return RunRequest::Stop;
        }
        if (message.wParam == VK_ESCAPE) {
            Take(message);
            return message.message == WM_KEYDOWN ? RunRequest::Stop : RunRequest::None;
        }
        if (message.message == WM_SYSKEYDOWN && message.wParam == VK_MENU) {
            // Alt: taken to see what follows it, and put back before all
            // input (posted messages come first) unless F4 follows.
            const MSG alt = message;
            Take(alt);
            MSG next;
            if (::PeekMessageW(&next, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) &&
                next.message == WM_SYSKEYDOWN && next.wParam == VK_F4 && IsIn(next.hwnd, top)) {
                Take(next);
                return RunRequest::Quit;
            }
            ::PostMessageW(alt.hwnd, alt.message, alt.wParam, alt.lParam);
        }
    }
    // A key pressed in the field that named the file, behind the release of
    // the one that started the run (Enter), say: left waiting, it is typed
    // once the run is over.
    if (nameField) {
        const HWND field = static_cast<HWND>(nameField->GetHandle());
        MSG pressed;
        if (::PeekMessageW(&pressed, field, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) && Edits(pressed))
            return RunRequest::Renamed;
    }
    // The close box: pressed in the window's frame, it waits as a click.
    if (::PeekMessageW(&message, top, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_NOREMOVE) &&
        message.wParam == HTCLOSE) {
        Take(message);
        return RunRequest::Quit;
    }
    return RunRequest::None;
}
