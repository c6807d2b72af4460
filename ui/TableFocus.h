// A table taking the keyboard, as each toolkit port handles it.
#pragma once

#include <functional>

class wxDataViewCtrl;

// Calls `arriving(true)` when the keyboard starts to come to `table` and
// `arriving(false)` once it has come, with what the toolkit does on its own
// in between: GTK chooses the table's current row if none is chosen, which
// is no choice of the user's. Windows chooses nothing then, and is not
// watched.
void WatchKeyboardArriving(wxDataViewCtrl* table, std::function<void(bool)> arriving);
