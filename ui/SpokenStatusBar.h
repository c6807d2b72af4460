// A status bar whose texts reach a screen reader as they change: the
// greeting, the progress of a long run, the square under the map's
// pointer. It looks and behaves as the toolkit's own.
#pragma once

#include <wx/statusbr.h>

class SpokenStatusBar : public wxStatusBar
{
public:
    SpokenStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

    // What a frame's OnCreateStatusBar() makes: this status bar with
    // `fields` fields.
    static wxStatusBar* Create(wxWindow* parent, int fields, long style, wxWindowID id,
                               const wxString& name);

protected:
    void DoUpdateStatusText(int number) override;
};
