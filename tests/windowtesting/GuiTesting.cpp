#include "windowtesting/GuiTesting.h"

#include <wx/scrolwin.h>

#include "tools/EventPump.h"
#include "tools/LoopRound.h"
#include "tools/PickerDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/strconv.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace testing_support {

bool WaitFor(const std::function<bool()>& done, double seconds)
{
    wxStopWatch watch;
    // The condition is asked before the clock, so one that already holds succeeds even with a time
    // of 0.
    while (!done()) {
        if (watch.Time() > static_cast<long>(seconds * 1000))
            return false;
        PumpEvents(5);
    }
    return true;
}

void Settle()
{
    // Several rounds, as handling one event may queue another.
    for (int i = 0; i < 5; ++i)
        PumpEvents(0);
}

bool RunLoopUntil(const std::function<bool()>& done, long milliseconds)
{
    const wxStopWatch watch;
    while (!done() && watch.Time() < milliseconds)
        RunOneLoopRound();
    // Asked once more, so that a condition met in the last round counts even when the time is up.
    return done();
}

void AimAt(wxWindow* window)
{
    wxGetTopLevelParent(window)->Raise();
    window->SetFocus();
    wxUIActionSimulator sim;
    // The point is 20 pixels in from the window's corner, so the window must be larger than that
    // for the pointer to land in it.
    sim.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(20, 20));
    Settle();
}

namespace {

wxPoint OnScreen(wxWindow* window, wxPoint at)
{
    // The default position is (-1, -1) and stands for the middle: a client area of 101 by 40 gives
    // (50, 20).
    if (at == wxDefaultPosition) {
        const wxSize size = window->GetClientSize();
        at = wxPoint(size.x / 2, size.y / 2);
    }
    return window->ClientToScreen(at);
}

// The last click, to keep two clicks of a test from being a double click.
wxPoint g_lastClickAt = wxDefaultPosition;
wxStopWatch g_sinceLastClick;

// Points the real pointer at `at` in `window`, the window raised; a click
// there is a click of its own, as a user's is, not the second half of a
// double click: where the last click was near, this waits out the time
// that would make a double click of the two.
wxPoint PointAt(wxWindow* window, wxPoint at)
{
    wxGetTopLevelParent(window)->Raise();
    Settle();
    const wxPoint screen = OnScreen(window, at);
    const long doubleClick = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, window);
    const wxPoint apart = screen - g_lastClickAt;
    // Near means less than 16 pixels across and down together: 10 and 5 make 15 and wait, 8 and 8
    // make 16 and do not.
    if (std::abs(apart.x) + std::abs(apart.y) < 16) {
        // With a double click time of 400 ms this goes on once 450 ms have passed since the last
        // click, at once if they already have, and gives up after 500 ms of waiting.
        WaitFor([doubleClick] { return g_sinceLastClick.Time() > doubleClick + 50; },
                static_cast<double>(doubleClick + 100) / 1000.0);
    }
    wxUIActionSimulator user;
    user.MouseMove(screen);
    Settle();
    return screen;
}

// Whether a window that took the pointer at the press (the map, the sash)
// has seen the release, which comes through the display server some time
// after: a window destroyed while it holds the pointer leaves the toolkit
// pointing at it.
bool LetGo()
{
    return WaitFor([] { return wxWindow::GetCapture() == nullptr; });
}

void Clicked(wxPoint screen)
{
    Settle();
    LetGo();
    g_lastClickAt = screen;
    g_sinceLastClick.Start();
}

} // namespace

void ClickAt(wxWindow* window, wxPoint at)
{
    const wxPoint screen = PointAt(window, at);
    wxUIActionSimulator user;
    user.MouseClick();
    Clicked(screen);
}

void DoubleClickAt(wxWindow* window, wxPoint at)
{
    const wxPoint screen = PointAt(window, at);
    wxUIActionSimulator user;
    user.MouseDblClick();
    Clicked(screen);
}

bool DragWithPointer(wxPoint from, wxPoint by, int steps)
{
    wxUIActionSimulator user;
    user.MouseMove(from);
    Settle();
    user.MouseDown();
    Settle();
    for (int step = 1; step <= steps; ++step) {
        user.MouseMove(from + wxPoint(by.x * step, by.y * step));
        Settle();
    }
    user.MouseUp();
    return LetGo();
}

void ChooseInDialog(wxFilePickerCtrl* picker, const std::string& path)
{
    // A failed assertion leaves only this function: the test is marked as failed, but the caller
    // goes on.
    ASSERT_TRUE(ConfirmPickerDialog(picker, path));
}

namespace {

// The access key a label names: the letter after its one '&', lower case.
wxChar AccessKeyOf(const wxString& label)
{
    for (std::size_t i = 0; i + 1 < label.length(); ++i) {
        if (label[i] != '&')
            continue;
        // A doubled '&' is a literal one and both are skipped: "Save && &Open" gives 'o'. The
        // loop's bound keeps a lone '&' at the end from being read past.
        if (label[i + 1] != '&')
            return static_cast<wxChar>(wxTolower(label[i + 1]));
        ++i;
    }
    return 0;
}

void CollectAccessKeys(wxWindow* window, std::map<wxChar, std::vector<wxString>>& keys)
{
    for (wxWindow* child : window->GetChildren()) {
        // A dialog or other top-level child has access keys of its own, which cannot clash with
        // these.
        if (child->IsTopLevel())
            continue;
        if (dynamic_cast<wxButton*>(child) || dynamic_cast<wxStaticText*>(child) ||
            dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child)) {
            const wxString label = child->GetLabel();
            if (const wxChar key = AccessKeyOf(label))
                keys[key].push_back(label);
        }
        CollectAccessKeys(child, keys);
    }
}

} // namespace

