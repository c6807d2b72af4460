// The map window's bar above the map: the summary of what it shows, the
// buttons (Open Log, Add Log, Your Logs, Result Area, Skipped Lines or Without
// Locator, Whole List, Save Picture) and the choices of band, of worked or
// confirmed contacts, and of home. It shows what the window's model holds;
// the window hears its controls.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "map/MapModel.h"

class GridMapBar : public wxPanel
{
public:
    GridMapBar(wxWindow* parent, const quorlan::GridMapModel& model);

    // Shows anew the parts of the model `parts` names (quorlan::ShownPart).
    void ShowModel(unsigned parts);
    // Marks the home field as holding no locator, or as holding one again.
    void MarkHome(bool invalid);

    // The controls, for the window to hear (non-owning, as every window).
    wxStaticText* m_summary;
    wxButton* m_openLog;
    wxButton* m_addLog;
    wxButton* m_logs;
    wxButton* m_resultArea;
    wxButton* m_skipped;
    wxButton* m_whole;
    wxButton* m_save;
    wxChoice* m_band;
    wxChoice* m_which;
    wxTextCtrl* m_home;
    wxCheckBox* m_homeOnly;

private:
    // A control with the label before it.
    using Labelled = std::pair<wxStaticText*, wxWindow*>;
    void LayOut(std::initializer_list<Labelled> choices);
    void ShowMode();

    const quorlan::GridMapModel& m_model;
    bool m_homeMarked = false;
};
