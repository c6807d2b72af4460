#include "ui/TableFocus.h"

#include <gtk/gtk.h>
#include <wx/dataview.h>

namespace {

using Arriving = std::function<void(bool)>;

// GTK chooses the current row in the tree view's own handler of
// "grab-focus", which runs between these two: whether the keyboard comes
// by Tab, by a click or from the program.
void BeforeGrab(GtkWidget*, gpointer watcher)
{
    (*static_cast<Arriving*>(watcher))(true);
}

void AfterGrab(GtkWidget*, gpointer watcher)
{
    (*static_cast<Arriving*>(watcher))(false);
}

void Forget(gpointer watcher, GClosure*)
{
    delete static_cast<Arriving*>(watcher);
}

} // namespace

void WatchKeyboardArriving(wxDataViewCtrl* table, std::function<void(bool)> arriving)
{
    GtkWidget* view = table->GtkGetTreeView();
    auto* before = new Arriving(arriving);
    auto* after = new Arriving(std::move(arriving));
    g_signal_connect_data(view, "grab-focus", G_CALLBACK(BeforeGrab), before, Forget,
                          GConnectFlags(0));
    g_signal_connect_data(view, "grab-focus", G_CALLBACK(AfterGrab), after, Forget,
                          G_CONNECT_AFTER);
}
