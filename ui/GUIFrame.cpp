#include "ui/GUIFrame.h"

#include "ui/WindowSize.h"

#include <initializer_list>

#include <wx/font.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/Accessibility.h"
#include "ui/SpokenStatusBar.h"
#include "ui/TextAreaMenu.h"
#include "ui/TextAreaTuning.h"
#include "ui/TypedPathFilter.h"
#include "ui/WindowSize.h"

namespace {

// Sizes in pixels are those of a display of 96 DPI, scaled to the window's
// own (FromDIP): at 144 or 192 DPI, as most laptops have, they would
// otherwise be a third or half as large as everything else. (GTK scales the
// whole window itself: there FromDIP changes nothing.)
constexpr int kBorder = 5;

wxStaticText* AddLabel(wxWindow* parent, wxSizer* sizer, const wxString& label)
{
    auto* text = new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0);
    text->Wrap(-1);
    sizer->Add(text, 0, wxALL, parent->FromDIP(kBorder));
    return text;
}

// `grows`: the picker takes the width its column gets.
wxFilePickerCtrl* AddFilePicker(wxWindow* parent, wxSizer* sizer, long style, bool grows)
{
    // Every file: "*.*" means that on Windows but only names with a dot on
    // GTK, where a log named K1ABC would not show; the toolkit's own pattern
    // for all files is right on each.
    auto* picker =
        new wxFilePickerCtrl(parent, wxID_ANY, wxEmptyString, "Select a file", wxALL_FILES_PATTERN,
                             wxDefaultPosition, wxDefaultSize, style);
    sizer->Add(picker, 0, grows ? wxALL | wxEXPAND : wxALL, parent->FromDIP(kBorder));
    return picker;
}

wxChoice* AddLengthChoice(wxWindow* parent, wxSizer* sizer)
{
    const wxString lengths[] = {"4", "6"};
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition,
                                parent->FromDIP(wxSize(60, -1)), WXSIZEOF(lengths), lengths, 0);
    choice->SetSelection(0);
    sizer->Add(choice, 0, wxALL, parent->FromDIP(kBorder));
    return choice;
}

} // namespace

template <typename Visit> void GUIFrame::VisitConnections(Visit&& visit)
{
    visit(this, wxEVT_CLOSE_WINDOW, &GUIFrame::OnCloseWindow, wxID_ANY);
    visit(this, wxEVT_MENU, &GUIFrame::OnMenuQuit, ID_MENU_QUIT);
    visit(this, wxEVT_MENU, &GUIFrame::OnMenuAbout, ID_MENU_ABOUT);
    visit(fixedFilePicker, wxEVT_FILEPICKER_CHANGED, &GUIFrame::OnFixedFileChanged, wxID_ANY);
    visit(saveFilePicker, wxEVT_FILEPICKER_CHANGED, &GUIFrame::OnSaveFileChanged, wxID_ANY);
    visit(adifFilePicker, wxEVT_FILEPICKER_CHANGED, &GUIFrame::OnAdifFileChanged, wxID_ANY);
    visit(this, wxEVT_MENU, &GUIFrame::OnMenuGridMap, ID_MENU_GRID_MAP);
    visit(this, wxEVT_MENU, &GUIFrame::OnMenuUseColumn, ID_MENU_USE_COLUMN);
}

