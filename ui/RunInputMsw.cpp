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

} // namespace

RunRequest TakeRunRequest(wxTopLevelWindow* window)
{
    const HWND top = static_cast<HWND>(window->GetHandle());
    // Only the first key waiting is looked at, and the one after an Alt
    // pressed first: taking keys out of the queue and posting them back
    // would change what each finds of the keyboard's state (Ctrl, Shift)
    // when it is handled. An Escape typed after other keys waits with them.
    MSG message;
    if (::PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE) &&
        IsIn(message.hwnd, top)) {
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
    // The close box: pressed in the window's frame, it waits as a click.
    if (::PeekMessageW(&message, top, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_NOREMOVE) &&
        message.wParam == HTCLOSE) {
        Take(message);
        return RunRequest::Quit;
    }
    return RunRequest::None;
}
