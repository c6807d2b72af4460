/*
 * Keeps a map window in step with the text of a control that is handed in. A change of the text
 * starts a timer; when it runs out, Reload counts the locators, writes the summary and passes the
 * tally to the canvas. The frame owns the tally, and the canvas draws from it by pointer. Saving
 * draws the same view and tally again, as SVG or PNG, and hands over the finished bytes to be
 * written to the target.
 */
#include "map/GridMapFrame.h"

#include <string>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/translation.h>

#include "extract/ByteText.h"
#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "map/Coastline.h"
#include "map/GridMapCanvas.h"
#include "map/GridMapDrawing.h"
#include "ui/ProgramIcon.h"
#include "ui/WindowSize.h"

const char* const GridMapFrame::kName = "gridmap";

namespace {

// How long the Result area must stay unchanged before the map reads it.
constexpr int kReloadAfterMs = 150;

// The narrowed count only picks the singular or plural form; the number shown comes from the full
// 64 bits.
wxString Plural(const char* one, const char* many, std::uint64_t count)
{
    return wxString::Format(wxGetTranslation(one, many, static_cast<unsigned>(count)),
                            std::to_string(count));
}

} // namespace

// Three locators in two squares of one field, with one bad line, read in English: "3 locators, 2
// distinct squares in 1 field; 1 line is not a locator and is skipped".
wxString GridSummary(const quorlan::GridTally& tally)
{
    wxString summary = Plural("%s locator", "%s locators", tally.locators) + ", " +
                       Plural("%s distinct square", "%s distinct squares", tally.distinctSquares) +
                       " " + Plural("in %s field", "in %s fields", tally.fields);
    if (tally.skipped > 0) {
        summary += "; " + Plural("%s line is not a locator and is skipped",
                                 "%s lines are not locators and are skipped", tally.skipped);
    }
    return summary;
}

// Looks the window up by the name the constructor gives it. The result is null when there is none,
// so callers must test it.
GridMapFrame* GridMapFrame::Of(wxWindow* parent)
{
    return wxDynamicCast(FindWindowByName(kName, parent), GridMapFrame);
}

GridMapFrame::GridMapFrame(wxWindow* parent, wxTextCtrl* result)
    : wxFrame(parent, wxID_ANY, _("Grid Map"), wxDefaultPosition,
              WindowSizeOnDisplay(wxSize(820, 560), parent), wxDEFAULT_FRAME_STYLE, kName),
      m_result(result), m_reload(this)
{
    // SavePicture needs the PNG handler. It is looked for first so that a second map window does
    // not add another; wxImage owns the one added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    UseProgramIcon(this);
    auto* panel = new wxPanel(this);
    m_summary = new wxStaticText(panel, wxID_ANY, wxEmptyString);
    m_save = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Save Picture\xE2\x80\xA6"));
    m_canvas = new GridMapCanvas(panel);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(m_summary, 1, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(5));
    top->Add(m_save, 0, wxALL, FromDIP(5));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 0, wxEXPAND);
    column->Add(m_canvas, 1, wxEXPAND);
    panel->SetSizer(column);
    CreateStatusBar(1);
    SetStatusText(_("Wheel or + and - to zoom, drag to move"));

    m_save->Bind(wxEVT_BUTTON, &GridMapFrame::OnSaveButton, this);
    Bind(wxEVT_TIMER, &GridMapFrame::OnReloadTimer, this);
    // The control is not a child of this frame, so the destructor has to take this binding back.
    m_result->Bind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
    // The first Reload fits the map to the canvas, so the sizes are settled before it.
    Layout();
    Reload();
}

GridMapFrame::~GridMapFrame()
{
    // The control may have gone first, in which case there is nothing to unbind; otherwise no
    // later change of text may reach this frame.
    if (m_result)
        m_result->Unbind(wxEVT_TEXT, &GridMapFrame::OnResultChanged, this);
}

const quorlan::MapView& GridMapFrame::View() const
{
    return m_canvas->View();
}

void GridMapFrame::Reload()
{
    if (!m_result)
        return;
    // The tally is replaced in place, so the canvas's pointer to it stays good. ShowTally must
    // still follow, to fit the view if need be and repaint.
    m_tally = quorlan::TallyLocators(quorlan::TextToBytes(m_result->GetValue()));
    m_summary->SetLabel(GridSummary(m_tally));
    m_canvas->ShowTally(m_tally);
}

void GridMapFrame::OnResultChanged(wxCommandEvent& event)
{
    // Skipping lets the control's other handlers see the change as well.
    event.Skip();
    // Each change starts the wait afresh: with changes at 0, 100 and 200 ms, the text is read
    // once, at about 350 ms. A long list is thus not counted again at every keystroke.
    m_reload.StartOnce(kReloadAfterMs);
}

void GridMapFrame::OnReloadTimer(wxTimerEvent&)
{
    Reload();
}

// The extension alone picks the format: svg in any case of letters, and PNG for everything else.
// The picture has the canvas's size in pixels and shows the same part of the map. If the drawing
// can't be made, an error is logged and false returned before the target is touched.
bool GridMapFrame::SavePicture(const wxString& path)
{
    const quorlan::MapView& view = m_canvas->View();
    const quorlan::Coastline& land = quorlan::Coastline::World();
    std::string bytes;
    if (wxFileName(path).GetExt().Lower() == "svg") {
        // The toolkit's SVG device writes a file of its own when it is done:
        // it is made aside and then saved over the target in one step.
        const wxString drawing = wxFileName::CreateTempFileName("quorlan-map");
        {
            // The device completes its file when it is destroyed, so the inner block must end
            // before the file is read.
            wxSVGFileDC dc(drawing, view.Width(), view.Height(), 72, _("Grid Map"));
            // The last argument asks for each square as a rectangle of its own at every zoom,
            // where the screen would get a stretched bitmap for small ones.
            DrawGridMap(dc, view, m_tally, land, true);
        }
        const bool read = quorlan::ReadFileBytes(drawing, bytes);
        // Removed before the check, so that the temporary file does not stay behind when reading
        // it failed.
        wxRemoveFile(drawing);
        if (!read || bytes.empty()) {
            wxLogError(_("The SVG drawing of the map could not be made."));
            return false;
        }
    } else {
        wxBitmap picture(view.Width(), view.Height(), 24);
        {
            // The block ends the DC's hold on the bitmap before the bitmap is converted to an
            // image.
            wxMemoryDC dc(picture);
            DrawGridMap(dc, view, m_tally, land);
        }
        wxMemoryOutputStream png;
        if (!picture.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
            wxLogError(_("The PNG picture of the map could not be made."));
            return false;
        }
        // CopyTo fills a buffer that is already there, so the string gets its full length first.
        bytes.resize(png.GetSize());
        png.CopyTo(bytes.data(), bytes.size());
    }
    return quorlan::SaveFileSafely(path, bytes);
}

void GridMapFrame::OnSaveButton(wxCommandEvent&)
{
    wxFileDialog dialog(this, _("Save the map as a picture"), wxEmptyString, "grid-map.png",
                        _("PNG picture (*.png)|*.png|SVG drawing (*.svg)|*.svg"),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // An extension other than png or svg is kept and the new one added after it: "list.old"
    // becomes "list.old.png". Filter 1 is SVG, the second in the dialog's list.
    wxFileName name(dialog.GetPath());
    // The kind chosen in the dialog, where the name gives none.
    if (name.GetExt().Lower() != "png" && name.GetExt().Lower() != "svg")
        name.SetFullName(name.GetFullName() + (dialog.GetFilterIndex() == 1 ? ".svg" : ".png"));
    SavePicture(name.GetFullPath());
}
