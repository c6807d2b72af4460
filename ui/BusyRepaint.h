// Keeping the window painted while a long run holds it.
#pragma once

// Paints what is waiting to be painted, and takes nothing else from the
// queue: keyboard and mouse input that arrives meanwhile waits, in order,
// until the run is over, as if the window were busy (which it is).
void RepaintWithoutInput();
