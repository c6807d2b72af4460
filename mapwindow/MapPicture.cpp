#include "mapwindow/MapPicture.h"

#include <string>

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
    // The toolkit's SVG device writes a file of its own when it is done:
    // it is made aside and then saved over the target in one step.
    const wxString drawing = wxFileName::CreateTempFileName("quorlan-map");
    {
        wxSVGFileDC dc(drawing, view.Width(), view.Height(), 72, _("Grid Map"));
        DrawGridMap(dc, view, tally, quorlan::Coastline::World(), true, marks);
    }
    const bool read = quorlan::ReadFileBytes(drawing, bytes);
    wxRemoveFile(drawing);
    if (!read || bytes.empty()) {
        wxLogError(_("The SVG drawing of the map could not be made."));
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
