/*
 * Takes no key: false leaves each one to GTK's own mnemonics.
 */
#include "ui/AccessKeys.h"

bool TakeAccessKey(wxWindow*, const wxKeyEvent&)
{
    return false;
}
