// The part of the map window below the map that listens to WSJT-X or JTDX:
// whether it listens, where (the address and port their UDP server sends
// to), whether the calls of stations whose squares are needed are coloured
// in their own list, and, while it listens, the stations heard now, the
// newest first. It shows the window's model of what is heard; the window
// hears its controls.
#pragma once

#include <functional>
#include <string>

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "map/HeardStations.h"
#include "mapwindow/ListTable.h"

class HeardPanel : public wxPanel
{
public:
    HeardPanel(wxWindow* parent, const quorlan::HeardStations& heard);

    // Shows the rows heard as they are now, the row of the call chosen
    // before still chosen.
    void ShowRows();
    // Shows the table of stations heard, or hides it (while not listening).
    void ShowTable(bool shown);
    // How much higher the panel is with the table shown.
    int TableHeight() const;

    // A row chosen (a click, the arrow keys), and one answered (a double
    // click, Enter): its index in the model's rows.
    void OnRowChosen(std::function<void(std::size_t row)> chosen);
    void OnRowAnswered(std::function<void(std::size_t row)> answered);

    // The controls, for the window to hear (non-owning, as every window).
    wxCheckBox* m_listen;
    wxTextCtrl* m_address;
    wxCheckBox* m_highlight;

protected:
    friend class MapProbe;
    ListTable* m_table;

private:
    const quorlan::HeardStations& m_heard;
    quorlan::HeardList m_list;
    wxStaticText* m_tableLabel;
    // The call of the row chosen, kept chosen as the rows move.
    std::string m_chosenCall;
    bool m_showing = false;
    std::function<void(std::size_t)> m_chosen;
    std::function<void(std::size_t)> m_answered;
};
