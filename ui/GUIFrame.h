// The main window's layout: menus, status bar, the two text areas and the
// grid of file rows. It holds no behaviour; QuorlanFrame overrides the
// eight handlers.
#pragma once

#include <wx/choice.h>
#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

enum
{
    ID_MENU_QUIT = 1000,
    ID_MENU_ABOUT = 1001,
    ID_MENU_GRID_MAP = 1002,
    ID_MENU_USE_COLUMN = 1003
};

class GUIFrame : public wxFrame
{
public:
    GUIFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
             const wxSize& size, long style);
    ~GUIFrame() override;

    GUIFrame(const GUIFrame&) = delete;
    GUIFrame& operator=(const GUIFrame&) = delete;

protected:
    // Each default lets the event pass on unhandled.
    virtual void OnCloseWindow(wxCloseEvent& event) { event.Skip(); }
    virtual void OnMenuQuit(wxCommandEvent& event) { event.Skip(); }
    virtual void OnMenuAbout(wxCommandEvent& event) { event.Skip(); }
    virtual void OnFixedFileChanged(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void OnSaveFileChanged(wxFileDirPickerEvent& event) { event.Skip(); }
    virtual void OnAdifFileChanged(wxFileDirPickerEvent& event) { event.Skip(); }
    // Additions to the window as first laid out: View > Grid Map, and File >
    // Use Column (also in the Source area's context menu).
    virtual void OnMenuGridMap(wxCommandEvent& event) { event.Skip(); }
    virtual void OnMenuUseColumn(wxCommandEvent& event) { event.Skip(); }

    // The status bar keeps a screen reader told of its texts.
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id,
                                   const wxString& name) override;

    // Non-owning: the toolkit's parent-child tree owns every window.
    wxMenuBar* menuBar;
    wxMenu* fileMenu;
    wxMenu* viewMenu;
    wxMenu* helpMenu;
    wxStatusBar* statusBar;
    wxPanel* mainPanel;
    wxStaticText* resultLabel;
    wxTextCtrl* resultText;
    wxStaticLine* separatorLine;
    wxStaticText* sourceLabel;
    wxTextCtrl* sourceText;
    wxStaticText* typeHeader;
    wxStaticText* fileHeader;
    wxStaticText* locLengthHeader;
    wxStaticText* startColumnHeader;
    wxStaticText* saveHeader;
    wxStaticText* fixedLabel;
    wxFilePickerCtrl* fixedFilePicker;
    wxChoice* fixedLengthChoice;
    wxTextCtrl* startColumnText;
    wxFilePickerCtrl* saveFilePicker;
    wxStaticText* adifLabel;
    wxFilePickerCtrl* adifFilePicker;
    wxChoice* adifLengthChoice;

private:
    // Names every control for a screen reader: by what it is for and in
    // which row, where it shows no such text itself.
    void NameForAssistiveTechnology();

    // Calls `visit(source, eventType, handler, id)` for each of the
    // connections, so that the destructor removes exactly what the
    // constructor made.
    template <typename Visit> void VisitConnections(Visit&& visit);
};
