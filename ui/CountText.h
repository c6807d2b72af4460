// Counts as the windows show them, written by text/Counts.h: "2,822
// locators", the same on screen as in every text the plain rooms make.
#pragma once

#include <cstdint>

#include <wx/string.h>

// 2822 as "2,822".
wxString CountText(std::uint64_t count);

// The count with the word for one or for many: "1 line", "2,038 lines".
wxString CountOf(std::uint64_t count, const char* one, const char* many);
