// Shows the real window after a run, for the README's pictures: a Fixed run
// on a contest log at a start column, or an Adif run on a log at a length,
// the areas where the run leaves them, at their ends.
// It stays open until it is ended; scripts/screenshots.sh captures it from
// the display, the same way for the Linux build and for the Windows build
// under Wine.
//
//   quorlan_screenshots fixed LOG START_COLUMN
//   quorlan_screenshots adif LOG LENGTH_CHOICE(0: "4", 1: "6")
//   quorlan_screenshots map LOG LENGTH_CHOICE   an Adif run, then View > Grid Map
//   quorlan_screenshots log LOG SQUARE   the map reads LOG by its fields, SQUARE clicked
#include <wx/app.h>
#include <wx/crt.h>
#include <wx/filepicker.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/QuorlanFrame.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/TextTable.h"
#include "ui/ToolkitStart.h"

namespace {

class ScreenshotFrame : public QuorlanFrame
{
public:
    ScreenshotFrame() : QuorlanFrame(nullptr) {}

    void FixedRun(const wxString& path, const wxString& column)
    {
        startColumnText->SetValue(column);
        ConfirmPickerDialog(fixedFilePicker, path);
        Refresh();
    }

    void AdifRun(const wxString& path, int lengthChoice)
    {
        adifLengthChoice->SetSelection(lengthChoice);
        ConfirmPickerDialog(adifFilePicker, path);
        Refresh();
    }

    void OpenMap() { ChooseMenuItem(this, ID_MENU_GRID_MAP); }

    // The map reads `path` as Open Log does; once it shows, the squares
    // most worked first, `square` is clicked in the list, so that its
    // contacts are listed too.
    void OpenLog(const wxString& path, const wxString& square)
    {
        OpenMap();
        MapProbe* map = MapProbe::Of(this);
        if (!map || !map->OpenLog(path))
            return;
        m_wait.Bind(wxEVT_TIMER, [this, map, square](wxTimerEvent&) {
            if (!map->LogShown() || !map->IsUpToDate())
                return;
            m_wait.Stop();
            map->m_order->SetSelection(1);
            wxCommandEvent order(wxEVT_CHOICE, map->m_order->GetId());
            order.SetEventObject(map->m_order);
            order.SetInt(1);
            map->m_order->HandleWindowEvent(order);
            TextTable* squares = map->m_squaresTable;
            for (std::size_t row = 0; row < squares->RowCount(); ++row) {
                if (squares->CellShown(row, 0) == square)
                    ClickRowOnceShown(squares, row);
            }
        });
        m_wait.Start(50);
    }

protected:
    // Clicks `row` (one of the first, in sight) with the real pointer, as
    // the user chooses it, once the toolkit has placed it.
    void ClickRowOnceShown(TextTable* table, std::size_t row)
    {
        m_click.Bind(wxEVT_TIMER, [this, table, row](wxTimerEvent&) {
            const wxRect at = table->RowRect(row);
            if (at.IsEmpty())
                return;
            m_click.Stop();
            wxUIActionSimulator user;
            user.MouseMove(table->ClientToScreen(at.GetLeftTop() + wxPoint(20, at.height / 2)));
            user.MouseClick();
        });
        m_click.Start(100);
    }

    GridMapFrame* CreateGridMap() override { return new MapProbe(this, resultText); }

private:
    wxTimer m_wait;
    wxTimer m_click;
};

class ScreenshotApp : public wxApp
{
public:
    // As the program's own application object does.
    ScreenshotApp() { PrepareToolkit(); }
    bool OnInit() override
    {
        const wxString row = argc == 4 ? argv[1] : wxString();
        if (row != "fixed" && row != "adif" && row != "map" && row != "log") {
            wxPrintf("usage: quorlan_screenshots fixed LOG START_COLUMN | adif|map LOG "
                     "LENGTH_CHOICE | log LOG SQUARE\n");
            return false;
        }
        auto* frame = new ScreenshotFrame;
        frame->Show();
        if (row == "log")
            frame->OpenLog(argv[2], argv[3]);
        else if (row == "fixed")
            frame->FixedRun(argv[2], argv[3]);
        else
            frame->AdifRun(argv[2], argv[3] == "1" ? 1 : 0);
        if (row == "map")
            frame->OpenMap();
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(ScreenshotApp);
