// Reads any input as a log of contacts, whole and a few bytes at a time,
// and counts it for the map by every band, worked and confirmed: nothing may
// crash, hang or read out of bounds, both readings must agree, and what is
// read must hold together (every locator whole, every index in its table).
//
// The input's first byte chooses the size of the pieces; the rest is the
// file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "extract/Locator.h"
#include "log/ContactLog.h"
#include "map/LogTally.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

void CheckHoldsTogether(const quorlan::ContactLog& log)
{
    for (const quorlan::Grid& grid : log.grids)
        Check((grid.length == 4 || grid.length == 6) && quorlan::IsLocatorText(grid.View()));
    Check(log.own.length == 0 || quorlan::IsLocatorText(log.own.View()));
    for (const quorlan::Contact& contact : log.contacts) {
        Check(contact.firstGrid + contact.grids <= log.grids.size());
        Check(contact.ownGrid == quorlan::kNoGrid || contact.ownGrid < log.grids.size());
        Check(contact.mode < log.modes.size());
        Check(contact.band == quorlan::kNoBand || contact.band < quorlan::BandCount());
    }
}

bool Same(const quorlan::ContactLog& a, const quorlan::ContactLog& b)
{
    if (a.format != b.format || a.contacts.size() != b.contacts.size() || !(a.own == b.own))
        return false;
    for (std::size_t i = 0; i < a.contacts.size(); ++i) {
        const quorlan::Contact& x = a.contacts[i];
        const quorlan::Contact& y = b.contacts[i];
        if (x.call != y.call || x.date != y.date || x.band != y.band ||
            a.modes[x.mode] != b.modes[y.mode] || x.confirmed != y.confirmed ||
            x.grids != y.grids || x.line != y.line)
            return false;
        for (std::uint8_t g = 0; g < x.grids; ++g) {
            if (!(a.GridsOf(x)[g] == b.GridsOf(y)[g]))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
    const quorlan::ContactLog whole = quorlan::ReadContactLog(file);
    CheckHoldsTogether(whole);

    quorlan::LogReader reader(file);
    while (!reader.Step(1 + data[0] % 16)) {
    }
    Check(Same(whole, reader.Finish()));

    quorlan::LogTally tally(whole);
    for (int which = 0; which < 2; ++which) {
        tally.Choose({quorlan::kNoBand, which == 1});
        std::uint64_t named = 0;
        for (const quorlan::LogSquare& square : tally.Squares()) {
            Check(square.confirmed <= square.contacts);
            named += square.contacts;
        }
        Check(named >= tally.Tally().locators);
        Check(tally.Contacts() >= tally.WithoutLocator());
        for (const quorlan::Band band : tally.Bands())
            tally.Choose({band, which == 1});
    }
    return 0;
}
