#include "ui/TextAreaTuning.h"

#include <gtk/gtk.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

void LiftTextLimit(wxTextCtrl*)
{
    // The GTK text buffer has no limit to lift.
}

void KeepTextUntilTheEnd(wxTextCtrl* area)
{
    // The text view leaves the window, with its buffer and its layout, and
    // is held where it stays reachable to the end: whatever the window does
    // as it goes, taking the view apart, or even just taking its buffer out
    // of it, walks every line of the text.
    static std::vector<GtkWidget*> kept;
    GtkWidget* view = area->GetConnectWidget();
    GtkWidget* parent = gtk_widget_get_parent(view);
    if (!GTK_IS_TEXT_VIEW(view) || !parent)
        return;
    g_object_ref(view);
    gtk_container_remove(GTK_CONTAINER(parent), view);
    kept.push_back(view);
}

std::size_t AppendPieceChars()
{
    // Each call costs a few microseconds whatever its size; the text
    // buffer's own cost is per character. Larger pieces only take memory.
    return std::size_t{1} << 18;
}

std::size_t AppendPieceLines()
{
    // The text buffer lays its lines out later, in the background: a piece
    // of short lines costs no more than its characters.
    return std::numeric_limits<std::size_t>::max();
}

void AppendPiece(wxTextCtrl* area, const wxString& piece)
{
    // Writing at the insertion point appends, and it is the cheapest call.
    area->WriteText(piece);
}

std::uint64_t AreaBytesPerChar()
{
    // UTF-8 in the buffer, two bytes for the characters from U+0080 (half
    // the bytes of arbitrary data); measured with the window's whole run,
    // layout included.
    return 2;
}

std::uint64_t AreaBytesPerLine()
{
    // The buffer's line and segment records and the view's layout data:
    // measured at about 160 bytes a line on 12.7 million short lines.
    return 200;
}

std::uint64_t AvailableMemory()
{
    std::uint64_t available = std::numeric_limits<std::uint64_t>::max();
    // What the system can give without ending processes.
    std::ifstream info("/proc/meminfo");
    std::uint64_t free = 0;
    bool known = false;
    for (std::string key; info >> key;) {
        std::uint64_t kilobytes = 0;
        info >> kilobytes;
        info.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        if (key == "MemAvailable:" || key == "SwapFree:") {
            free += kilobytes * 1024;
            known = true;
        }
    }
    if (known)
        available = free;
    // What the process's own limit on its address space leaves.
    struct rlimit limit
    {};
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && statm >> pages) {
        const std::uint64_t used = pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
        const std::uint64_t cap = limit.rlim_cur > used ? limit.rlim_cur - used : 0;
        available = std::min(available, cap);
    }
    return available;
}
