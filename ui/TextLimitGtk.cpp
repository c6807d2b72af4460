#include "ui/TextLimit.h"

void LiftTextLimit(wxTextCtrl*)
{
    // The GTK text buffer has no limit to lift.
}
