// The main window as built, its menus, About box and ways of closing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/version.h>

#include "app/BuildInfo.h"
#include "mapwindow/GridMapFrame.h"
#include "support/Platform.h"
#include "tools/MenuCommand.h"
#include "windowtesting/GuiTesting.h"

using testing_support::AimAt;
using testing_support::ClickAt;
using testing_support::FrameFixture;
using testing_support::ProbeFrame;
using testing_support::RunLoopUntil;
using testing_support::Settle;
using testing_support::WaitFor;

namespace {

TEST(MainWindowTest, FrameTitleSizeStyleAndStatusBar)
{
    FrameFixture frame;
    EXPECT_EQ(frame->GetTitle(), "Quorlan");
    EXPECT_EQ(frame->GetSize(), wxSize(620, 466));
    // The style is compared as a whole, so a flag gained fails here as much as a flag lost.
    EXPECT_EQ(frame->GetWindowStyleFlag(), 0x20481E40);
    EXPECT_EQ(frame->GetName(), "frame");
    EXPECT_EQ(frame->GetParent(), nullptr);
    // wxDefaultSize is -1 by -1, which means that no upper limit is set on either side.
    EXPECT_EQ(frame->GetMaxSize(), wxDefaultSize);

    wxStatusBar* status = frame->statusBar;
    ASSERT_EQ(frame->GetStatusBar(), status);
    EXPECT_EQ(status->GetName(), "status_line");
    EXPECT_EQ(status->GetFieldsCount(), 2);
    EXPECT_EQ(status->GetWindowStyleFlag() & wxSTB_SIZEGRIP, wxSTB_SIZEGRIP);
    EXPECT_EQ(status->GetStatusText(0), "Quorlans from text files");
    // The field is held against the toolkit's own version string and then against BuildInfo, so
    // the two sources have to agree with each other too.
    EXPECT_EQ(status->GetStatusText(1), wxVERSION_STRING);
    EXPECT_EQ(status->GetStatusText(1), BuildInfo(Short));
}

// Made as small as it goes, every control is whole and none overlaps
// another: the areas keep a few lines each, the rows their fields and
// buttons.
TEST(MainWindowTest, AtItsSmallestEveryControlIsWhole)
{
    FrameFixture frame;
    const wxSize least = frame->GetMinSize();
    EXPECT_LT(least.x, 620);
    EXPECT_LT(least.y, 466);
    // Far less than the minimum is asked for on purpose. The frame has to stop at its least size,
    // which the check of GetSize below compares exactly.
    frame->SetSize(wxSize(100, 60));
    frame->Layout();
    Settle();
    EXPECT_EQ(frame->GetSize(), least);
    EXPECT_EQ(CutOrOverlapping(frame.Get()), std::vector<wxString>{});
    // The bound is in device-independent pixels, so it follows the toolkit's scaling and is not a
    // fixed number of screen pixels.
    for (wxTextCtrl* area : {frame->resultText, frame->sourceText})
        EXPECT_GE(area->GetSize().y, frame->FromDIP(64));
}

TEST(MainWindowTest, BuildInfoShortAndLong)
{
    // The expected text is put together from the three version numbers, independently of
    // wxVERSION_STRING, which the status bar is compared with.
    const wxString version =
        wxString::Format("wxWidgets %d.%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
    EXPECT_EQ(BuildInfo(Short), version);
    EXPECT_EQ(BuildInfo(Long), version + testing_support::kLongBuildSuffix);
    // The value 7 gives the plain version without the long suffix, the same text as Short.
    EXPECT_EQ(BuildInfo(static_cast<BuildInfoFormat>(7)), version);
}

TEST(MainWindowTest, MenusItemsIdsAndAccelerators)
{
    FrameFixture frame;
    wxMenuBar* bar = frame->menuBar;
    ASSERT_EQ(frame->GetMenuBar(), bar);
    // View, with the grid map, is the one menu added to the window's first
    // layout, between File and Help.
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&View");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");
    EXPECT_EQ(bar->GetMenu(0), frame->fileMenu);
    EXPECT_EQ(bar->GetMenu(1), frame->viewMenu);
    EXPECT_EQ(bar->GetMenu(2), frame->helpMenu);

    // One row for each menu entry that can be chosen. Ids are written as plain numbers here, and
    // the named constants are tied to the same numbers at the end of the test.
    struct Expected
    {
        wxMenu* menu;
        int id;
        const char* label;
        const char* help;
        int modifiers;
        int key;
        // Its place in the menu: File has Use Column, a separator and Quit.
        std::size_t position;
        // Counts everything in the menu, separators included, so both rows of the File menu say 3.
        std::size_t items;
    };
    const Expected items[] = {
        {frame->fileMenu, 1003, "&Use Column\tCtrl+U",
         "Read the Fixed file again from the column of the caret in the Source area", wxACCEL_CTRL,
         'U', 0, 3},
        {frame->fileMenu, 1000, "&Quit\tAlt+F4", "Quit the application", wxACCEL_ALT, WXK_F4, 2, 3},
        {frame->viewMenu, 1002, "Grid &Map\tCtrl+M", "Show the listed locators on a map",
         wxACCEL_CTRL, 'M', 0, 1},
        {frame->helpMenu, 1001, "&About\tF1", "Show info about this application", wxACCEL_NORMAL,
         WXK_F1, 0, 1},
    };
    // The separator takes position 1, which is why Quit stands at position 2 in the table.
    EXPECT_TRUE(frame->fileMenu->FindItemByPosition(1)->IsSeparator());
    for (const Expected& e : items) {
        // This has to stop the test when the count is wrong: a position past the end gives a null
        // item, and the lines below use the item unchecked.
        ASSERT_EQ(e.menu->GetMenuItemCount(), e.items);
        const wxMenuItem* item = e.menu->FindItemByPosition(e.position);
        EXPECT_EQ(item->GetId(), e.id);
        EXPECT_EQ(item->GetItemLabel(), e.label);
        EXPECT_EQ(item->GetHelp(), e.help);
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
        EXPECT_EQ(item->GetSubMenu(), nullptr);
        // GetAccel makes a new entry that the caller owns, hence the unique_ptr. It returns null
        // when the label carries no shortcut, so that is asserted before the entry is read.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_TRUE(accel) << e.label;
        EXPECT_EQ(accel->GetFlags(), e.modifiers) << e.label;
        EXPECT_EQ(accel->GetKeyCode(), e.key) << e.label;
    }
    // Together with the table this pins each constant to its menu entry. Other tests choose
    // entries by these constants, so a renumbering shows up here first.
    EXPECT_EQ(ID_MENU_QUIT, 1000);
    EXPECT_EQ(ID_MENU_ABOUT, 1001);
    EXPECT_EQ(ID_MENU_GRID_MAP, 1002);
    EXPECT_EQ(ID_MENU_USE_COLUMN, 1003);
}

// Kind, window name and style of each control, in creation order.
TEST(MainWindowTest, ControlsInCreationOrder)
{
    FrameFixture frame;
    struct Expected
    {
        wxWindow* window;
        wxClassInfo* kind;
        const char* name;
        long style; // as given, exactly
        // What it is compared with depends on the kind: the label of a static text, the value of a
        // text control, the selected string of a choice. For the line and the pickers it is not
        // looked at.
        const char* label;
    };
    ProbeFrame* f = frame.Get();
    // Every picker, whatever its style, also gets these from the toolkit.
    const long pickerExtras = wxBORDER_NONE | wxTAB_TRAVERSAL;
    // The rows follow the order of the panel's list of children, so a control created earlier or
    // later needs its row moved as well. That order is also the one the Tab key follows by
    // default.
    const Expected controls[] = {
        {f->resultLabel, wxCLASSINFO(wxStaticText), "staticText", 0, "Result"},
        {f->resultText, wxCLASSINFO(wxTextCtrl), "text", wxTE_MULTILINE, ""},
        {f->separatorLine, wxCLASSINFO(wxStaticLine), "staticLine", wxLI_HORIZONTAL, ""},
        {f->sourceLabel, wxCLASSINFO(wxStaticText), "staticText", 0, "Source"},
        {f->sourceText, wxCLASSINFO(wxTextCtrl), "text", wxTE_MULTILINE | wxHSCROLL, ""},
        {f->typeHeader, wxCLASSINFO(wxStaticText), "staticText", 0, "Type"},
        {f->fileHeader, wxCLASSINFO(wxStaticText), "staticText", 0, "File"},
        {f->locLengthHeader, wxCLASSINFO(wxStaticText), "staticText", 0, "Loc Length"},
        {f->startColumnHeader, wxCLASSINFO(wxStaticText), "staticText", 0, "Start Column"},
        {f->saveHeader, wxCLASSINFO(wxStaticText), "staticText", 0, "Save"},
        {f->fixedLabel, wxCLASSINFO(wxStaticText), "staticText", 0, "Fixed"},
        {f->fixedFilePicker, wxCLASSINFO(wxFilePickerCtrl), "filepicker",
         pickerExtras | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, ""},
        {f->fixedLengthChoice, wxCLASSINFO(wxChoice), "choice", 0, "4"},
        {f->startColumnText, wxCLASSINFO(wxTextCtrl), "text", 0, "1"},
        {f->saveFilePicker, wxCLASSINFO(wxFilePickerCtrl), "filepicker",
         pickerExtras | wxFLP_SAVE | wxFLP_OVERWRITE_PROMPT, ""},
        {f->adifLabel, wxCLASSINFO(wxStaticText), "staticText", 0, "Adif"},
        {f->adifFilePicker, wxCLASSINFO(wxFilePickerCtrl), "filepicker",
         pickerExtras | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, ""},
        {f->adifLengthChoice, wxCLASSINFO(wxChoice), "choice", 0, "4"},
    };

    ASSERT_EQ(f->GetChildren().size(), 2u); // the panel and the status bar
    EXPECT_EQ(f->mainPanel->GetParent(), f);
    EXPECT_EQ(f->mainPanel->GetName(), "panel");
    EXPECT_TRUE(f->mainPanel->HasFlag(wxTAB_TRAVERSAL));

    const wxWindowList& children = f->mainPanel->GetChildren();
    // The loop below takes one row per child without checking the index, so the counts must match
    // before it starts.
    ASSERT_EQ(children.size(), WXSIZEOF(controls));
    std::size_t i = 0;
    for (wxWindow* child : children) {
        // The index is raised before the trace is written, so the messages count the controls from
        // 1.
        const Expected& e = controls[i++];
        SCOPED_TRACE(std::string("control ") + std::to_string(i) + " " + e.name);
        EXPECT_EQ(child, e.window);
        EXPECT_TRUE(child->IsKindOf(e.kind));
        EXPECT_EQ(child->GetName(), e.name);
        EXPECT_EQ(child->GetWindowStyleFlag(), e.style);
        EXPECT_EQ(child->GetId() < 0, true); // wxID_ANY gives a generated id
        // The checks from here on depend on the kind of control. A picker's inner text field is a
        // child of the picker and not of the panel, so it never arrives here as a control of its
        // own.
        if (auto* label = dynamic_cast<wxStaticText*>(child)) {
            EXPECT_EQ(label->GetLabel(), e.label);
        }
        if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
            EXPECT_EQ(text->GetValue(), e.label);
            EXPECT_TRUE(text->IsEditable());
        }
        if (auto* choice = dynamic_cast<wxChoice*>(child)) {
            // An assertion, since reading string 0 or 1 from a shorter list would be out of range.
            ASSERT_EQ(choice->GetCount(), 2u);
            EXPECT_EQ(choice->GetString(0), "4");
            EXPECT_EQ(choice->GetString(1), "6");
            EXPECT_EQ(choice->GetSelection(), 0);
            EXPECT_EQ(choice->GetStringSelection(), e.label);
            EXPECT_EQ(choice->GetMinSize().x, 60);
        }
        if (auto* picker = dynamic_cast<wxFilePickerCtrl*>(child)) {
            EXPECT_EQ(picker->GetPath(), "");
            // A picker without a text field has a null text control, so the field is asked for
            // only where there is one.
            if (picker->HasTextCtrl()) {
                EXPECT_EQ(picker->GetTextCtrl()->GetValue(), "");
            }
        }
    }
    EXPECT_EQ(f->startColumnText->GetMinSize().x, 45);
    // Without wxHSCROLL the Result area wraps its long lines, while the Source area, which has the
    // flag, scrolls sideways and keeps columns lined up.
    EXPECT_FALSE(f->resultText->HasFlag(wxHSCROLL));
    EXPECT_FALSE(f->resultText->HasFlag(wxTE_READONLY));
    EXPECT_FALSE(f->sourceText->HasFlag(wxTE_READONLY));
    // The two open pickers have a text field; the save picker is a button.
    EXPECT_TRUE(f->fixedFilePicker->HasTextCtrl());
    EXPECT_TRUE(f->adifFilePicker->HasTextCtrl());
    EXPECT_FALSE(f->saveFilePicker->HasTextCtrl());
    EXPECT_FALSE(f->saveFilePicker->HasFlag(wxFLP_OPEN));

