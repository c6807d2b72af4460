// Loaded into a program (LD_PRELOAD) to make every flush to the disk fail,
// as on a disk that breaks: what a save must then report.
#include <cerrno>

extern "C" {

int fsync(int)
{
    errno = EIO;
    return -1;
}

int fdatasync(int)
{
    errno = EIO;
    return -1;
}

} // extern "C"
