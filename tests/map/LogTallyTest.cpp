// A log's contacts as the map counts them: by band, worked or confirmed,
// each square's contacts, confirmed contacts, subsquares and bands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "map/GridGeometry.h"
#include "map/LogTally.h"
#include "support/ListsCsv.h"
#include "support/TestFiles.h"

namespace {

std::string Csv(const quorlan::LogTally& tally)
{
    return testing_support::WorkedSquaresCsv(tally.Content()->squares, true);
}

const char* const kLog =
    "<EOH>\n"
    "<CALL:4>W1AA<BAND:2>6m<GRIDSQUARE:6>FN42ab<MY_GRIDSQUARE:4>FN31<LOTW_QSL_RCVD:1>Y<EOR>\n"
    "<CALL:4>W1BB<BAND:2>6m<GRIDSQUARE:6>FN42ab<MY_GRIDSQUARE:4>FN31<EOR>\n"
    "<CALL:4>W1CC<BAND:2>2m<GRIDSQUARE:6>FN42cd<MY_GRIDSQUARE:4>FN31<QSL_RCVD:1>Y<EOR>\n"
    "<CALL:4>W1DD<BAND:2>2m<VUCC_GRIDS:9>FN42,FN43<MY_GRIDSQUARE:4>FN31<EOR>\n"
    "<CALL:4>W1EE<BAND:3>20m<MY_GRIDSQUARE:4>FN31<EOR>\n"
    "<CALL:4>W1FF<BAND:2>6m<GRIDSQUARE:4>EN61<MY_GRIDSQUARE:4>FN31<LOTW_QSL_RCVD:1>Y<EOR>\n";

TEST(LogTallyTest, SquaresContactsAndConfirmedByBand)
{
    quorlan::LogTally tally(quorlan::ReadContactLog(kLog));
    std::vector<std::string> bands;
    for (const quorlan::Band band : tally.Categories())
        bands.emplace_back(quorlan::BandName(band));
    EXPECT_EQ(bands, (std::vector<std::string>{"20m", "6m", "2m"}));

    const struct
    {
        const char* band;
        std::uint8_t confirmedBy;
        std::uint64_t contacts;
        std::uint64_t without;
        const char* csv;
        std::uint64_t fields;
    } cases[] = {
        {"", 0, 6, 1,
         "square,contacts,confirmed,subsquares,bands\r\n"
         "EN61,1,1,0,6m\r\nFN42,4,2,2,6m 2m\r\nFN43,1,0,0,2m\r\n",
         2},
        {"6m", 0, 3, 0,
         "square,contacts,confirmed,subsquares,bands\r\nEN61,1,1,0,6m\r\nFN42,2,1,1,6m\r\n", 2},
        {"", quorlan::kByLotwOrCard, 3, 0,
         "square,contacts,confirmed,subsquares,bands\r\n"
         "EN61,1,1,0,6m\r\nFN42,2,2,2,6m 2m\r\n",
         2},
        {"2m", quorlan::kByLotwOrCard, 1, 0,
         "square,contacts,confirmed,subsquares,bands\r\nFN42,1,1,1,2m\r\n", 1},
        {"20m", 0, 1, 1, "square,contacts,confirmed,subsquares,bands\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.band) + (c.confirmedBy ? " confirmed" : " worked"));
        tally.Choose({*c.band ? quorlan::BandNamed(c.band) : quorlan::kNoBand, c.confirmedBy});
        EXPECT_EQ(tally.Contacts(), c.contacts);
        EXPECT_EQ(tally.WithoutLocator(), c.without);
        EXPECT_EQ(Csv(tally), c.csv);
        EXPECT_EQ(tally.Content()->tally.fields, c.fields);
        EXPECT_EQ(tally.Content()->tally.locators, c.contacts - c.without);
    }
    // The operator's own square is no worked square.
    tally.Choose({});
    EXPECT_EQ(tally.Content()->tally.CountIn(quorlan::SquareNumber("FN31")), 0u);
    EXPECT_EQ(tally.Content()->tally.CountIn(quorlan::SquareNumber("FN42")), 4u);
    EXPECT_EQ(tally.Content()->tally.mostInASquare, 4u);
    EXPECT_EQ(tally.Log().own.View(), "FN31");
    // The contacts behind a square, in log order.
    EXPECT_EQ(tally.ContactsIn(quorlan::SquareNumber("FN42")),
              (std::vector<std::uint32_t>{0, 1, 2, 3}));
    tally.Choose({quorlan::BandNamed("2m"), 0});
    EXPECT_EQ(tally.ContactsIn(quorlan::SquareNumber("FN42")), (std::vector<std::uint32_t>{2, 3}));
    ASSERT_EQ(tally.ChosenWithoutLocator().size(), 0u);
    tally.Choose({quorlan::BandNamed("20m"), 0});
    EXPECT_EQ(tally.ChosenWithoutLocator(), (std::vector<std::uint32_t>{4}));
}

// What a choice shows stays as it was for whoever shows it, however many
// choices follow; what nobody shows any more is used again for the next.
TEST(LogTallyTest, AChoiceShownStaysAsItWasWhileOthersAreChosen)
{
    quorlan::LogTally tally(quorlan::ReadContactLog(kLog));
    const auto csvOf = [](const quorlan::MapContent& content) {
        return testing_support::WorkedSquaresCsv(content.squares, true);
    };
    const quorlan::LogChoice choices[] = {{quorlan::BandNamed("6m"), 0},
                                          {quorlan::BandNamed("2m"), 0},
                                          {quorlan::kNoBand, quorlan::kByLotwOrCard},
                                          {quorlan::kNoBand, 0}};
    std::vector<std::string> alone;
    for (const quorlan::LogChoice choice : choices) {
        tally.Choose(choice);
        alone.push_back(Csv(tally));
    }
    // Each kept by someone who shows it.
    std::vector<std::shared_ptr<const quorlan::MapContent>> shown;
    for (int round = 0; round < 2; ++round) {
        for (const quorlan::LogChoice choice : choices) {
            tally.Choose(choice);
            shown.push_back(tally.Content());
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(csvOf(*shown[i]), alone[i % alone.size()]) << i;
    // Let go of one after another, as a window does once it shows the next.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(choices); ++i) {
            tally.Choose(choices[i]);
            shown.assign(1, tally.Content());
            EXPECT_EQ(Csv(tally), alone[i]);
            EXPECT_EQ(tally.Content()->tally.CountIn(quorlan::SquareNumber("FN43")),
                      i == 0 || i == 2 ? 0u : 1u);
        }
    }
}

// Real logs that nobody here wrote, beside what tests/data/derive_expected.py
// reads in them on its own: the contacts, those without a locator, and the
// list of worked squares, worked and confirmed, as Save List writes it. And
// rules.adi, written here: satellites, QRZ's placeholder and a square named
// twice, which the real logs here do not show.
TEST(LogTallyTest, RealLogsGiveTheSquaresTheirContactsName)
{
    for (const char* name : {"k0xm-logger32.adi", "r6yy-loghk.adi", "qrz.adi", "Log4OM.adi",
                             "ki2d-clublog.adi", "wo7r-mixw2.adi", "2018-jan-vhf-arrl.cabrillo.txt",
                             "2020-arrl-june-vhf.cabrillo.txt", "rules.adi"}) {
        SCOPED_TRACE(name);
        using testing_support::DataFile;
        using testing_support::ReadBytes;
        // As the map window reads it: a contact logged again counted once.
        quorlan::LogTally tally(
            quorlan::MergedLogs({quorlan::ReadContactLog(ReadBytes(DataFile(name)))}, {name}));
        EXPECT_TRUE(tally.Log().problems.empty());
        EXPECT_EQ(std::to_string(tally.Contacts()) + " contacts, " +
                      std::to_string(tally.WithoutLocator()) + " without a locator\n",
                  ReadBytes(DataFile(std::string("expected/") + name + ".map.contacts")));
        EXPECT_EQ(Csv(tally),
                  ReadBytes(DataFile(std::string("expected/") + name + ".map.worked.csv")));
        tally.Choose({quorlan::kNoBand, quorlan::kByLotwOrCard});
        EXPECT_EQ(Csv(tally),
                  ReadBytes(DataFile(std::string("expected/") + name + ".map.confirmed.csv")));
    }
}

} // namespace

namespace {

quorlan::LogTally TallyOf(const std::string& log)
{
    return quorlan::LogTally(quorlan::ReadContactLog(log));
}

// Contacts made through a satellite count in a category of their own, under
// no radio band: all bands still count them.
TEST(LogTallyTest, SatelliteContactsAreACategoryOfTheirOwn)
{
    quorlan::LogTally tally =
        TallyOf("<EOH>"
                "<CALL:4>DL1A<BAND:4>13cm<PROP_MODE:3>SAT<SAT_NAME:6>QO-100<GRIDSQUARE:4>JO62<EOR>"
                "<CALL:4>DL2B<BAND:4>13cm<PROP_MODE:3>SAT<SAT_NAME:6>QO-100<GRIDSQUARE:4>JO63<EOR>"
                "<CALL:4>DL3C<BAND:4>13cm<GRIDSQUARE:4>JO64<EOR>"
                "<CALL:4>W1AW<BAND:2>2m<SAT_NAME:5>AO-91<GRIDSQUARE:4>FN31"
                "<LOTW_QSL_RCVD:1>Y<EOR>");
    std::vector<std::string> categories;
    for (const quorlan::Band category : tally.Categories())
        categories.emplace_back(quorlan::CategoryName(category));
    EXPECT_EQ(categories, (std::vector<std::string>{"13cm", "Satellite"}));
    tally.Choose({quorlan::BandNamed("13cm"), 0});
    EXPECT_EQ(Csv(tally), "square,contacts,confirmed,subsquares,bands\r\nJO64,1,0,0,13cm\r\n");
    tally.Choose({quorlan::kSatellite, 0});
    EXPECT_EQ(Csv(tally), "square,contacts,confirmed,subsquares,bands\r\n"
                          "FN31,1,1,0,SAT\r\nJO62,1,0,0,SAT\r\nJO63,1,0,0,SAT\r\n");
    tally.Choose({quorlan::BandNamed("2m"), 0});
    EXPECT_EQ(tally.Contacts(), 0u);
    tally.Choose({});
    EXPECT_EQ(tally.Contacts(), 4u);
    EXPECT_EQ(tally.Content()->tally.distinctSquares, 4u);
    // Towards the awards: 13 cm's against 10, satellite squares against 100
    // (VUCC) and against GridMaster's 488.
    ASSERT_EQ(tally.Progress().size(), 3u);
    EXPECT_EQ(tally.Progress()[0].award->Category(), quorlan::BandNamed("13cm"));
    EXPECT_EQ(tally.Progress()[0].worked, 1u);
    EXPECT_EQ(tally.Progress()[0].award->threshold, 10u);
    EXPECT_EQ(tally.Progress()[1].award->Category(), quorlan::kSatellite);
    EXPECT_EQ(tally.Progress()[1].worked, 3u);
    EXPECT_EQ(tally.Progress()[1].confirmed, 1u);
    EXPECT_EQ(tally.Progress()[1].award->threshold, 100u);
    EXPECT_EQ(tally.Progress()[2].award->name, "GridMaster");
}

// A rover's log: each contact is measured from where it was made, home only
// where a contact says nothing, and every contact from home when asked. The
// distances were worked out apart from the program (great circle between the
// locators' middles on a sphere of 6371 km).
TEST(LogTallyTest, EachContactIsMeasuredFromWhereItWasMade)
{
    quorlan::LogTally tally = TallyOf("START-OF-LOG: 3.0\nCALLSIGN: K1ABC/R\n"
                                      "QSO: 10G CW 2020-08-15 1400 K1ABC/R FN33KD N1DPM FN42WB\n"
                                      "QSO: 10G CW 2020-08-15 1500 K1ABC/R FN32JP VE3KH FN03CG\n"
                                      "QSO: 10G CW 2020-08-15 1600 K1ABC/R FN32JP W1XX FN42AA\n");
    tally.MeasureFrom("FN33KD", false);
    const quorlan::FarthestContact& farthest = tally.Farthest();
    ASSERT_TRUE(farthest.found);
    EXPECT_EQ(tally.Log().CallOf(tally.Log().contacts[farthest.contact]), "VE3KH");
    EXPECT_EQ(farthest.from.View(), "FN32JP");
    EXPECT_EQ(farthest.to.View(), "FN03CG");
    EXPECT_NEAR(farthest.km, 540.1, 0.5);
    EXPECT_EQ(tally.StartsChosen(), 2u);
    // Every contact from home: N1DPM is then the farthest.
    tally.MeasureFrom("FN03CG", true);
    ASSERT_TRUE(tally.Farthest().found);
    EXPECT_EQ(tally.Log().CallOf(tally.Log().contacts[tally.Farthest().contact]), "N1DPM");
    EXPECT_EQ(tally.Farthest().from.View(), "FN03CG");
    EXPECT_EQ(tally.StartsChosen(), 1u);
    // Contacts that say nothing of where they were made are from home: the
    // same place as those made where home is.
    quorlan::LogTally mixed = TallyOf("<EOH><CALL:4>W1AW<GRIDSQUARE:4>FN42"
                                      "<MY_GRIDSQUARE:6>FN31PR<EOR>"
                                      "<CALL:4>K2AA<GRIDSQUARE:4>FN20<EOR>");
    mixed.MeasureFrom("FN31PR", false);
    EXPECT_EQ(mixed.StartsChosen(), 1u);
    // A square and a subsquare inside it are one place, too.
    mixed.MeasureFrom("FN31", false);
    EXPECT_EQ(mixed.StartsChosen(), 1u);
    mixed.MeasureFrom("FN20", false);
    EXPECT_EQ(mixed.StartsChosen(), 2u);
    // No home, and contacts that say nothing of where they were made: no
    // distance at all.
    quorlan::LogTally homeless = TallyOf("<EOH><CALL:4>W1AW<GRIDSQUARE:4>FN31<EOR>");
    homeless.MeasureFrom("", false);
    EXPECT_FALSE(homeless.Farthest().found);
    homeless.MeasureFrom("JO62", false);
    EXPECT_TRUE(homeless.Farthest().found);
}

// A log of a rover with hundreds of thousands of contacts, made here: on
// four bands and through satellites, some confirmed, some on a grid line
// (two locators), some with none, four and six characters, from a few
// places in turn and now and then from none said.
quorlan::ContactLog RoverLog(std::size_t contacts)
{
    quorlan::ContactLog log;
    log.format = quorlan::LogFormat::Adif;
    std::mt19937 random(20270102);
    const quorlan::Band bands[] = {quorlan::BandNamed("6m"), quorlan::BandNamed("2m"),
                                   quorlan::BandNamed("20m"), quorlan::kNoBand};
    const char* const places[] = {"FN31PR", "FN42", "EN61AB"};
    const auto gridOf = [](const std::string& text) {
        quorlan::Grid grid;
        EXPECT_TRUE(quorlan::ParseGrid(text, grid)) << text;
        return grid;
    };
    for (std::size_t i = 0; i < contacts; ++i) {
        quorlan::Contact contact;
        contact.callAt = static_cast<std::uint32_t>(log.calls.size());
        log.calls += "K" + std::to_string(i);
        contact.callLength = static_cast<std::uint8_t>(log.calls.size() - contact.callAt);
        contact.band = bands[random() % 4];
        contact.satellite = random() % 29 == 0;
        contact.confirmedBy = random() % 3 == 0 ? static_cast<std::uint8_t>(random() % 8) : 0;
        contact.firstGrid = static_cast<std::uint32_t>(log.grids.size());
        const std::uint32_t named = random() % 11 == 0 ? 0 : random() % 13 == 0 ? 2 : 1;
        for (std::uint32_t g = 0; g < named; ++g) {
            // Most anywhere; a quarter in the few squares around FN42, so
            // that each of those holds thousands, in subsquares at random.
            const bool near = random() % 4 == 0;
            const double longitude = near ? static_cast<double>(random() % 400) / 100 - 73
                                          : static_cast<double>(random() % 36000) / 100 - 180;
            const double latitude = near ? static_cast<double>(random() % 200) / 100 + 41
                                         : static_cast<double>(random() % 18000) / 100 - 90;
            log.grids.push_back(
                gridOf(quorlan::LocatorAt(longitude, latitude, random() % 2 ? 6 : 4)));
        }
        contact.grids = static_cast<std::uint8_t>(named);
        if (i % 97 != 0) {
            contact.ownGrid = static_cast<std::uint32_t>(log.grids.size());
            log.grids.push_back(gridOf(places[i / 5000 % 3]));
        }
        log.contacts.push_back(contact);
    }
    return log;
}

// What a choice shows, reckoned here contact by contact: the rows of the
// worked squares in name order, the contacts chosen and those without a
// locator, and the farthest contact from where each was made (home where it
// says nothing).
struct Reckoned
{
    std::string rows;
    std::uint64_t contacts = 0;
    std::uint64_t without = 0;
    std::uint32_t farthest = 0;
    double km = -1;
};

Reckoned Reckon(const quorlan::ContactLog& log, quorlan::LogChoice choice, const std::string& home)
{
    struct Row
    {
        std::uint32_t count = 0;
        std::uint32_t confirmed = 0;
        std::set<std::string> subsquares;
        std::uint64_t bands = 0;
    };
    std::map<std::string, Row> rows;
    Reckoned reckoned;
    for (std::uint32_t i = 0; i < log.contacts.size(); ++i) {
        const quorlan::Contact& contact = log.contacts[i];
        const quorlan::Band category = contact.satellite ? quorlan::kSatellite : contact.band;
        if ((choice.category != quorlan::kNoBand && category != choice.category) ||
            (choice.confirmedBy != 0 && !contact.IsConfirmedBy(choice.confirmedBy)))
            continue;
        // A row counts the confirmations of the sources chosen, or else
        // those the awards accept.
        const std::uint8_t sources = choice.confirmedBy;
        const bool confirmed =
            contact.IsConfirmedBy(sources != 0 ? sources : std::uint8_t{quorlan::kByLotwOrCard});
        ++reckoned.contacts;
        reckoned.without += contact.grids == 0 ? 1 : 0;
        const std::string from = contact.ownGrid == quorlan::kNoGrid
                                     ? home
                                     : std::string(log.grids[contact.ownGrid].View());
        for (std::uint8_t g = 0; g < contact.grids; ++g) {
            const std::string to(log.GridsOf(contact)[g].View());
            Row& row = rows[to.substr(0, 4)];
            ++row.count;
            row.confirmed += confirmed ? 1 : 0;
            if (to.size() == 6)
                row.subsquares.insert(to);
            if (category == quorlan::kSatellite)
                row.bands |= std::uint64_t{1} << quorlan::BandCount();
            else if (category != quorlan::kNoBand)
                row.bands |= std::uint64_t{1} << category;
            const double km = quorlan::DistanceKm(from, to);
            if (km > reckoned.km) {
                reckoned.km = km;
                reckoned.farthest = i;
            }
        }
    }
    for (const auto& [square, row] : rows) {
        reckoned.rows +=
            square + "," + std::to_string(row.count) + "," + std::to_string(row.confirmed) + "," +
            std::to_string(row.subsquares.size()) + "," + quorlan::BandsText(row.bands) + "\r\n";
    }
    return reckoned;
}

// A large log is counted a part at a time, and gives what counting it
// contact by contact gives, for every choice: its parts join where the
// contacts of one part end and the next begin.
TEST(LogTallyTest, ALargeLogCountedInPartsGivesWhatEachContactSays)
{
    const quorlan::ContactLog log = RoverLog(300000);
    quorlan::LogTallyBuilder builder(log, "JO62QM", false);
    int parts = 1;
    while (!builder.Step())
        ++parts;
    // Its contacts alone take more than one part.
    EXPECT_GT(parts, 7);
    quorlan::LogTally tally = builder.Finish();

    std::vector<std::string> categories;
    for (const quorlan::Band category : tally.Categories())
        categories.emplace_back(quorlan::CategoryName(category));
    EXPECT_EQ(categories, (std::vector<std::string>{"20m", "6m", "2m", "Satellite"}));
    for (const quorlan::LogChoice choice :
         {quorlan::LogChoice{}, quorlan::LogChoice{quorlan::kNoBand, quorlan::kByLotwOrCard},
          quorlan::LogChoice{quorlan::kNoBand, quorlan::kByAny},
          quorlan::LogChoice{quorlan::BandNamed("2m"), 0},
          quorlan::LogChoice{quorlan::kSatellite, quorlan::kByLotwOrCard}}) {
        SCOPED_TRACE(std::string(quorlan::CategoryName(choice.category)) + " confirmed by " +
                     std::to_string(choice.confirmedBy));
        tally.Choose(choice);
        const Reckoned reckoned = Reckon(log, choice, "JO62QM");
        EXPECT_EQ(tally.Contacts(), reckoned.contacts);
        EXPECT_EQ(tally.WithoutLocator(), reckoned.without);
        EXPECT_EQ(Csv(tally), "square,contacts,confirmed,subsquares,bands\r\n" + reckoned.rows);
        ASSERT_TRUE(tally.Farthest().found);
        EXPECT_NEAR(tally.Farthest().km, reckoned.km, 1e-6);
        EXPECT_EQ(tally.Farthest().contact, reckoned.farthest);
        // Home and the three places the rover was at.
        EXPECT_EQ(tally.StartsChosen(), 4u);
    }
}

} // namespace
