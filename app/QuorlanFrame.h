// The main window: the layout of GUIFrame with the program's behaviour.
#pragma once

#include "ui/GUIFrame.h"

class GridMapFrame;

class QuorlanFrame : public GUIFrame
{
public:
    explicit QuorlanFrame(wxWindow* parent);

protected:
    void OnCloseWindow(wxCloseEvent& event) override;
    void OnMenuQuit(wxCommandEvent& event) override;
    void OnMenuAbout(wxCommandEvent& event) override;
    void OnFixedFileChanged(wxFileDirPickerEvent& event) override;
    void OnSaveFileChanged(wxFileDirPickerEvent& event) override;
    void OnAdifFileChanged(wxFileDirPickerEvent& event) override;
    void OnMenuGridMap(wxCommandEvent& event) override;
    void OnMenuUseColumn(wxCommandEvent& event) override;

    // While the Source area has the keyboard, the status bar shows the
    // caret's line and its column, numbered as the Start Column counts.
    void FollowTheCaret();
    void ShowCaretColumn();
    void HideCaretColumn();
    // The caret's column in the Source area (the first character is 0).
    long CaretColumn() const;

    // A file dropped on a row (its field or its Browse button) is read in
    // that row; dropped anywhere else in the window, in the Adif row, which
    // reads any text.
    void AcceptDroppedFilesInRows();
    // Reads `path` in `picker`'s row, as if chosen in its dialog; false,
    // reading nothing, while a run holds the window.
    bool ReadDropped(wxFilePickerCtrl* picker, const wxString& path);

    // Ends the program: the window goes at once, whatever its areas hold.
    void EndAtOnce();

    // Ctrl+M opens the map from every field: in a row's file field, which
    // takes Enter to read its file again, the toolkit takes it for Enter
    // (Ctrl+M is a carriage return) before the menu sees it.
    void OnCharHook(wxKeyEvent& event);

    // Makes the map window that View > Grid Map shows, on `resultText`.
    virtual GridMapFrame* CreateGridMap();

    // The names its file dialogs' folders are remembered by.
    static constexpr const char* kFixedDialog = "Fixed";
    static constexpr const char* kAdifDialog = "Adif";
    static constexpr const char* kSaveDialog = "Save";
};