    // Fixed pitch in the Source area, at the normal font's size.
    const wxFont font = f->sourceText->GetFont();
    EXPECT_TRUE(font.IsFixedWidth());
    // Compared with the toolkit's normal font and not with a number, since the size differs from
    // one desktop to another.
    EXPECT_EQ(font.GetPointSize(), wxNORMAL_FONT->GetPointSize());
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());
}

// The sizers: what each holds, in order, with proportion, flags and border.
TEST(MainWindowTest, SizersProportionsFlagsAndBorders)
{
    FrameFixture frame;
    ProbeFrame* f = frame.Get();

    const wxSizerItemList& frameItems = f->GetSizer()->GetChildren();
    ASSERT_EQ(frameItems.size(), 1u);
    EXPECT_EQ(frameItems.front()->GetWindow(), f->mainPanel);
    EXPECT_EQ(frameItems.front()->GetProportion(), 1);
    EXPECT_EQ(frameItems.front()->GetFlag(), wxEXPAND | wxALL);
    EXPECT_EQ(frameItems.front()->GetBorder(), 0);
    EXPECT_EQ(dynamic_cast<wxBoxSizer*>(f->GetSizer())->GetOrientation(), wxVERTICAL);

    auto* panelSizer = dynamic_cast<wxBoxSizer*>(f->mainPanel->GetSizer());
    ASSERT_NE(panelSizer, nullptr);
    EXPECT_EQ(panelSizer->GetOrientation(), wxVERTICAL);
    struct Placement
    {
        wxWindow* window; // null: the grid
        int proportion;
        int flags;
    };
    // Only the two text areas have a proportion above 0, and it is the same for both, so they
    // share the spare height equally.
    const Placement panelItems[] = {
        {f->resultLabel, 0, wxALL},
        {f->resultText, 1, wxEXPAND},
        {f->separatorLine, 0, wxEXPAND | wxALL},
        {f->sourceLabel, 0, wxALL},
        {f->sourceText, 1, wxEXPAND},
        {nullptr, 0, wxEXPAND},
    };
    ASSERT_EQ(panelSizer->GetChildren().size(), WXSIZEOF(panelItems));
    std::size_t i = 0;
    wxFlexGridSizer* grid = nullptr;
    for (const wxSizerItem* item : panelSizer->GetChildren()) {
        const Placement& p = panelItems[i++];
        SCOPED_TRACE("panel item " + std::to_string(i));
        if (p.window) {
            EXPECT_EQ(item->GetWindow(), p.window);
        } else {
            // The grid is reached only through the panel's sizer. If the item holds another kind
            // of sizer the cast gives null, and the assertion after the loop ends the test.
            grid = dynamic_cast<wxFlexGridSizer*>(item->GetSizer());
        }
        EXPECT_EQ(item->GetProportion(), p.proportion);
        EXPECT_EQ(item->GetFlag(), p.flags);
        // The border is 5 for each item, but it takes up room only on the sides named in the
        // flags. Items with wxEXPAND alone therefore reach the panel's edges, while those with
        // wxALL keep 5 pixels free all round.
        EXPECT_EQ(item->GetBorder(), 5);
    }

    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 3);
    EXPECT_EQ(grid->GetCols(), 5);
    EXPECT_EQ(grid->GetVGap(), 0);
    EXPECT_EQ(grid->GetHGap(), 0);
    EXPECT_EQ(grid->GetFlexibleDirection(), wxBOTH);
    EXPECT_EQ(grid->GetNonFlexibleGrowMode(), wxFLEX_GROWMODE_SPECIFIED);
    // The grid is filled row by row, five cells to a row: the headers, the Fixed row and the Adif
    // row. Thirteen of the fifteen places are used, because the Adif row ends after its length
    // choice, with no start column and no save button.
    const wxWindow* cells[] = {f->typeHeader,        f->fileHeader,        f->locLengthHeader,
                               f->startColumnHeader, f->saveHeader,        f->fixedLabel,
                               f->fixedFilePicker,   f->fixedLengthChoice, f->startColumnText,
                               f->saveFilePicker,    f->adifLabel,         f->adifFilePicker,
                               f->adifLengthChoice};
    ASSERT_EQ(grid->GetChildren().size(), WXSIZEOF(cells));
    i = 0;
    for (const wxSizerItem* item : grid->GetChildren()) {
        SCOPED_TRACE("grid cell " + std::to_string(i + 1));
        const wxWindow* cell = cells[i++];
        EXPECT_EQ(item->GetWindow(), cell);
        EXPECT_EQ(item->GetProportion(), 0);
        // The file fields take the width of their column.
        const bool fileField = cell == f->fixedFilePicker || cell == f->adifFilePicker;
        EXPECT_EQ(item->GetFlag(), fileField ? wxALL | wxEXPAND : wxALL);
        EXPECT_EQ(item->GetBorder(), 5);
    }
    // Column 1 holds the File header and the two file fields, and it alone takes up extra width.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid->IsColGrowable(static_cast<size_t>(column)), column == 1) << column;
    // With no growable row the grid keeps its height, which leaves all the extra height to the
    // text areas above it.
    EXPECT_FALSE(grid->IsRowGrowable(0) || grid->IsRowGrowable(1) || grid->IsRowGrowable(2));
}

