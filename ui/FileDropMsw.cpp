#include "ui/FileDrop.h"

void KeepDropFromTheControl(wxWindow*)
{
    // A window with a drop target of the toolkit's gets the drop alone.
}
