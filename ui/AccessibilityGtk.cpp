// Assistive technology on Linux reads GTK's accessible objects (ATK),
// which AT-SPI carries to the screen reader. The toolkit sets none of their
// names: they are set here, on every native part of a control that takes
// the keyboard, as GTK gives the focus to a part (a choice's button inside
// its combo box) rather than to the control itself.
#include "ui/Accessibility.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace {

struct Search
{
    // The widgets of the control's own child windows: not parts of it.
    std::vector<GtkWidget*> others;
    std::vector<GtkWidget*> found;
};

void CollectFocusable(GtkWidget* widget, Search& search)
{
    if (std::find(search.others.begin(), search.others.end(), widget) != search.others.end())
        return;
    if (gtk_widget_get_can_focus(widget))
        search.found.push_back(widget);
    if (GTK_IS_CONTAINER(widget)) {
        gtk_container_forall(
            GTK_CONTAINER(widget),
            [](GtkWidget* child, gpointer data) {
                CollectFocusable(child, *static_cast<Search*>(data));
            },
            &search);
    }
}

// The native widget of `control` that its accessible object belongs to,
// and those of its parts that take the keyboard (not its child windows,
// which are controls of their own).
std::vector<GtkWidget*> AccessibleParts(wxWindow* control)
{
    std::vector<GtkWidget*> parts;
    auto* outer = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* inner = control->GetConnectWidget();
    parts.push_back(inner ? inner : outer);
    if (outer && outer != parts.front())
        parts.push_back(outer);
    Search search;
    for (wxWindow* child : control->GetChildren())
        search.others.push_back(static_cast<GtkWidget*>(child->GetHandle()));
    CollectFocusable(outer, search);
    for (GtkWidget* widget : search.found) {
        if (std::find(parts.begin(), parts.end(), widget) == parts.end())
            parts.push_back(widget);
    }
    return parts;
}

} // namespace

void SetAccessibleName(wxWindow* control, const wxString& name)
{
    const wxScopedCharBuffer utf8 = name.utf8_str();
    for (GtkWidget* widget : AccessibleParts(control))
        atk_object_set_name(gtk_widget_get_accessible(widget), utf8.data());
}

void SetAccessiblePicture(wxWindow* window, const wxString& name)
{
    SetAccessibleName(window, name);
    for (GtkWidget* widget : AccessibleParts(window))
        atk_object_set_role(gtk_widget_get_accessible(widget), ATK_ROLE_CANVAS);
}

void AddAccessibleLabel(wxWindow* control, wxWindow* label)
{
    AtkObject* labelObject = gtk_widget_get_accessible(static_cast<GtkWidget*>(label->GetHandle()));
    for (GtkWidget* widget : AccessibleParts(control)) {
        AtkObject* object = gtk_widget_get_accessible(widget);
        atk_object_add_relationship(object, ATK_RELATION_LABELLED_BY, labelObject);
        atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR, object);
    }
}

void ShowStatusTextToAssistiveTechnology(wxWindow* status, const wxString& text)
{
    // The toolkit draws the status bar itself: to assistive technology it
    // is a bare panel until it is given its role and its text.
    AtkObject* object = gtk_widget_get_accessible(static_cast<GtkWidget*>(status->GetHandle()));
    atk_object_set_role(object, ATK_ROLE_STATUSBAR);
    atk_object_set_name(object, text.utf8_str().data());
}