// Extra height goes to the two areas equally; extra width to the areas,
// the line and the two file fields.
TEST(MainWindowTest, ExtraHeightGoesEquallyToBothAreasAndExtraWidthToTheFileFields)
{
    FrameFixture frame;
    const int resultBefore = frame->resultText->GetSize().y;
    const int sourceBefore = frame->sourceText->GetSize().y;
    const int fixedBefore = frame->fixedFilePicker->GetSize().x;
    const int adifBefore = frame->adifFilePicker->GetSize().x;
    const int choiceBefore = frame->fixedLengthChoice->GetSize().x;
    // This is 200 more than the 620 by 466 the window opens with, in both directions.
    frame->SetSize(wxSize(820, 666));
    Settle();
    // Half of the 200 extra pixels go to each area. One pixel either way is allowed for rounding.
    EXPECT_NEAR(frame->resultText->GetSize().y - resultBefore, 100, 1);
    EXPECT_NEAR(frame->sourceText->GetSize().y - sourceBefore, 100, 1);
    // The one growable column gets the whole 200 pixels, and its fields expand to fill it.
    EXPECT_EQ(frame->fixedFilePicker->GetSize().x - fixedBefore, 200);
    EXPECT_EQ(frame->adifFilePicker->GetSize().x - adifBefore, 200);
    EXPECT_EQ(frame->fixedLengthChoice->GetSize().x, choiceBefore);
    const int width = frame->mainPanel->GetClientSize().x;
    EXPECT_EQ(frame->resultText->GetSize().x, width);
    EXPECT_EQ(frame->sourceText->GetSize().x, width);
    // The line has a border of 5 on its left and its right, hence 10 less than the panel.
    EXPECT_EQ(frame->separatorLine->GetSize().x, width - 10);
    // Labels keep their natural width.
    EXPECT_LT(frame->resultLabel->GetSize().x, width / 4);
}

