#include "ui/ActionGuard.h"

#include <exception>
#include <new>
#include <stdexcept>
#include <vector>

#include <wx/log.h>
#include <wx/translation.h>

namespace {

// The actions under way, the innermost last; and the one an exception left
// before it reached the guard.
std::vector<wxString>& UnderWay()
{
    static std::vector<wxString> actions;
    return actions;
}

wxString& Failed()
{
    static wxString action;
    return action;
}

// Why the exception being handled stopped the action.
wxString Reason()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return _("there was not enough memory");
    } catch (const std::length_error&) {
        return _("there was not enough memory");
    } catch (const std::exception& error) {
        return wxString::FromUTF8(error.what());
    } catch (...) {
        return _("an unexpected error stopped it");
    }
}

} // namespace

NamedAction::NamedAction(const wxString& what) : m_exceptionsAtStart(std::uncaught_exceptions())
{
    // A new action from the start: nothing failed in it yet.
    if (UnderWay().empty())
        Failed().clear();
    UnderWay().push_back(what);
}

NamedAction::~NamedAction()
{
    // Left by an exception: the innermost action is the one to name.
    if (std::uncaught_exceptions() > m_exceptionsAtStart && Failed().empty())
        Failed() = UnderWay().back();
    UnderWay().pop_back();
}

void ReportFailedAction()
{
    const wxString reason = Reason();
    wxString action = Failed();
    Failed().clear();
    if (action.empty() && !UnderWay().empty())
        action = UnderWay().back();
    if (action.empty())
        wxLogError(_("What was asked could not be finished: %s."), reason);
    else
        wxLogError(_("Could not finish %s: %s."), action, reason);
}
