/*
 * Hooks the text view's "populate-popup" signal to append the command to each menu as it opens;
 * choosing the item sends a wxEVT_MENU event from the text area. One heap-allocated Command serves
 * both callbacks, and the signal connection on the view owns it.
 */
#include "ui/TextAreaMenu.h"

#include <gtk/gtk.h>

namespace {

struct Command
{
    wxTextCtrl* area;
    int id;
    wxString label;
};

void Choose(GtkMenuItem*, gpointer data)
{
    const auto* command = static_cast<const Command*>(data);
    wxCommandEvent chosen(wxEVT_MENU, command->id);
    chosen.SetEventObject(command->area);
    command->area->HandleWindowEvent(chosen);
}

// GTK makes the menu anew each time it opens: the command is added each
// time, after a separator.
void AddCommand(GtkTextView*, GtkWidget* popup, gpointer data)
{
    if (!GTK_IS_MENU_SHELL(popup))
        return;
    const auto* command = static_cast<const Command*>(data);
    GtkWidget* separator = gtk_separator_menu_item_new();
    gtk_widget_show(separator);
    gtk_menu_shell_append(GTK_MENU_SHELL(popup), separator);
    wxString label = command->label;
    // Underscores are doubled before "&" becomes "_", GTK's access-key mark: "&A_b" gives "_A__b".
    // In the other order the mark itself would be doubled.
    label.Replace("_", "__");
    label.Replace("&", "_");
    GtkWidget* item = gtk_menu_item_new_with_mnemonic(label.utf8_str());
    // The item only borrows the Command, so no destroy callback is given here.
    g_signal_connect(item, "activate", G_CALLBACK(Choose), data);
    gtk_widget_show(item);
    gtk_menu_shell_append(GTK_MENU_SHELL(popup), item);
}

void Forget(gpointer data, GClosure*)
{
    delete static_cast<Command*>(data);
}

} // namespace

void AddToContextMenu(wxTextCtrl* area, int id, const wxString& label)
{
    g_signal_connect_data(area->GetConnectWidget(), "populate-popup", G_CALLBACK(AddCommand),
                          new Command{area, id, label}, Forget, GConnectFlags(0));
}
