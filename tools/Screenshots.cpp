// Shows the real window after a run, for the README's pictures: a Fixed run
// on a contest log at a start column, or an Adif run on a log at a length.
// It stays open until it is ended; scripts/screenshots.sh captures it from
// the display, the same way for the Linux build and for the Windows build
// under Wine.
//
//   quorlan_screenshots fixed LOG START_COLUMN
//   quorlan_screenshots adif LOG LENGTH_CHOICE(0: "4", 1: "6")
//   quorlan_screenshots map LOG LENGTH_CHOICE   an Adif run, then View > Grid Map
//   quorlan_screenshots log LOG SQUARE   the map reads LOG by its fields, SQUARE chosen
#include <wx/app.h>
#include <wx/crt.h>
#include <wx/filepicker.h>
#include <wx/timer.h>

#include "app/QuorlanFrame.h"
#include "mapwindow/GridMapFrame.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/TextTable.h"

namespace {

class ScreenshotFrame : public QuorlanFrame
{
public:
    ScreenshotFrame() : QuorlanFrame(nullptr) {}

    void FixedRun(const wxString& path, const wxString& column)
    {
        startColumnText->SetValue(column);
        ConfirmPickerDialog(fixedFilePicker, path);
        ScrollToTop();
    }

    void AdifRun(const wxString& path, int lengthChoice)
    {
        adifLengthChoice->SetSelection(lengthChoice);
        ConfirmPickerDialog(adifFilePicker, path);
        ScrollToTop();
    }

    void OpenMap() { ChooseMenuItem(this, ID_MENU_GRID_MAP); }

    // The map reads `path` as Open Log does; once it shows, `square` is
    // chosen in its list, so that its contacts are listed too.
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
            TextTable* squares = map->m_squaresTable;
            for (std::size_t row = 0; row < squares->RowCount(); ++row) {
                if (squares->CellShown(row, 0) != square)
                    continue;
                // As a key pressed in the list chooses it.
                wxKeyEvent key(wxEVT_KEY_DOWN);
                key.SetEventObject(squares->GetMainWindow());
                squares->GetMainWindow()->ProcessWindowEvent(key);
                squares->ChooseRow(row);
            }
        });
        m_wait.Start(50);
    }

protected:
    GridMapFrame* CreateGridMap() override { return new MapProbe(this, resultText); }

private:
    // A run leaves the areas at their ends; the picture shows their start,
    // where the rulers are.
    void ScrollToTop()
    {
        for (wxTextCtrl* area : {sourceText, resultText}) {
            area->SetInsertionPoint(0);
            area->ShowPosition(0);
        }
        // Where the file dialog stood for a moment is painted again.
        Refresh();
    }

    wxTimer m_wait;
};

class ScreenshotApp : public wxApp
{
public:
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
