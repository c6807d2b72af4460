#include "ui/FileDrop.h"

#include <gtk/gtk.h>

namespace {

// Each ends its signal where the toolkit's handler has had it.
gboolean StopMotionOrDrop(GtkWidget* widget, GdkDragContext*, gint, gint, guint, gpointer signal)
{
    g_signal_stop_emission_by_name(widget, static_cast<const char*>(signal));
    return FALSE;
}

void StopLeave(GtkWidget* widget, GdkDragContext*, guint, gpointer)
{
    g_signal_stop_emission_by_name(widget, "drag-leave");
}

void StopReceived(GtkWidget* widget, GdkDragContext*, gint, gint, GtkSelectionData*, guint, guint,
                  gpointer)
{
    g_signal_stop_emission_by_name(widget, "drag-data-received");
}

// A text view sets what it takes from a drag to its buffer's kinds of text
// each time it is given a buffer (every time the toolkit freezes and thaws
// it): files would no longer come through to the toolkit's target. The
// toolkit's own way is that the target decides, with no list.
void LeaveTheTargetToTheToolkit(GtkWidget* widget, GParamSpec*, gpointer)
{
    gtk_drag_dest_set_target_list(widget, nullptr);
}

} // namespace

void KeepDropFromTheControl(wxWindow* window)
{
    // A text entry or view of GTK's handles drags itself, after the
    // toolkit's handlers (its own run last): where the toolkit's leave a
    // drag to it, it takes the drop as text, or finishes the drag a second
    // time and leaves the program it came from holding the pointer.
    // Connected after the toolkit's, these end each signal there.
    GtkWidget* widget = window->GetConnectWidget();
    g_signal_connect(widget, "drag-motion", G_CALLBACK(StopMotionOrDrop),
                     const_cast<char*>("drag-motion"));
    g_signal_connect(widget, "drag-drop", G_CALLBACK(StopMotionOrDrop),
                     const_cast<char*>("drag-drop"));
    g_signal_connect(widget, "drag-leave", G_CALLBACK(StopLeave), nullptr);
    g_signal_connect(widget, "drag-data-received", G_CALLBACK(StopReceived), nullptr);
    if (GTK_IS_TEXT_VIEW(widget)) {
        g_signal_connect(widget, "notify::buffer", G_CALLBACK(LeaveTheTargetToTheToolkit), nullptr);
        LeaveTheTargetToTheToolkit(widget, nullptr, nullptr);
    }
}
