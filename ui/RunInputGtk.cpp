#include "ui/RunInput.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

// Whether the key pressed types into a text field or takes from it: a
// character, Backspace, Delete, or a paste or cut.
bool Edits(const GdkEventKey& key)
{
    const bool ctrl = (key.state & GDK_CONTROL_MASK) != 0;
    const bool alt = (key.state & GDK_MOD1_MASK) != 0;
    const gunichar typed = gdk_keyval_to_unicode(key.keyval);
    if (typed >= 0x20 && typed != 0x7F && !ctrl && !alt)
        return true;
    switch (key.keyval) {
    case GDK_KEY_BackSpace:
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete:
        return !alt;
    case GDK_KEY_v:
    case GDK_KEY_V:
    case GDK_KEY_x:
    case GDK_KEY_X:
        return ctrl && !alt;
    case GDK_KEY_Insert:
        return (key.state & GDK_SHIFT_MASK) != 0;
    default:
        return false;
    }
}

// What a waiting event asks of the run in `top`, if anything.
// `inNameField`: the keyboard is in the field that named the run's file.
RunRequest RequestOf(const GdkEvent* event, GdkWindow* top, bool inNameField)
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
    if (inNameField && event->type == GDK_KEY_PRESS && Edits(key))
        return RunRequest::Renamed;
    return RunRequest::None;
}

} // namespace

RunRequest TakeRunRequest(wxTopLevelWindow* window, const wxWindow* nameField)
{
    GdkWindow* top = gtk_widget_get_window(static_cast<GtkWidget*>(window->GetHandle()));
    GdkDisplay* display = gdk_display_get_default();
    if (!top || !display)
        return RunRequest::None;
    // Every event that waits is taken, looked at and put back in its order,
    // but those that speak to the run (their key presses and releases both).
    // The window manager's close request is no input: the run's own repaint
    // handles it.
    // A key that renames stays waiting, to be typed after the run.
    const bool inNameField = nameField && wxWindow::FindFocus() == nameField;
    RunRequest request = RunRequest::None;
    std::vector<GdkEvent*> waiting;
    while (GdkEvent* event = gdk_display_get_event(display)) {
        const RunRequest asked = RequestOf(event, top, inNameField);
        if (asked == RunRequest::Renamed) {
            request = std::max(request, asked);
            waiting.push_back(event);
            continue;
        }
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