// Answers the About box as a user would, keeping what it showed.
class AboutBoxSeen : public wxExpectModalBase<wxMessageDialog, AboutBoxSeen>
{
public:
    // The arguments are kept as references and filled in when the dialog opens, so the caller's
    // variables must outlive this object.
    AboutBoxSeen(wxString& message, wxString& caption, long& style)
        : m_message(message), m_caption(caption), m_style(style)
    {}

protected:
    // The testing hook calls this in place of showing the dialog. The method is const, but it can
    // still write through the references. The value returned is what the program gets from
    // ShowModal, here as if OK had been pressed.
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_message = dialog->GetMessage();
        m_caption = dialog->GetCaption();
        m_style = dialog->GetMessageDialogStyle();
        return wxID_OK;
    }

private:
    wxString& m_message;
    wxString& m_caption;
    long& m_style;
};

// Runs `open` with the hook already in place, then checks what the hook saw. The expectation must
// be added first, because a dialog that opens without one is reported as a failure.
void ExpectAboutBox(const std::function<void()>& open)
{
    wxString message;
    wxString caption;
    long style = 0;
    const AboutBoxSeen seen(message, caption, style); // the hook keeps a pointer to it
    wxTestingModalHook hook;
    hook.AddExpectation(seen);
    open();
    // A simulated key is handled only when the event loop gets to it, so the box may open after
    // `open` has returned. The caption, empty until then, tells when it has been seen.
    EXPECT_TRUE(WaitFor([&] { return !caption.empty(); }));
    EXPECT_EQ(caption, "Welcome to...");
    EXPECT_EQ(message, BuildInfo(Long));
    EXPECT_EQ(style & wxOK, wxOK);
    // OK must be the only answer offered: no Cancel, Yes or No.
    EXPECT_EQ(style & (wxCANCEL | wxYES_NO), 0);
    // Masking leaves just the icon bits, so the comparison also rules out a second icon.
    EXPECT_EQ(style & wxICON_MASK, wxICON_INFORMATION);
    EXPECT_EQ(style & wxCENTRE, wxCENTRE);
}

