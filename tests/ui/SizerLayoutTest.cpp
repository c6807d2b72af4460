// What a window's layout depends on: each thing that moves a control
// changes it, and nothing else does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/SizerLayout.h"
#include "windowtesting/GuiTesting.h"

using testing_support::Settle;

namespace {

// A label and a button side by side, a second label below them.
struct Window
{
    Window()
    {
        frame = new wxFrame(nullptr, wxID_ANY, "layout", wxDefaultPosition, wxSize(400, 200));
        panel = new wxPanel(frame);
        label = new wxStaticText(panel, wxID_ANY, "Short");
        button = new wxButton(panel, wxID_ANY, "Press");
        below = new wxStaticText(panel, wxID_ANY, "Below");
        // Kept as a member because the test reaches the button's sizer item through it, to change
        // that item's proportion and border.
        row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALL, 5);
        row->Add(button, 0, wxALL, 5);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(row, 0, wxEXPAND);
        // With proportion 1 against the row's 0, this label takes the height the row leaves over.
        column->Add(below, 1, wxALL, 5);
        panel->SetSizer(column);
        // Shown and settled here, so the first layout is done before a test takes its starting
        // inputs.
        frame->Show();
        Settle();
    }
    // Destroying the frame takes the panel, its controls and the sizers with it. A copy would
    // destroy the same frame twice, so copying is deleted.
    ~Window() { frame->Destroy(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    wxFrame* frame;
    wxPanel* panel;
    wxStaticText* label;
    wxButton* button;
    wxStaticText* below;
    wxBoxSizer* row;
};

TEST(SizerLayoutTest, WhatMovesAControlChangesTheInputsAndNothingElseDoes)
{
    Window window;
    const std::vector<std::intptr_t> first = LayoutInputsOf(*window.panel);
    // Two empty lists would compare equal, and the checks for sameness below would then prove
    // nothing.
    ASSERT_FALSE(first.empty());
    // Laid out again, or words of the same size: the same.
    window.panel->Layout();
    EXPECT_EQ(LayoutInputsOf(*window.panel), first);
    window.label->SetLabel("Short");
    EXPECT_EQ(LayoutInputsOf(*window.panel), first);

    // `undo` must put back exactly what the constructor set, since every case is compared with the
    // same `first`: the border goes from 5 to 12 and back to 5. A value left changed would fail
    // its own case and upset the later ones.
    struct Change
    {
        const char* what;
        std::function<void()> make;
        std::function<void()> undo;
    };
    const Change changes[] = {
        {"longer words beside the button",
         [&] { window.label->SetLabel("Much longer words than before"); },
         [&] { window.label->SetLabel("Short"); }},
        {"a control hidden", [&] { window.button->Hide(); }, [&] { window.button->Show(); }},
        {"a larger least size", [&] { window.below->SetMinSize(wxSize(300, 80)); },
         [&] { window.below->SetMinSize(wxDefaultSize); }},
        {"another share of the room", [&] { window.row->GetItem(window.button)->SetProportion(1); },
         [&] { window.row->GetItem(window.button)->SetProportion(0); }},
        {"another border", [&] { window.row->GetItem(window.button)->SetBorder(12); },
         [&] { window.row->GetItem(window.button)->SetBorder(5); }},
        {"the window resized", [&] { window.frame->SetSize(wxSize(500, 260)); },
         [&] { window.frame->SetSize(wxSize(400, 200)); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        // Lets the window handle what the change set off, such as a resize, before the inputs are
        // taken again.
        Settle();
        EXPECT_NE(LayoutInputsOf(*window.panel), first);
        change.undo();
        Settle();
        EXPECT_EQ(LayoutInputsOf(*window.panel), first);
    }
}

// The button is an item in its parent's sizer but has no sizer of its own, and that gives an empty
// list.
TEST(SizerLayoutTest, AWindowWithoutASizerHasNone)
{
    Window window;
    EXPECT_TRUE(LayoutInputsOf(*window.button).empty());
}

} // namespace
