// What assistive technology reads of the windows: a screen reader (Orca on
// Linux through AT-SPI, NVDA or JAWS on Windows through MSAA) names each
// control by these, where the control shows no text that says what it is,
// or the same text as another ("Browse" three times, "4" twice). Only what
// assistive technology reads changes: the controls look as before, and
// their window names stay the toolkit's defaults.
//
// AccessibilityGtk.cpp and AccessibilityMsw.cpp hold the two ways.
#pragma once

#include <initializer_list>
#include <vector>

#include <wx/string.h>
#include <wx/window.h>

// Names `control` for assistive technology: every native part of it that
// takes the keyboard says the name when it has it.
void SetAccessibleName(wxWindow* control, const wxString& name);

// Names `window`, which the program draws itself, for assistive technology
// as a picture that the keyboard works (the grid map), not an empty panel.
void SetAccessiblePicture(wxWindow* window, const wxString& name);

// Tells assistive technology that `label` (a row's or a column's heading)
// labels `control`, where it has a way to say so (AT-SPI's labelled-by).
void AddAccessibleLabel(wxWindow* control, wxWindow* label);

// Keeps what assistive technology reads of `status` (a status bar) to the
// texts it shows, after every change.
void ShowStatusTextToAssistiveTechnology(wxWindow* status, const wxString& text);

// A control as assistive technology names it, and what labels it.
struct AccessibleControl
{
    wxWindow* control;
    wxString name;
    std::vector<wxWindow*> labels;
};

// Names each of `controls` and tells of its labels: a window's controls
// named in one table.
void NameControls(std::initializer_list<AccessibleControl> controls);
