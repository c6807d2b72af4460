#include "windowtesting/DialogFilter.h"

#include <gtk/gtk.h>

namespace testing_support {

bool DialogListsFile(wxFileDialog& dialog, const wxString& name)
{
    // The filter GTK's chooser applies to what it lists.
    GtkFileFilter* filter = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(dialog.m_widget));
    if (!filter)
        return true; // no filter: everything is listed
    const wxScopedCharBuffer utf8 = name.utf8_str();
    GtkFileFilterInfo info{};
    info.contains = GTK_FILE_FILTER_DISPLAY_NAME;
    info.display_name = utf8.data();
    return gtk_file_filter_filter(filter, &info);
}

} // namespace testing_support
