// The process's peak memory, as each platform measures it.
#pragma once

// Peak resident memory (Linux) or peak working set (Windows), in KiB.
long PeakKilobytes();

// Starts the peak afresh from what the process holds now, where the system
// allows it (Linux); false where it does not.
bool ResetPeak();
// The peak since the last ResetPeak(), in KiB.
long PeakSinceResetKilobytes();
