// The map window as it is, with what it shows and its controls in reach, for
// the tests, the benchmark and the pictures: as ProbeFrame does for the
// main window. A main window that makes these (CreateGridMap) shows one on
// View > Grid Map.
#pragma once

#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"

class MapProbe : public GridMapFrame
{
public:
    using GridMapFrame::GridMapFrame;

    // The map window that `parent` opened, as a probe; none if it is none.
    static MapProbe* Of(wxWindow* parent)
    {
        return dynamic_cast<MapProbe*>(GridMapFrame::Of(parent));
    }

    const quorlan::GridTally& Tally() const { return m_content->tally; }
    const quorlan::MapContent& Content() const { return *m_content; }
    const quorlan::MapView& View() const { return m_canvas->View(); }
    const quorlan::LogTally* LogShown() const { return m_log.get(); }

    using GridMapFrame::m_addLog;
    using GridMapFrame::m_band;
    using GridMapFrame::m_canvas;
    using GridMapFrame::m_contactsLabel;
    using GridMapFrame::m_contactsTable;
    using GridMapFrame::m_fieldsTable;
    using GridMapFrame::m_home;
    using GridMapFrame::m_homeOnly;
    using GridMapFrame::m_openLog;
    using GridMapFrame::m_order;
    using GridMapFrame::m_progressLabel;
    using GridMapFrame::m_progressTable;
    using GridMapFrame::m_resultArea;
    using GridMapFrame::m_save;
    using GridMapFrame::m_saveList;
    using GridMapFrame::m_skipped;
    using GridMapFrame::m_splitter;
    using GridMapFrame::m_squaresTable;
    using GridMapFrame::m_summary;
    using GridMapFrame::m_which;
    using GridMapFrame::m_whole;
};
