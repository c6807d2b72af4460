/*
 * Flattens a window's tree of sizers, depth first, into one list of numbers, so that two moments
 * can be compared with == instead of by laying out.
 */
#include "ui/SizerLayout.h"

#include <wx/sizer.h>

namespace {

void AddInputsOf(const wxSizer& sizer, std::vector<std::intptr_t>& inputs)
{
    for (const wxSizerItem* item : sizer.GetChildren()) {
        const void* what = item->IsWindow() ? static_cast<const void*>(item->GetWindow())
                                            : static_cast<const void*>(item->GetSizer());
        // A nested sizer's least size follows from its items, added next.
        const wxSize least = item->IsWindow()  ? item->GetWindow()->GetEffectiveMinSize()
                             : item->IsSizer() ? wxSize()
                                               : item->GetMinSize();
        // Seven numbers for each item, whatever its kind, keep the lists in step; a spacer has a
        // null pointer here.
        inputs.insert(inputs.end(),
                      {reinterpret_cast<std::intptr_t>(what), item->IsShown(), least.x, least.y,
                       item->GetProportion(), item->GetFlag(), item->GetBorder()});
        if (item->IsSizer())
            AddInputsOf(*item->GetSizer(), inputs);
    }
}

} // namespace

std::vector<std::intptr_t> LayoutInputsOf(const wxWindow& window)
{
    std::vector<std::intptr_t> inputs;
    const wxSizer* sizer = window.GetSizer();
    if (!sizer)
        return inputs;
    const wxSize room = window.GetVirtualSize();
    // The room goes in before the items, so even a sizer without items gives a list that isn't
    // empty: one button in it makes 2 + 7 = 9 numbers.
    inputs.insert(inputs.end(), {room.x, room.y});
    AddInputsOf(*sizer, inputs);
    return inputs;
}
