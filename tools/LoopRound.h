// One round of the program's own event loop, for the tests that must see
// what waits for it: a message if one comes within a few milliseconds, and
// the toolkit's idle work (showing logged messages, deleting closed windows)
// only where the loop itself would do it. LoopRoundGtk.cpp and
// LoopRoundMsw.cpp hold the two loops' ways.
#pragma once

void RunOneLoopRound();
