/*
 * Asks GTK which widget has the focus within the top-level window, active or not, and accepts the
 * control's own widget or a descendant.
 */
#include "windowtesting/KeyboardFocus.h"

#include <gtk/gtk.h>

#include <wx/toplevel.h>

namespace testing_support {

bool HasKeyboard(wxWindow* window)
{
    auto* top = GTK_WINDOW(wxGetTopLevelParent(window)->GetHandle());
    GtkWidget* focus = gtk_window_get_focus(top);
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

} // namespace testing_support
