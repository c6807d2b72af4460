#include "map/Awards.h"

#include <string>

#include "map/GridTally.h"
#include "text/Ascii.h"
#include "text/LineModel.h"

namespace quorlan {

// The bytes of data/awards/ffma-grids.txt, built into the program.
extern const unsigned char kAwardSquaresData[];
extern const std::size_t kAwardSquaresDataSize;

namespace {

constexpr std::uint32_t k1983 = 19830101;

// ARRL's VHF/UHF Century Club, one award a band from 6 m up and one for
// the satellites: 100 squares on 6 m, 2 m and through satellites, endorsed
// in steps of 25; 50 on 1.25 m and 70 cm, steps of 10; 25 on 33 cm and
// 23 cm, 10 on 13 cm and 5 from 9 cm up, steps of 5. Contacts from
// 1 January 1983, confirmed by card or LoTW, none through a repeater, none
// crossband but through a satellite, none with an aeronautical mobile;
// from 6 m to 23 cm and through satellites, all made from places within
// 200 km of each other.
constexpr Award Vucc(std::string_view band, std::uint32_t threshold, std::uint32_t step,
                     bool within200Km)
{
    return {"VUCC",        band, threshold, step, false,      k1983,
            kByLotwOrCard, true, true,      true, within200Km};
}

} // namespace

std::string NoCreditText(NoCredit cause, std::uint32_t fromDate)
{
    switch (cause) {
    case NoCredit::TooEarly:
        return "before " + std::to_string(fromDate / 10000);
    case NoCredit::Relayed:
        return "through a repeater or the internet";
    case NoCredit::Crossband:
        return "crossband";
    case NoCredit::Aeronautical:
        return "with an aeronautical mobile";
    case NoCredit::OtherArea:
        return "from another area";
    case NoCredit::None:
    case NoCredit::Causes:
        break;
    }
    return std::string();
}

Band Award::Category() const
{
    return category == CategoryName(kSatellite) ? kSatellite : BandNamed(category);
}

std::string Award::Title() const
{
    return namesSquares ? std::string(name) : std::string(name) + " " + std::string(category);
}

NoCredit Award::NoCreditOf(const Contact& contact, std::string_view call) const
{
    if (fromDate > 0 && contact.date > 0 && contact.date < fromDate)
        return NoCredit::TooEarly;
    if (refusesRelayed && contact.relayed)
        return NoCredit::Relayed;
    if (refusesCrossband && contact.crossband && !contact.satellite)
        return NoCredit::Crossband;
    if (refusesAeronautical && call.size() > 3 &&
        EqualsIgnoringCase(call.substr(call.size() - 3), "/AM"))
        return NoCredit::Aeronautical;
    return NoCredit::None;
}

std::uint32_t Award::NextStep(std::uint32_t confirmed) const
{
    if (confirmed < threshold)
        return threshold;
    if (endorsementStep == 0)
        return 0;
    return threshold + (((confirmed - threshold) / endorsementStep) + 1) * endorsementStep;
}

const std::vector<Award>& Awards()
{
    static const std::vector<Award> awards = {
        Vucc("6m", 100, 25, true),
        // The Fred Fish Memorial Award: all 488 squares of the 48
        // contiguous states on 6 m, by VUCC's rules of contacts.
        {"FFMA", "6m", 488, 0, true, k1983, kByLotwOrCard, true, true, true, false},
        Vucc("2m", 100, 25, true),
        Vucc("1.25m", 50, 10, true),
        Vucc("70cm", 50, 10, true),
        Vucc("33cm", 25, 5, true),
        Vucc("23cm", 25, 5, true),
        Vucc("13cm", 10, 5, false),
        Vucc("9cm", 5, 5, false),
        Vucc("6cm", 5, 5, false),
        Vucc("3cm", 5, 5, false),
        Vucc("1.25cm", 5, 5, false),
        Vucc("6mm", 5, 5, false),
        Vucc("4mm", 5, 5, false),
        Vucc("2.5mm", 5, 5, false),
        Vucc("2mm", 5, 5, false),
        Vucc("1mm", 5, 5, false),
        Vucc("submm", 5, 5, false),
        Vucc("Satellite", 100, 25, true),
        // AMSAT's GridMaster: the same 488 squares through satellites, from
        // places within 200 km of each other, confirmed by card or LoTW.
        {"GridMaster", "Satellite", 488, 0, true, 0, kByLotwOrCard, false, false, false, true},
    };
    return awards;
}

const std::vector<bool>& AwardSquares()
{
    static const std::vector<bool> squares = [] {
        std::vector<bool> named(kSquareCount, false);
        const std::string_view text(reinterpret_cast<const char*>(kAwardSquaresData),
                                    kAwardSquaresDataSize);
        LineCursor lines(text);
        for (std::string_view line; lines.Next(line);) {
            line = Trimmed(line);
            if (line.size() == 4 && line[0] >= 'A' && line[0] <= 'R')
                named[SquareNumber(line)] = true;
        }
        return named;
    }();
    return squares;
}

std::size_t AwardSquareCount()
{
    static const std::size_t count = [] {
        std::size_t named = 0;
        for (const bool square : AwardSquares())
            named += square ? 1 : 0;
        return named;
    }();
    return count;
}

} // namespace quorlan
