// Reads any input as a log of contacts, whole and a few bytes at a time,
// and counts it for the map by every band, worked and confirmed: nothing may
// crash, hang or read out of bounds, both readings must agree, and what is
// read must hold together (every locator whole, every index in its table);
// joined with a copy of itself, each contact joins its twin.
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
        Check(std::size_t{contact.callAt} + contact.callLength <= log.calls.size());
        Check(contact.band == quorlan::kNoBand || contact.band < quorlan::BandCount());
    }
}

bool Same(const quorlan::ContactLog& a, const quorlan::ContactLog& b)
{
    if (a.format != b.format || a.contacts.size() != b.contacts.size() || !(a.own == b.own) ||
        a.problems != b.problems)
        return false;
    for (std::size_t i = 0; i < a.contacts.size(); ++i) {
        const quorlan::Contact& x = a.contacts[i];
        const quorlan::Contact& y = b.contacts[i];
        if (a.CallOf(x) != b.CallOf(y) || x.date != y.date || x.band != y.band ||
            a.modes[x.mode] != b.modes[y.mode] || x.confirmedBy != y.confirmedBy ||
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

    Check(Same(whole, quorlan::ReadContactLog(file, 1 + data[0] % 16)));

    // Counted for the map: each band's contacts, together with those of no
    // band, are all of them; a square never holds more confirmed contacts
    // than contacts; the rows name as many contacts as the map counts.
    quorlan::LogTally tally(whole);
    for (const bool confirmed : {false, true}) {
        const std::uint8_t by = confirmed ? quorlan::kByLotwOrCard : 0;
        tally.Choose({quorlan::kNoBand, by});
        const std::uint64_t all = tally.Contacts();
        std::uint64_t named = 0;
        for (const quorlan::SquareRow& square : tally.Content()->squares) {
            Check(square.confirmed <= square.count);
            Check(tally.Content()->tally.CountIn(square.square) == square.count);
            named += square.count;
        }
        Check(named >= tally.Content()->tally.locators);
        Check(all >= tally.WithoutLocator());
        std::uint64_t byCategory = 0;
        for (const quorlan::Band category : tally.Categories()) {
            tally.Choose({category, by});
            byCategory += tally.Contacts();
        }
        std::uint64_t withoutCategory = 0;
        for (const quorlan::Contact& contact : whole.contacts) {
            withoutCategory +=
                contact.Category() == quorlan::kNoBand && (!confirmed || contact.IsConfirmedBy());
        }
        Check(byCategory + withoutCategory == all);
    }

    // Joined: the log alone, and with a copy of itself, hold together, and
    // each dated contact of the copy joins its twin.
    const quorlan::ContactLog alone = quorlan::MergedLogs({whole}, {"log.adi"});
    CheckHoldsTogether(alone);
    Check(alone.contacts.size() + alone.relogged == whole.contacts.size());
    const quorlan::ContactLog twice = quorlan::MergedLogs({whole, whole}, {"log.adi", "copy.adi"});
    CheckHoldsTogether(twice);
    std::size_t undated = 0;
    for (const quorlan::Contact& contact : alone.contacts)
        undated += contact.date == 0 ? 1 : 0;
    Check(twice.contacts.size() == alone.contacts.size() + undated);
    Check(twice.Disagreeing() == alone.Disagreeing());
    return 0;
}
