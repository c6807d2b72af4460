/*
 * Starts from the toolkit's version text and, for Long, appends suffixes the preprocessor chose at
 * compile time.
 */
#include "app/BuildInfo.h"

#include <wx/version.h>

wxString BuildInfo(BuildInfoFormat format)
{
    wxString info = wxVERSION_STRING;
    if (format == Long) {
#if defined(__WXMSW__)
        info << "-Windows";
#elif defined(__WXMAC__)
        info << "-Mac";
#elif defined(__UNIX__)
        // Tested after __WXMAC__ because macOS builds define __UNIX__ too.
        info << "-Linux";
#endif
#if wxUSE_UNICODE
        info << "-Unicode build";
#else
        info << "-ANSI build";
#endif
    }
    return info;
}
