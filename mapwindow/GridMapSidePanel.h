// The lists beside the map: the worked squares in the order chosen, the
// worked fields, the award progress, the contacts of the square chosen, and
// Save List. It shows what the window's model holds, and tells the window
// what the user chooses in it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "map/MapModel.h"
#include "mapwindow/ListTable.h"

class GridMapSidePanel : public wxPanel
{
public:
    GridMapSidePanel(wxWindow* parent, const quorlan::GridMapModel& model);

    // What the user chooses: a square of the list (its number), a field (its
    // name; again with a double click or Enter), the order of the squares
    // (also by a click on a heading), Save List.
    void OnSquareChosen(std::function<void(std::uint32_t square)> chosen);
    void OnFieldChosen(std::function<void(const std::string& field)> chosen);
    void OnOrderChosen(std::function<void(quorlan::SquareOrder order)> chosen);
    void OnSaveList(const std::function<void()>& save);

    // Shows anew the parts of the model `parts` names (quorlan::ShownPart).
    void ShowModel(unsigned parts);
    // Shows the row of the square chosen selected and in sight; none
    // selected where it has none.
    void SelectChosenSquare();
    // The least size of all it holds, a log's lists shown.
    wxSize LeastSize() const { return m_leastSize; }

protected:
    friend class MapProbe;

    wxChoice* m_order;
    ListTable* m_squaresTable;
    ListTable* m_fieldsTable;
    wxStaticText* m_progressLabel;
    ListTable* m_progressTable;
    wxStaticText* m_contactsLabel;
    ListTable* m_contactsTable;
    wxButton* m_saveList;

private:
    void LayOut(wxStaticText* squaresLabel, wxStaticText* orderLabel, wxStaticText* fieldsLabel);
    void BindControls();
    void ShowMode();

    const quorlan::GridMapModel& m_model;
    std::function<void(std::uint32_t)> m_squareChosen;
    std::function<void(const std::string&)> m_fieldChosen;
    std::function<void(quorlan::SquareOrder)> m_orderChosen;
    wxSize m_leastSize;
};
