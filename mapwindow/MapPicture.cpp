#include "mapwindow/MapPicture.h"

#include <string>
#include <string_view>

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/translation.h>

#include "io/FileBytes.h"
#include "io/SafeSave.h"
#include "map/Coastline.h"

namespace {

bool DrawSvg(const quorlan::MapView& view, const quorlan::GridTally& tally, const MapMarks& marks,
             std::string& bytes)
{
    // The toolkit's SVG device writes a file of its own as it draws: it is
    // made aside and then saved over the target in one step, once it is
    // known to be whole. A full temporary folder cuts it short, which the
    // device tells only by IsOk() while drawing and by a last line missing
    // after it is done.
    const wxString drawing = wxFileName::CreateTempFileName("quorlan-map");
    bool drawn = !drawing.empty();
    if (drawn) {
        // The device's own words on a failed write ("can't write to file
        // descriptor 11") tell a user nothing: ours below do.
        const wxLogNull quiet;
        wxSVGFileDC dc(drawing, view.Width(), view.Height(), 72, _("Grid Map"));
        DrawGridMap(dc, view, tally, quorlan::Coastline::World(), true, marks);
        drawn = dc.IsOk();
    }
    const bool read = drawn && quorlan::ReadFileBytes(drawing, bytes);
    if (!drawing.empty())
        wxRemoveFile(drawing);
    const std::string_view end = "</svg>\n";
    const bool whole = read && bytes.size() >= end.size() &&
                       std::string_view(bytes).substr(bytes.size() - end.size()) == end;
    if (!whole) {
        wxLogError(_("The map picture was not saved: its SVG drawing could not be written whole "
                     "in the temporary folder \"%s\" (is it full?)."),
                   wxFileName::GetTempDir());
        return false;
    }
    return true;
}

bool DrawPng(const quorlan::MapView& view, const quorlan::GridTally& tally, const MapMarks& marks,
             std::string& bytes)
{
    wxBitmap picture(view.Width(), view.Height(), 24);
    {
        wxMemoryDC dc(picture);
        DrawGridMap(dc, view, tally, quorlan::Coastline::World(), false, marks);
    }
    wxMemoryOutputStream png;
    if (!picture.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
        wxLogError(_("The PNG picture of the map could not be made."));
        return false;
    }
    bytes.resize(png.GetSize());
    png.CopyTo(bytes.data(), bytes.size());
    return true;
}

} // namespace

bool SaveMapPicture(const wxString& path, const quorlan::MapView& view,
                    const quorlan::GridTally& tally, const MapMarks& marks)
{
    std::string bytes;
    const bool svg = wxFileName(path).GetExt().Lower() == "svg";
    if (!(svg ? DrawSvg(view, tally, marks, bytes) : DrawPng(view, tally, marks, bytes)))
        return false;
    return quorlan::SaveFileSafely(path, bytes, _("The map picture"));
}
