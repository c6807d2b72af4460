#include "ui/ToolkitStart.h"

void PrepareToolkit()
{
    // Nothing: the Windows toolkit loads OpenGL only for a window that
    // draws with it, which the program has none of.
}
