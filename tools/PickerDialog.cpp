#include "tools/PickerDialog.h"

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>

namespace {

// Stands in for the user in front of the dialog: the dialog is made as
// usual, with everything the picker gives it, and the user's choice is put
// into it before it is confirmed.
class DialogAnswer : public wxModalDialogHook
{
public:
    DialogAnswer(const wxString& path, const std::function<void(wxFileDialog&)>& inspect,
                 const OtherDialogAnswer& others)
        : m_path(path), m_inspect(inspect), m_others(others)
    {}

    // Whether a file dialog opened and took the path.
    bool answered = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!files) // anything else is not left open to wait for a user
            return m_others ? m_others(*dialog) : wxID_CANCEL;
        files->SetPath(m_path);
        if (files->GetPath() != m_path)
            ShowUntilTaken(*files);
        // A path the dialog cannot take (in a folder that does not exist,
        // say) cannot be chosen: the dialog is cancelled.
        answered = files->GetPath() == m_path;
        // What else the user does before confirming: choosing a file type,
        // say (which, set before the path, the path would set again).
        if (answered && m_inspect)
            m_inspect(*files);
        return answered ? wxID_OK : wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    // GTK's file chooser takes a path into effect only once it shows the
    // folder: it is shown until it has.
    void ShowUntilTaken(wxFileDialog& files) const
    {
        // A tool may drive the window before its main loop runs.
        wxGUIEventLoop ownLoop;
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        const wxEventLoopActivator activator(loop ? loop : &ownLoop);
        loop = wxEventLoopBase::GetActive();

        files.Show();
        files.SetPath(m_path);
        const wxStopWatch watch;
        while (files.GetPath() != m_path && watch.Time() < 10000)
            loop->DispatchTimeout(10);
        files.Hide();
    }

    wxString m_path;
    const std::function<void(wxFileDialog&)>& m_inspect;
    const OtherDialogAnswer& m_others;
};

} // namespace

bool AnswerFileDialog(const std::function<void()>& open, const wxString& path,
                      const std::function<void(wxFileDialog&)>& inspect,
                      const OtherDialogAnswer& others)
{
    // A dialog always gives the whole path.
    wxFileName whole(path);
    whole.MakeAbsolute();
    DialogAnswer answer(whole.GetFullPath(), inspect, others);
    answer.Register();
    open();
    answer.Unregister();
    return answer.answered;
}

bool ConfirmPickerDialog(wxFilePickerCtrl* picker, const wxString& path,
                         const std::function<void(wxFileDialog&)>& inspect)
{
    wxControl* button = picker->GetPickerCtrl();
    return AnswerFileDialog(
        [button] {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            // Dispatched as a real click is: an exception that leaves a
            // handler goes to the application, not to the caller.
            button->HandleWindowEvent(click);
        },
        path, inspect);
}
