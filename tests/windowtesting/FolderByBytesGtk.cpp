/*
 * Drives the native chooser behind a wxFileDialog directly, handing it raw bytes so that no
 * wxString conversion touches the folder's name.
 */
#include "windowtesting/FolderByBytesGtk.h"

#include <gtk/gtk.h>

#include <wx/evtloop.h>
#include <wx/stopwatch.h>

namespace testing_support {

void ChooseFolderByBytes(wxFileDialog& dialog, const std::string& bytes, const char* name)
{
    auto* chooser = GTK_FILE_CHOOSER(dialog.m_widget);
    dialog.Show();
    gtk_file_chooser_set_current_folder(chooser, bytes.c_str());
    const wxStopWatch watch;
    const auto shown = [chooser, &bytes] {
        gchar* folder = gtk_file_chooser_get_current_folder(chooser);
        const bool same = folder && bytes == folder;
        g_free(folder);
        return same;
    };
    // Needs an active event loop; after ten seconds the wait ends and the name is typed all the
    // same.
    while (!shown() && watch.Time() < 10000)
        wxEventLoopBase::GetActive()->DispatchTimeout(10);
    gtk_file_chooser_set_current_name(chooser, name);
    dialog.Hide();
}

} // namespace testing_support
