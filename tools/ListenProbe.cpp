// The map window listening beside a real WSJT-X, for the test that runs
// them together (tests/live/wsjtx_peer.sh): it opens LOG in the map, types
// ADDRESS into the UDP address field and clicks Listen to WSJT-X with the
// pointer, then writes what the window shows to DUMP five times a second
// (written whole, then renamed): whether it listens, the contacts counted,
// the datagrams that were no messages, the status line, and a line a heard
// row. A line "answer CALL" in DUMP.do answers that call's row, as Enter on
// it does.
//
//   quorlan_listen_probe LOG ADDRESS DUMP
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/crt.h>
#include <wx/filefn.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/QuorlanFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "ui/TextTable.h"
#include "ui/ToolkitStart.h"

namespace {

class ListenFrame : public QuorlanFrame
{
public:
    ListenFrame(const wxString& log, const wxString& address, const wxString& dump)
        : QuorlanFrame(nullptr), m_log(log), m_address(address), m_dump(dump), m_tick(this)
    {
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    }

    void Start()
    {
        ChooseMenuItem(this, ID_MENU_GRID_MAP);
        MapProbe* map = MapProbe::Of(this);
        if (!map || !map->OpenLog(m_log))
            return;
        m_tick.Start(200);
    }

protected:
    GridMapFrame* CreateGridMap() override { return new MapProbe(this, resultText); }

private:
    void Tick()
    {
        MapProbe* map = MapProbe::Of(this);
        if (!map)
            return;
        if (!m_clicked && map->LogShown() && map->IsUpToDate()) {
            m_clicked = true;
            map->m_address->SetValue(m_address);
            wxUIActionSimulator user;
            user.MouseMove(
                map->m_listen->ClientToScreen(wxPoint(8, map->m_listen->GetSize().y / 2)));
            user.MouseClick();
        }
        Answer(map);
        Dump(map);
    }

    void Answer(MapProbe* map)
    {
        std::ifstream commands(std::string((m_dump + ".do").utf8_str()));
        std::string word;
        std::string call;
        std::size_t line = 0;
        while (commands >> word >> call) {
            if (++line <= m_done || word != "answer")
                continue;
            m_done = line;
            const auto& rows = map->Heard().Rows();
            for (std::size_t row = 0; row < rows.size(); ++row) {
                if (rows[row].call == call)
                    map->AnswerHeard(row);
            }
        }
    }

    void Dump(MapProbe* map)
    {
        std::ostringstream out;
        out << "listening " << map->IsListening() << "\n";
        out << "contacts " << (map->LogShown() ? map->LogShown()->Contacts() : 0) << "\n";
        out << "notmessages " << map->NotMessages() << "\n";
        out << "status " << map->GetStatusBar()->GetStatusText().utf8_str() << "\n";
        TextTable* table = map->m_heardTable;
        for (std::size_t row = 0; row < table->RowCount(); ++row) {
            out << "row";
            for (unsigned column = 0; column < table->ColumnsShown(); ++column)
                out << " " << table->CellShown(row, column).utf8_str();
            out << "\n";
        }
        const std::string path(m_dump.utf8_str());
        std::ofstream(path + ".new", std::ios::binary) << out.str();
        wxRenameFile(m_dump + ".new", m_dump, true);
    }

    wxString m_log;
    wxString m_address;
    wxString m_dump;
    wxTimer m_tick;
    bool m_clicked = false;
    std::size_t m_done = 0;
};

class ListenApp : public wxApp
{
public:
    // As the program's own application object does.
    ListenApp() { PrepareToolkit(); }
    bool OnInit() override
    {
        if (argc != 4) {
            wxPrintf("usage: quorlan_listen_probe LOG ADDRESS DUMP\n");
            return false;
        }
        auto* frame = new ListenFrame(argv[1], argv[2], argv[3]);
        frame->Show();
        frame->Start();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(ListenApp);