TEST(MainWindowTest, AboutFromTheMenuCommand)
{
    FrameFixture frame;
    ExpectAboutBox([&] { ChooseMenuItem(frame.Get(), ID_MENU_ABOUT); });
}

TEST(MainWindowTest, AboutFromF1)
{
    FrameFixture frame;
    // The simulator sends its key to whichever window has the keyboard focus, so the frame has to
    // be made ready for it first.
    AimAt(frame->resultText);
    ExpectAboutBox([] {
        wxUIActionSimulator sim;
        sim.Char(WXK_F1);
    });
}

// Ctrl+M opens the map from wherever the keyboard is, a row's file field
// included, just after a path was typed there (GTK's text field once took
// the key as its own).
TEST(MainWindowTest, CtrlMOpensTheMapFromEveryField)
{
    FrameFixture frame;
    ProbeFrame* f = frame.Get();
    const std::pair<const char*, wxWindow*> fields[] = {
        {"the Adif field", f->adifFilePicker->GetTextCtrl()},
        {"the Fixed field", f->fixedFilePicker->GetTextCtrl()},
        {"the Save button", f->saveFilePicker->GetPickerCtrl()},
        {"the Result area", f->resultText},
        {"the Source area", f->sourceText},
        {"the start column", f->startColumnText},
    };
    for (const auto& [name, field] : fields) {
        SCOPED_TRACE(name);
        AimAt(field);
        wxUIActionSimulator sim;
        sim.Text("jo");
        sim.Char('M', wxMOD_CONTROL);
        wxWindow* map = nullptr;
        EXPECT_TRUE(WaitFor([&] {
            map = wxWindow::FindWindowByName(GridMapFrame::kName);
            return map && map->IsShown();
        }));
        if (map)
            map->Close();
        Settle();
        if (auto* text = dynamic_cast<wxTextCtrl*>(field))
            text->Clear();
    }
}

