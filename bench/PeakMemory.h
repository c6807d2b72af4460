// The process's peak memory, as each platform measures it.
#pragma once

// Peak resident memory (Linux) or peak working set (Windows), in KiB.
long PeakKilobytes();
