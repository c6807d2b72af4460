// The process's peak memory and the processor time it used, as each
// platform measures them.
#pragma once

// Peak resident memory (Linux) or peak working set (Windows), in KiB.
long PeakKilobytes();

// Starts the peak afresh from what the process holds now, where the system
// allows it (Linux); false where it does not.
bool ResetPeak();
// The peak since the last ResetPeak(), in KiB.
long PeakSinceResetKilobytes();

// The processor time the process has used so far, in milliseconds: its own
// work and the system's for it (reading files, say).
double CpuMilliseconds();
