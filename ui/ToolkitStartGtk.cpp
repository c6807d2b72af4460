#include "ui/ToolkitStart.h"

#include <glib.h>

void PrepareToolkit()
{
    // GDK reads this once, as it opens the display; FALSE keeps what the
    // user set.
    g_setenv("GDK_GL", "disable", FALSE);
}
