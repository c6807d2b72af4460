#include "windowtesting/ContextMenu.h"

#include <gtk/gtk.h>

#include <wx/utils.h>

#include "windowtesting/GuiTesting.h"

namespace testing_support {
namespace {

// Whether a popup menu shows: GTK puts each in a popup window of its own.
bool MenuShows()
{
    bool shows = false;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* window = GTK_WIDGET(item->data);
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
        shows = shows || (gtk_widget_get_visible(window) && child && GTK_IS_MENU(child));
    }
    g_list_free(windows);
    return shows;
}

} // namespace

void ChooseLastInContextMenu(wxWindow* window, wxPoint at)
{
    AimAt(window);
    // Through the X server's test extension, as the device itself does,
    // from another program while this one goes on handling its events: GTK
    // keeps no menu open for the clicks the toolkit's simulator makes.
    const wxPoint on = window->ClientToScreen(at);
    wxExecute(wxString::Format("xdotool mousemove %d %d", on.x, on.y), wxEXEC_SYNC);
    Settle();
    wxExecute("xdotool click 3", wxEXEC_ASYNC);
    // The menu shows and takes the keyboard; Up from none is the last.
    if (!WaitFor(MenuShows, 10))
        return;
    WaitFor([] { return false; }, 0.2);
    wxExecute("xdotool key Up Return", wxEXEC_ASYNC);
    WaitFor([] { return !MenuShows(); }, 10);
    Settle();
}

} // namespace testing_support