// Each way of closing destroys the frame at once, asking nothing, even with
// results in the window.
TEST(MainWindowTest, QuitAltF4AndCloseRequestEachDestroyTheFrame)
{
    // Each entry only asks for the closing. The loop below makes a new frame for each one and does
    // the waiting and checking.
    const std::function<void(ProbeFrame*)> ways[] = {
        [](ProbeFrame* f) { ChooseMenuItem(f, ID_MENU_QUIT); },
        [](ProbeFrame* f) {
            AimAt(f->resultText);
            wxUIActionSimulator sim;
            sim.Char(WXK_F4, wxMOD_ALT);
        },
        [](ProbeFrame* f) { f->Close(); },
    };
    int way = 0;
    for (const auto& close : ways) {
        SCOPED_TRACE("way " + std::to_string(++way));
        // The frame deletes itself once closed, so it is held by a weak reference, which turns
        // null at that moment. An owning pointer would delete it a second time.
        wxWeakRef<ProbeFrame> frame(new ProbeFrame);
        frame->Show();
        frame->resultText->SetValue("JO62QM\n");
        Settle();
        wxTestingModalHook noDialogExpected; // fails if anything asks
        close(frame);
        // The toolkit puts off deleting a closed top-level window until the event loop is idle, so
        // the frame can still exist right after `close` returns.
        EXPECT_TRUE(WaitFor([&] { return !frame; })) << "the frame is still there";
        // A frame that outlived its closing is removed here, so that it cannot disturb the next
        // way.
        if (frame)
            frame->Destroy();
    }
}

