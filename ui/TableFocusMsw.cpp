#include "ui/TableFocus.h"

void WatchKeyboardArriving(wxDataViewCtrl*, std::function<void(bool)>)
{
    // The toolkit's own table on Windows makes a row current as the
    // keyboard comes, and chooses none.
}
