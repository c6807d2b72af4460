#include "map/Awards.h"

namespace quorlan {

Band Award::Category() const
{
    return category == CategoryName(kSatellite) ? kSatellite : BandNamed(category);
}

const std::vector<Award>& Awards()
{
    // ARRL's VHF/UHF Century Club: each band its own award, from 6 m up,
    // and the satellites as one.
    static const std::vector<Award> awards = {
        {"VUCC", "6m", 100, 25},  {"VUCC", "2m", 100, 25},  {"VUCC", "1.25m", 50, 10},
        {"VUCC", "70cm", 50, 10}, {"VUCC", "33cm", 25, 5},  {"VUCC", "23cm", 25, 5},
        {"VUCC", "13cm", 10, 5},  {"VUCC", "9cm", 5, 5},    {"VUCC", "6cm", 5, 5},
        {"VUCC", "3cm", 5, 5},    {"VUCC", "1.25cm", 5, 5}, {"VUCC", "6mm", 5, 5},
        {"VUCC", "4mm", 5, 5},    {"VUCC", "2.5mm", 5, 5},  {"VUCC", "2mm", 5, 5},
        {"VUCC", "1mm", 5, 5},    {"VUCC", "submm", 5, 5},  {"VUCC", "Satellite", 100, 25},
    };
    return awards;
}

} // namespace quorlan