std::vector<wxString> AccessKeyClashes(wxWindow* top)
{
    std::map<wxChar, std::vector<wxString>> keys;
    CollectAccessKeys(top, keys);
    if (auto* frame = dynamic_cast<wxFrame*>(top); frame && frame->GetMenuBar()) {
        wxMenuBar* menus = frame->GetMenuBar();
        for (std::size_t i = 0; i < menus->GetMenuCount(); ++i) {
            // GetMenuLabel keeps the '&' that AccessKeyOf looks for. Menu titles share Alt with
            // the controls, so they go into the same map.
            const wxString title = menus->GetMenuLabel(i);
            if (const wxChar key = AccessKeyOf(title))
                keys[key].push_back(title);
        }
    }
    std::vector<wxString> clashes;
    // The map is ordered by key, so the report's order is stable. An entry reads: Alt+F: "&Fixed"
    // "&File", controls before menus.
    for (const auto& [key, labels] : keys) {
        if (labels.size() < 2)
            continue;
        wxString clash = wxString("Alt+") + wxString(key).Upper() + ":";
        for (const wxString& label : labels)
            clash += " \"" + label + "\"";
        clashes.push_back(clash);
    }
    return clashes;
}

namespace {

wxString Described(wxWindow* window)
{
    const wxRect at = window->GetRect();
    return wxString::Format("%s \"%s\" at %d,%d %dx%d", window->GetClassInfo()->GetClassName(),
                            window->GetLabel(), at.x, at.y, at.width, at.height);
}

void CollectCutOrOverlapping(wxWindow* parent, std::vector<wxString>& faults)
{
    std::vector<wxWindow*> shown;
    for (wxWindow* child : parent->GetChildren()) {
        if (child->IsShown() && !child->IsTopLevel() &&
            dynamic_cast<wxStatusBar*>(child) == nullptr)
            shown.push_back(child);
    }
    // A panel that scrolls holds its controls in all it scrolls over, up
    // and down: as wide as it shows, and placed where it is scrolled to.
    wxRect inside(parent->GetClientSize());
    if (const auto* scrolled = dynamic_cast<wxScrollHelperBase*>(parent)) {
        inside.SetHeight(parent->GetVirtualSize().y);
        inside.SetY(scrolled->CalcScrolledPosition(wxPoint(0, 0)).y);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (!inside.Contains(shown[i]->GetRect()))
            faults.push_back(Described(shown[i]) + " sticks out of " + Described(parent));
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i]->GetRect().Intersects(shown[j]->GetRect()))
                faults.push_back(Described(shown[i]) + " overlaps " + Described(shown[j]));
        }
        // Into what holds controls, not into the controls' own parts.
        if (dynamic_cast<wxPanel*>(shown[i]) || dynamic_cast<wxSplitterWindow*>(shown[i]))
            CollectCutOrOverlapping(shown[i], faults);
    }
}

} // namespace

std::vector<wxString> CutOrOverlapping(wxWindow* top)
{
    std::vector<wxString> faults;
    CollectCutOrOverlapping(top, faults);
    return faults;
}

int DarkPixels(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return 0;
    // The bitmap is converted only after the block has ended, since the memory DC must let go of
    // it first.
    wxBitmap shown(size.x, size.y);
    {
        wxClientDC screen(window);
        wxMemoryDC memory(shown);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    const wxImage image = shown.ConvertToImage();
    int dark = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The three channels are summed: a grey of 99 each makes 297 and is dark, one of 100
            // each is not. A pure blue or red, at 255, counts as dark too.
            if (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) < 300)
                ++dark;
        }
    }
    return dark;
}

FrameFixture::FrameFixture() : m_frame(new ProbeFrame)
{
    m_frame->Show();
    Settle();
}

FrameFixture::~FrameFixture()
{
    // The weak reference is null if the test has already had the frame destroyed. Destroy only
    // schedules the deletion of a top-level window, so events are pumped until the reference
    // clears, for five seconds at most.
    if (m_frame) {
        m_frame->Destroy();
        WaitFor([this] { return !m_frame; });
    }
}

void WindowTest::Pick(wxFilePickerCtrl* picker, const std::string& name, const std::string& bytes)
{
    // The file must exist with its bytes before the picker reports the change.
    WriteBytes(dir.File(name), bytes);
    ChooseInDialog(picker, dir.File(name));
    Settle();
}

// One ruler a line, as the Source area shows them.
// clang-format off
const wxString kRulers =
    "01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890\n"
    "          1         2         3         4         5         6         7         8         9         0\n";
// clang-format on

wxString Latin1(const std::string& bytes)
{
    // The size is passed so that a NUL byte does not end the text.
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

} // namespace testing_support
