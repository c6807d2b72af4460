// Counts as the window says them: "2,822 locators", with the thousands
// separated whatever the system's locale, as every other text of the
// program is English.
#pragma once

#include <cstdint>

#include <wx/string.h>

// 2822 as "2,822".
wxString CountText(std::uint64_t count);

// The count with the word for one or for many: "1 line", "2,038 lines".
wxString CountOf(std::uint64_t count, const char* one, const char* many);
