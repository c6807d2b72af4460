/*
 * Goes through the table in order, setting each control's name before its labels; an empty label
 * list adds none.
 */
#include "ui/Accessibility.h"

void NameControls(std::initializer_list<AccessibleControl> controls)
{
    for (const AccessibleControl& named : controls) {
        SetAccessibleName(named.control, named.name);
        for (wxWindow* label : named.labels)
            AddAccessibleLabel(named.control, label);
    }
}
