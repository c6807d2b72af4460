#include "ui/SystemColours.h"

void FollowSystemColours(wxWindow*)
{
    // GTK's themes, high contrast among them, draw every part in their own
    // colours, text and background alike.
}
