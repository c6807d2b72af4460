// The map as a picture that stands alone: a PNG of what the window shows,
// or an SVG drawing of it, saved safely.
#pragma once

#include <wx/string.h>

#include "map/GridTally.h"
#include "map/MapView.h"
#include "mapwindow/GridMapDrawing.h"

// Draws `view` of `tally` with `marks` and saves it at `path`: as SVG for a
// name ending in .svg, as PNG otherwise. False, said why, where it fails.
bool SaveMapPicture(const wxString& path, const quorlan::MapView& view,
                    const quorlan::GridTally& tally, const MapMarks& marks);
