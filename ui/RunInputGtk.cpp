#include "ui/RunInput.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <vector>

namespace {

// What a waiting event asks of the run in `top`, if anything.
RunRequest RequestOf(const GdkEvent* event, GdkWindow* top)
{
    if (event->type != GDK_KEY_PRESS && event->type != GDK_KEY_RELEASE)
        return RunRequest::None;
    const GdkEventKey& key = event->key;
    if (!key.window || gdk_window_get_toplevel(key.window) != top)
        return RunRequest::None;
    if (key.keyval == GDK_KEY_Escape)
        return RunRequest::Stop;
    if (key.keyval == GDK_KEY_F4 && (key.state & GDK_MOD1_MASK))
        return RunRequest::Quit;
    return RunRequest::None;
}

} // namespace

RunRequest TakeRunRequest(wxTopLevelWindow* window)
{
    GdkWindow* top = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    GdkDisplay* display = gdk_display_get_default();
    if (!top || !display)
        return RunRequest::None;
    // Every event that waits is taken, looked at and put back in its order,
    // but those that speak to the run (their key presses and releases both).
    // The window manager's close request is no input: the run's own repaint
    // handles it.
    RunRequest request = RunRequest::None;
    std::vector<GdkEvent*> waiting;
    while (GdkEvent* event = gdk_display_get_event(display)) {
        const RunRequest asked = RequestOf(event, top);
        if (asked == RunRequest::None) {
            waiting.push_back(event);
            continue;
        }
        if (event->type == GDK_KEY_PRESS && asked > request)
            request = asked;
        gdk_event_free(event);
    }
    for (GdkEvent* event : waiting) {
        gdk_display_put_event(display, event);
        gdk_event_free(event);
    }
    return request;
}
