// How the process gives back what it frees.
#pragma once

namespace quorlan::fsys {

// That a large block freed goes back to the system at once, and is no
// longer counted as the program's: a log read, joined and counted leaves
// lists of tens of megabytes behind (the joining's keys, a copy grown into
// a larger one), which the C library would otherwise keep for later. Called
// first thing at the start.
void GiveBackLargeFreedBlocks();

} // namespace quorlan::fsys
