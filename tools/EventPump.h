// Handling a window's events the way the program's own loop does, for the
// tests, the benchmark and the tools that drive it.
#pragma once

// Handles what is waiting, waiting up to `milliseconds` for the first
// message, then what that left pending, idle work included (deferred
// destruction, say). Needs an active event loop. Not wxYield(): on Windows
// it looks into the queue without taking from it, and under Wine that never
// shows keyboard or mouse input or timers, which would then wait for ever.
void PumpEvents(unsigned long milliseconds);
