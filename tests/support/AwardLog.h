// A log made for the award tests, each rule shown by its own contacts, with
// what they must add up to, by construction:
//
// - 2 m from FN31PR: 118 squares confirmed (by LoTW or card), 13 more
//   worked, 3 of those with a confirmation by eQSL alone; and contacts that
//   earn no credit, each in a square of its own: 9 before 1983, 3 through a
//   repeater, 2 crossband, 1 with an aeronautical mobile;
// - 2 m from DM79, some 2,700 km away: 40 contacts, each in a square of its
//   own;
// - 6 m from FN31PR: the first 212 of the 488 squares of the 48 states
//   confirmed, the next 89 worked, and JO62 confirmed, which is none of
//   them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestFiles.h"

namespace testing_support {

// The 488 squares, read from the program's data file as a spreadsheet
// would, sorted.
inline std::vector<std::string> FfmaSquares()
{
    std::vector<std::string> squares;
    std::string text = ReadBytes(std::string(QUORLAN_SOURCE_DIR) + "/data/awards/ffma-grids.txt");
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.size() == 4 && line[0] != '#')
            squares.push_back(line);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return squares;
}

struct AwardLog
{
    std::string adif;
    // The squares each part was made in.
    std::vector<std::string> confirmed2m, worked2m, eqsl2m, early, relayed, crossband, aero,
        otherArea;
};

inline std::string AwardRecord(const std::string& call, const std::string& band,
                               const std::string& grid, const std::string& own,
                               const std::string& date, const std::string& extra)
{
    const auto field = [](const std::string& name, const std::string& value) {
        return "<" + name + ":" + std::to_string(value.size()) + ">" + value;
    };
    return field("CALL", call) + field("QSO_DATE", date) + field("TIME_ON", "1200") +
           field("BAND", band) + field("MODE", "FT8") + field("GRIDSQUARE", grid) +
           field("MY_GRIDSQUARE", own) + extra + "<EOR>\n";
}

inline AwardLog MakeAwardLog()
{
    AwardLog log;
    log.adif = "Made for the award tests\n<ADIF_VER:5>3.1.4<EOH>\n";
    // 2 m squares outside the 48 states' fields, one after another: JO, KO,
    // KN, JN.
    std::vector<std::string> europe;
    for (const char* field : {"JO", "KO", "KN", "JN", "IO", "IN"}) {
        for (int n = 0; n < 100; ++n)
            europe.push_back(field + std::to_string(n / 10) + std::to_string(n % 10));
    }
    std::size_t next = 0;
    const auto take = [&](std::vector<std::string>& into, int count) {
        for (int i = 0; i < count; ++i)
            into.push_back(europe[next++]);
    };
    take(log.confirmed2m, 118);
    take(log.worked2m, 13);
    log.eqsl2m.assign(log.worked2m.begin(), log.worked2m.begin() + 3);
    take(log.early, 9);
    take(log.relayed, 3);
    take(log.crossband, 2);
    take(log.aero, 1);
    take(log.otherArea, 40);
    int call = 0;
    const auto add = [&](const std::string& band, const std::string& grid, const std::string& own,
                         const std::string& date, const std::string& extra,
                         const std::string& suffix = "") {
        log.adif +=
            AwardRecord("G" + std::to_string(call++) + "AB" + suffix, band, grid, own, date, extra);
    };
    const std::string lotw = "<LOTW_QSL_RCVD:1>Y";
    for (std::size_t i = 0; i < log.confirmed2m.size(); ++i)
        add("2m", log.confirmed2m[i], "FN31PR", "20200601", i % 2 ? lotw : "<QSL_RCVD:1>Y");
    for (const std::string& square : log.worked2m) {
        const bool eqsl =
            std::find(log.eqsl2m.begin(), log.eqsl2m.end(), square) != log.eqsl2m.end();
        add("2m", square, "FN31PR", "20200602", eqsl ? "<EQSL_QSL_RCVD:1>Y" : "");
    }
    for (const std::string& square : log.early)
        add("2m", square, "FN31PR", "19790615", lotw);
    for (const std::string& square : log.relayed)
        add("2m", square, "FN31PR", "20200603", lotw + "<PROP_MODE:3>RPT");
    for (const std::string& square : log.crossband)
        add("2m", square, "FN31PR", "20200604", lotw + "<BAND_RX:4>70cm");
    for (const std::string& square : log.aero)
        add("2m", square, "FN31PR", "20200605", lotw, "/AM");
    for (const std::string& square : log.otherArea)
        add("2m", square, "DM79", "20200606", lotw);
    const std::vector<std::string> ffma = FfmaSquares();
    for (std::size_t i = 0; i < 301; ++i)
        add("6m", ffma[i], "FN31PR", "20210601", i < 212 ? lotw : "");
    add("6m", "JO62", "FN31PR", "20210602", "<QSL_RCVD:1>Y");
    return log;
}

} // namespace testing_support
