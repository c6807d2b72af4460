// Makes the README's pictures of the real window: a Fixed run on a contest
// log and an Adif run on an ADIF log, each captured from the display.
//
//   quorlan_screenshots OUTPUT_FOLDER CONTEST_LOG ADIF_LOG
#include <wx/app.h>
#include <wx/crt.h>
#include <wx/filepicker.h>
#include <wx/utils.h>

#include "app/QuorlanFrame.h"
#include "tools/PickerDialog.h"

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

private:
    // A run leaves the areas at their ends; the picture shows their start,
    // where the rulers are.
    void ScrollToTop()
    {
        for (wxTextCtrl* area : {sourceText, resultText}) {
            area->SetInsertionPoint(0);
            area->ShowPosition(0);
        }
    }
};

void Settle()
{
    for (int i = 0; i < 50; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
}

bool Capture(wxWindow* window, const wxString& file)
{
    Settle();
    const wxRect r = window->GetScreenRect();
    const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d %s", r.width,
                                              r.height, r.x, r.y, file);
    return wxExecute(command, wxEXEC_SYNC) == 0;
}

class ScreenshotApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc != 4) {
            wxPrintf("usage: quorlan_screenshots OUTPUT_FOLDER CONTEST_LOG ADIF_LOG\n");
            return false;
        }
        const wxString out = argv[1];
        auto* frame = new ScreenshotFrame;
        frame->Show();
        Settle();
        frame->FixedRun(argv[2], "42");
        bool ok = Capture(frame, out + "/window-fixed.png");
        frame->AdifRun(argv[3], 1);
        ok = Capture(frame, out + "/window-adif.png") && ok;
        frame->Destroy();
        m_ok = ok;
        return true;
    }

    int OnExit() override { return m_ok ? 0 : 1; }

private:
    bool m_ok = false;
};

} // namespace

wxIMPLEMENT_APP(ScreenshotApp);
