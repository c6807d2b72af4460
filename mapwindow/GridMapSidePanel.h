// The lists beside the map: the worked squares in the order chosen, the
// worked fields, the award progress with the award and the area chosen,
// the map's shading and what goes with them, the contacts of the square
// chosen, and Save List. It
// shows what the window's model holds, and tells the window what the user
// chooses in it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include "map/MapModel.h"
#include "mapwindow/ListTable.h"

// Scrolled up and down where the window is shorter than all it holds: on a
// small screen or at a large scale (GDK_SCALE=2 on a screen 1,000 pixels
// high), the window fits and Save List stays within reach.
class GridMapSidePanel : public wxScrolled<wxPanel>
{
public:
    GridMapSidePanel(wxWindow* parent, const quorlan::GridMapModel& model);

    // What the user chooses: a square of the list (its number), a field (its
    // name; again with a double click or Enter), the order of the squares
    // (an entry of the model's, or a click on a column's heading), an award
    // (an entry of the model's: from the choice or a row of the progress), an
    // area (an entry of the model's).
    void OnSquareChosen(std::function<void(std::uint32_t square)> chosen);
    void OnFieldChosen(std::function<void(const std::string& field)> chosen);
    void OnOrderChosen(std::function<void(std::size_t entry)> chosen);
    void OnColumnClicked(std::function<void(std::size_t column)> clicked);
    void OnAwardChosen(std::function<void(std::size_t entry)> chosen);
    void OnAreaChosen(std::function<void(std::size_t entry)> chosen);
    // How the map is shaded: by what the squares are to the award or band,
    // or by their counts.
    void OnShadingChosen(std::function<void(quorlan::Shading shading)> chosen);
    // The buttons: Save List, Needed Squares, Not Counted, Save Award List.
    void OnButton(wxButton* button, const std::function<void()>& pressed);

    // Shows anew the parts of the model `parts` names (quorlan::ShownPart).
    void ShowModel(unsigned parts);
    // Shows the row of the square chosen selected and in sight; none
    // selected where it has none.
    void SelectChosenSquare();
    // The least size it is given: as wide as all it holds shows; as high as
    // its worked squares need, the rest scrolled to.
    wxSize LeastSize() const;

    // Laid out as wide as it is shown: only up and down does it scroll.
    bool Layout() override;

    wxButton* SaveListButton() const { return m_saveList; }
    wxButton* NeededButton() const { return m_needed; }
    wxButton* NotCountedButton() const { return m_notCounted; }
    wxButton* SaveAwardListButton() const { return m_saveAwardList; }

protected:
    friend class MapProbe;

    wxChoice* m_order;
    ListTable* m_squaresTable;
    ListTable* m_fieldsTable;
    wxStaticText* m_progressLabel;
    wxStaticText* m_awardLabel;
    wxChoice* m_award;
    wxStaticText* m_shadingLabel;
    wxChoice* m_shading;
    wxStaticText* m_areaLabel;
    wxChoice* m_area;
    ListTable* m_progressTable;
    wxButton* m_needed;
    wxButton* m_notCounted;
    wxButton* m_saveAwardList;
    wxStaticText* m_contactsLabel;
    ListTable* m_contactsTable;
    wxButton* m_saveList;

private:
    void MakeAwardControls();
    void LayOut(wxStaticText* squaresLabel, wxStaticText* orderLabel, wxStaticText* fieldsLabel);
    wxSizer* LaidOutProgress();
    void BindControls();
    void ShowMode();
    void ShowAwards();
    // Sets a choice's entries where they differ, and the one chosen.
    static void ShowEntries(wxChoice* choice, const std::vector<std::string>& entries,
                            std::size_t chosen);

    const quorlan::GridMapModel& m_model;
    std::function<void(std::uint32_t)> m_squareChosen;
    std::function<void(const std::string&)> m_fieldChosen;
    std::function<void(std::size_t)> m_orderChosen;
    std::function<void(std::size_t)> m_columnClicked;
    std::function<void(std::size_t)> m_awardChosen;
    std::function<void(std::size_t)> m_areaChosen;
    std::function<void(quorlan::Shading)> m_shadingChosen;
    // The worked squares and fields, which the panel is at least as high as.
    wxSizer* m_worked = nullptr;
    bool m_layingOut = false;
    bool m_scrolls = false;
};
