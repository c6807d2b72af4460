// A log's contacts as the map window's lists show them.
#pragma once

#include <string_view>

#include <wx/string.h>

#include "log/ContactLog.h"

// A call as the window shows it: its bytes as characters, one each.
wxString CallText(std::string_view call);

// A contact's category as the lists name it: its band ("2m"), "Satellite",
// or nothing for none known.
wxString CategoryText(const quorlan::Contact& contact);
