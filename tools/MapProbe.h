// The map window as it is, with what it shows and its controls in reach, for
// the tests, the benchmark and the pictures: as ProbeFrame does for the
// main window. A main window that makes these (CreateGridMap) shows one on
// View > Grid Map.
#pragma once

#include "mapwindow/GridMapBar.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "mapwindow/GridMapSidePanel.h"
#include "mapwindow/HeardPanel.h"

class MapProbe : public GridMapFrame
{
public:
    using GridMapFrame::GridMapFrame;

    // The map window that `parent` opened, as a probe; none if it is none.
    static MapProbe* Of(wxWindow* parent)
    {
        return dynamic_cast<MapProbe*>(GridMapFrame::Of(parent));
    }

    const quorlan::GridMapModel& Model() const { return GridMapFrame::Model(); }
    const quorlan::GridTally& Tally() const { return Model().Content()->tally; }
    const quorlan::MapContent& Content() const { return *Model().Content(); }
    const quorlan::MapView& View() const { return m_canvas->View(); }
    const quorlan::LogTally* LogShown() const { return Model().Logs(); }
    const quorlan::HeardStations& Heard() const { return m_heard; }

    using GridMapFrame::AnswerHeard;
    using GridMapFrame::m_canvas;
    using GridMapFrame::m_splitter;

    // The controls of the bar and of the lists, by the names the window's
    // parts give them.
    wxStaticText* const m_summary = m_bar->m_summary;
    wxButton* const m_openLog = m_bar->m_openLog;
    wxButton* const m_addLog = m_bar->m_addLog;
    wxButton* const m_logs = m_bar->m_logs;
    wxButton* const m_resultArea = m_bar->m_resultArea;
    wxButton* const m_skipped = m_bar->m_skipped;
    wxButton* const m_whole = m_bar->m_whole;
    wxButton* const m_save = m_bar->m_save;
    wxChoice* const m_band = m_bar->m_band;
    wxChoice* const m_which = m_bar->m_which;
    wxTextCtrl* const m_home = m_bar->m_home;
    wxCheckBox* const m_homeOnly = m_bar->m_homeOnly;
    wxChoice* const m_order = m_side->m_order;
    TextTable* const m_squaresTable = m_side->m_squaresTable;
    TextTable* const m_fieldsTable = m_side->m_fieldsTable;
    wxStaticText* const m_progressLabel = m_side->m_progressLabel;
    wxChoice* const m_award = m_side->m_award;
    wxChoice* const m_shading = m_side->m_shading;
    wxChoice* const m_area = m_side->m_area;
    wxButton* const m_needed = m_side->m_needed;
    wxButton* const m_notCounted = m_side->m_notCounted;
    wxButton* const m_saveAwardList = m_side->m_saveAwardList;
    TextTable* const m_progressTable = m_side->m_progressTable;
    wxStaticText* const m_contactsLabel = m_side->m_contactsLabel;
    TextTable* const m_contactsTable = m_side->m_contactsTable;
    wxButton* const m_saveList = m_side->m_saveList;
    wxCheckBox* const m_listen = m_heardPanel->m_listen;
    wxTextCtrl* const m_address = m_heardPanel->m_address;
    wxCheckBox* const m_highlight = m_heardPanel->m_highlight;
    TextTable* const m_heardTable = m_heardPanel->m_table;
};
