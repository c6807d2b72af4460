#include "ui/TextLimit.h"

void LiftTextLimit(wxTextCtrl* area)
{
    // 0 asks the edit control for its own maximum: for a multi-line control
    // that is as much as its memory takes.
    area->SetMaxLength(0);
}