GUIFrame::GUIFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : wxFrame(parent, id, title, pos, size, style, wxASCII_STR(wxFrameNameStr))
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    menuBar = new wxMenuBar(0);
    fileMenu = new wxMenu();
    fileMenu->Append(
        new wxMenuItem(fileMenu, ID_MENU_USE_COLUMN, "&Use Column\tCtrl+U",
                       "Read the Fixed file again from the column of the caret in the Source area",
                       wxITEM_NORMAL));
    fileMenu->AppendSeparator();
    fileMenu->Append(new wxMenuItem(fileMenu, ID_MENU_QUIT, "&Quit\tAlt+F4", "Quit the application",
                                    wxITEM_NORMAL));
    menuBar->Append(fileMenu, "&File");
    viewMenu = new wxMenu();
    viewMenu->Append(new wxMenuItem(viewMenu, ID_MENU_GRID_MAP, "Grid &Map\tCtrl+M",
                                    "Show the listed locators on a map", wxITEM_NORMAL));
    menuBar->Append(viewMenu, "&View");
    helpMenu = new wxMenu();
    helpMenu->Append(new wxMenuItem(helpMenu, ID_MENU_ABOUT, "&About\tF1",
                                    "Show info about this application", wxITEM_NORMAL));
    menuBar->Append(helpMenu, "&Help");
    SetMenuBar(menuBar);

    statusBar = CreateStatusBar(2, wxSTB_SIZEGRIP, wxID_ANY, wxASCII_STR(wxStatusLineNameStr));

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    mainPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);

    resultLabel = AddLabel(mainPanel, panelSizer, "Result");
    resultText = new wxTextCtrl(mainPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxTE_MULTILINE);
    LiftTextLimit(resultText);
    const int border = mainPanel->FromDIP(kBorder);
    panelSizer->Add(resultText, 1, wxEXPAND, border);
    separatorLine =
        new wxStaticLine(mainPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    panelSizer->Add(separatorLine, 0, wxEXPAND | wxALL, border);
    sourceLabel = AddLabel(mainPanel, panelSizer, "Source");
    sourceText = new wxTextCtrl(mainPanel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, wxTE_MULTILINE | wxHSCROLL);
    // Fixed pitch keeps every byte in its column under the rulers.
    sourceText->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_TELETYPE,
                               wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                               wxFONTENCODING_DEFAULT));
    // The font is the control's own and shows on all its text. Kept as a
    // default style as well, it would be applied to every piece of text
    // appended, which more than doubles the cost of filling the area.
    sourceText->SetDefaultStyle(wxTextAttr());
    LiftTextLimit(sourceText);
    panelSizer->Add(sourceText, 1, wxEXPAND, border);

    auto* gridSizer = new wxFlexGridSizer(3, 5, 0, 0);
    gridSizer->SetFlexibleDirection(wxBOTH);
    gridSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // The file fields take the width the window has to spare: a path is
    // long, and the wider the window, the more of it shows.
    gridSizer->AddGrowableCol(1);

    typeHeader = AddLabel(mainPanel, gridSizer, "Type");
    fileHeader = AddLabel(mainPanel, gridSizer, "File");
    locLengthHeader = AddLabel(mainPanel, gridSizer, "Loc Length");
    startColumnHeader = AddLabel(mainPanel, gridSizer, "Start Column");
    saveHeader = AddLabel(mainPanel, gridSizer, "Save");

    fixedLabel = AddLabel(mainPanel, gridSizer, "Fixed");
    fixedFilePicker = AddFilePicker(mainPanel, gridSizer,
                                    wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, true);
    fixedLengthChoice = AddLengthChoice(mainPanel, gridSizer);
    startColumnText = new wxTextCtrl(mainPanel, wxID_ANY, "1", wxDefaultPosition,
                                     mainPanel->FromDIP(wxSize(45, -1)), 0);
    gridSizer->Add(startColumnText, 0, wxALL, border);
    saveFilePicker =
        AddFilePicker(mainPanel, gridSizer, wxFLP_SAVE | wxFLP_OVERWRITE_PROMPT, false);

    adifLabel = AddLabel(mainPanel, gridSizer, "Adif");
    adifFilePicker = AddFilePicker(mainPanel, gridSizer,
                                   wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, true);
    adifLengthChoice = AddLengthChoice(mainPanel, gridSizer);

    panelSizer->Add(gridSizer, 0, wxEXPAND, border);
    mainPanel->SetSizer(panelSizer);
    mainPanel->Layout();
    panelSizer->Fit(mainPanel);
    frameSizer->Add(mainPanel, 1, wxEXPAND | wxALL, 0);
    SetSizer(frameSizer);
    // Never smaller than its controls whole: each area keeps a few lines in
    // sight, and the rows below them their fields and buttons.
    for (wxTextCtrl* area : {resultText, sourceText})
        area->SetMinSize(wxSize(-1, FromDIP(64)));
    KeepControlsWhole(this, frameSizer);
    Layout();

    // A path typed into an open picker's field counts only once it names an
    // existing file, not at every keystroke.
    FilterTypedPaths(fixedFilePicker);
    FilterTypedPaths(adifFilePicker);
    AddToContextMenu(sourceText, ID_MENU_USE_COLUMN, "&Use Column");
    NameForAssistiveTechnology();

    VisitConnections([this](wxEvtHandler* source, const auto& type, auto handler, int winid) {
        source->Bind(type, handler, this, winid);
    });
}

wxStatusBar* GUIFrame::OnCreateStatusBar(int number, long style, wxWindowID id,
                                         const wxString& name)
{
    return SpokenStatusBar::Create(this, number, style, id, name);
}

void GUIFrame::NameForAssistiveTechnology()
{
    NameControls({
        {mainPanel, "Quorlan", {}},
        {resultText, "Result", {resultLabel}},
        {sourceText, "Source", {sourceLabel}},
        {fixedFilePicker, "Fixed file picker", {}},
        {fixedFilePicker->GetTextCtrl(), "Fixed file", {fixedLabel, fileHeader}},
        {fixedFilePicker->GetPickerCtrl(), "Browse for the Fixed file", {fixedLabel}},
        {fixedLengthChoice, "Fixed locator length", {fixedLabel, locLengthHeader}},
        {startColumnText, "Start column", {fixedLabel, startColumnHeader}},
        {saveFilePicker, "Save picker", {}},
        {saveFilePicker->GetPickerCtrl(), "Browse for the file to save to", {saveHeader}},
        {adifFilePicker, "Adif file picker", {}},
        {adifFilePicker->GetTextCtrl(), "Adif file", {adifLabel, fileHeader}},
        {adifFilePicker->GetPickerCtrl(), "Browse for the Adif file", {adifLabel}},
        {adifLengthChoice, "Adif locator length", {adifLabel, locLengthHeader}},
    });
}

GUIFrame::~GUIFrame()
{
    VisitConnections([this](wxEvtHandler* source, const auto& type, auto handler, int winid) {
        source->Unbind(type, handler, this, winid);
    });
}