// With the map open, quitting takes both windows off the screen at once and
// ends them. Under Windows the map, left on the screen until the main
// window was deleted, took the keyboard, and the release of Alt after
// Alt+F4 opened its system menu: the program waited there until the next
// key (tests/windows/quit_with_map_open.sh types it on the real program).
TEST(MainWindowTest, QuittingWithTheMapOpenEndsBothWindowsAtOnce)
{
    const std::function<void(ProbeFrame*)> ways[] = {
        [](ProbeFrame* f) {
            // The main window chosen with the pointer, as the user does.
            AimAt(f->resultText);
            ClickAt(f->resultText);
            // Alt let go of a moment after F4, as a hand does: once the
            // main window has gone.
            wxUIActionSimulator user;
            user.KeyDown(WXK_F4, wxMOD_ALT);
            user.KeyUp(WXK_F4);
            const wxWeakRef<ProbeFrame> main(f);
            RunLoopUntil([&main] { return !main || !main->IsShown(); }, 1000);
            user.KeyUp(WXK_ALT);
        },
        [](ProbeFrame* f) { ChooseMenuItem(f, ID_MENU_QUIT); },
        [](ProbeFrame* f) { f->Close(); },
    };
    int way = 0;
    for (const auto& quit : ways) {
        SCOPED_TRACE("way " + std::to_string(++way));
        wxWeakRef<ProbeFrame> frame(new ProbeFrame);
        frame->Show();
        Settle();
        ChooseMenuItem(frame.get(), ID_MENU_GRID_MAP);
        Settle();
        wxWeakRef<GridMapFrame> map(GridMapFrame::Of(frame.get()));
        ASSERT_TRUE(map);
        // A menu that holds the program is closed after a while, so that
        // the test fails instead of waiting for ever.
        wxTimer unblock;
        unblock.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxUIActionSimulator().Char(WXK_ESCAPE); });
        unblock.StartOnce(5000);
        wxStopWatch sinceQuit;
        quit(frame);
        EXPECT_FALSE(map && map->IsShown()) << "the map stayed on the screen";
        EXPECT_TRUE(RunLoopUntil([&] { return !frame && !map; }, 8000))
            << "a window is still there";
        EXPECT_LT(sinceQuit.Time(), 2000) << "the program waited before it ended";
        unblock.Stop();
        if (map)
            map->Destroy();
        if (frame)
            frame->Destroy();
        WaitFor([&] { return !frame && !map; });
    }
}

} // namespace
