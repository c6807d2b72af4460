#include "ui/BusyRepaint.h"

#include <windows.h>

void RepaintWithoutInput()
{
    // Not the toolkit's yield: on Windows it takes the input it may not
    // handle out of the queue and posts it back to the thread, without the
    // window it was meant for, so that typed keys would be lost. Taking only
    // the paint messages leaves input where it is. Looking into the queue at
    // all also tells Windows that the program is not hung.
    MSG message;
    for (int i = 0; i < 100 && ::PeekMessageW(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE);
         ++i)
        ::DispatchMessageW(&message);
}
