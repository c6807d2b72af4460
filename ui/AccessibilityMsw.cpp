// Assistive technology on Windows reads MSAA: each native control answers
// for itself, and its name is the text of the label made just before it,
// which names some controls wrongly ("Fixed" for the Start Column field)
// and others not at all. The name is answered here, through the toolkit's
// accessibility support; everything else still comes from the control.
#include "ui/Accessibility.h"

#include <windows.h>

#include <wx/access.h>
#include <wx/dataview.h>
#include <wx/headerctrl.h>
#include <wx/translation.h>

namespace {

#if wxUSE_ACCESSIBILITY
class NamedAccessible : public wxAccessible
{
public:
    // `role`: wxROLE_NONE to keep the control's own.
    NamedAccessible(wxWindow* window, const wxString& name, wxAccRole role = wxROLE_NONE)
        : wxAccessible(window), m_name(name), m_role(role)
    {}

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *name = m_name;
        return wxACC_OK;
    }

    wxAccStatus GetRole(int childId, wxAccRole* role) override
    {
        if (childId != wxACC_SELF || m_role == wxROLE_NONE)
            return wxACC_NOT_IMPLEMENTED;
        *role = m_role;
        return wxACC_OK;
    }

private:
    wxString m_name;
    wxAccRole m_role;
};
#endif

} // namespace

void SetAccessibleName(wxWindow* control, const wxString& name)
{
#if wxUSE_ACCESSIBILITY
    // A data view answers for its rows itself, and by its window's name for
    // itself: it keeps its own accessible object and gets that name. The
    // windows it is made of (its rows, which take the keyboard, and its
    // headings) are named after it.
    if (auto* table = dynamic_cast<wxDataViewCtrl*>(control)) {
        table->SetName(name);
        if (wxWindow* rows = table->GetMainWindow())
            rows->SetAccessible(new NamedAccessible(rows, name + _(", rows")));
        if (wxWindow* headings = table->GenericGetHeader())
            headings->SetAccessible(new NamedAccessible(headings, name + _(", column headings")));
        return;
    }
    control->SetAccessible(new NamedAccessible(control, name));
#else
    // A toolkit built without accessibility support names nothing.
    (void)control;
    (void)name;
#endif
}

void SetAccessiblePicture(wxWindow* window, const wxString& name)
{
#if wxUSE_ACCESSIBILITY
    window->SetAccessible(new NamedAccessible(window, name, wxROLE_SYSTEM_GRAPHIC));
#else
    (void)window;
    (void)name;
#endif
}

void AddAccessibleLabel(wxWindow*, wxWindow*)
{
    // MSAA has no relation of a label to what it labels: the name says it.
}

void ShowStatusTextToAssistiveTechnology(wxWindow* status, const wxString&)
{
    // The native status bar answers with its texts itself; screen readers
    // are told that they changed.
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, static_cast<HWND>(status->GetHandle()), OBJID_CLIENT,
                     CHILDID_SELF);
}
