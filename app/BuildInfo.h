// The build information shown in the status bar and the About box.
#pragma once

#include <wx/string.h>

enum BuildInfoFormat : int
{
    Short = 0,
    Long = 1
};

// Short: the toolkit's version text, e.g. "wxWidgets 3.2.2".
// Long: the same followed by the platform and the kind of build, e.g.
// "wxWidgets 3.2.2-Linux-Unicode build". Any other value gives the short form.
wxString BuildInfo(BuildInfoFormat format);
