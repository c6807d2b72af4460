/*
 * Hands the first dropped file to a callback, whose answer accepts or refuses the drop.
 */
#include "ui/FileDrop.h"

#include <wx/dnd.h>

namespace {

class FileDropTarget : public wxFileDropTarget
{
public:
    explicit FileDropTarget(ReadDroppedFile read) : m_read(std::move(read)) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) override
    {
        return !files.empty() && m_read(files[0]);
    }

private:
    ReadDroppedFile m_read;
};

} // namespace

void AcceptDroppedFiles(wxWindow* window, const ReadDroppedFile& read)
{
    // The window owns its target.
    window->SetDropTarget(new FileDropTarget(read));
    // Must follow SetDropTarget: on GTK its handlers have to be connected after the toolkit's.
    KeepDropFromTheControl(window);
}
