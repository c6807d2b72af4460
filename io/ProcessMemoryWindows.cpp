#include "io/ProcessMemory.h"

namespace quorlan::fsys {

void GiveBackLargeFreedBlocks()
{
    // Nothing to do: the Windows heap gives each block of more than half a
    // mebibyte memory of its own and returns it to the system when it is
    // freed.
}

} // namespace quorlan::fsys
