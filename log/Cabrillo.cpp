// Cabrillo: a contest log of "QSO:" lines, each the frequency, mode, date
// and time, then the exchange: the sent half (the operator's call and
// exchange) and the received half (the other station's), and perhaps a
// transmitter number. In VHF contests the exchange is the grid, so the
// received half's grid is the locator worked, the sent half's the
// operator's own (a rover's changes as it moves).
#include <vector>

#include "log/LogParsers.h"

namespace quorlan {
namespace {

bool AllDigits(std::string_view text)
{
    std::uint32_t value = 0;
    return ParseDigits(text, value);
}

// The band of a Cabrillo frequency: kHz on HF ("14025"), the band's MHz
// from 50 MHz up ("50", "144", "222", "432", "902", and as loggers write
// the microwaves, "1296", "2304", "10368"), GHz ("1.2G"), or LIGHT.
Band BandOfCabrilloFrequency(std::string_view frequency)
{
    double value = 0;
    if (EqualsIgnoringCase(frequency, "LIGHT"))
        return BandNamed("submm"); // ADIF's band for all above 300 GHz
    if (!frequency.empty() && (frequency.back() == 'G' || frequency.back() == 'g')) {
        if (!ParseDecimal(frequency.substr(0, frequency.size() - 1), value))
            return kNoBand;
        return BandOfNominalMegahertz(value * 1000);
    }
    if (!ParseDecimal(frequency, value))
        return kNoBand;
    // kHz where that names a band (1800 to 29700), and MHz otherwise: no
    // band in kHz lies where one in MHz does.
    const Band inKilohertz = BandOfMegahertz(value / 1000);
    return inKilohertz != kNoBand ? inKilohertz : BandOfNominalMegahertz(value);
}

class CabrilloParser : public LineParser
{
public:
    using LineParser::LineParser;

private:
    void ReadLine(std::string_view line) override
    {
        line = Trimmed(line);
        if (StartsWithIgnoringCase(line, "GRID-LOCATOR:")) {
            Grid own;
            if (ParseGrid(line.substr(13), own))
                m_log.own = own;
            return;
        }
        if (StartsWithIgnoringCase(line, "CALLSIGN:")) {
            SetStation(line.substr(9));
            return;
        }
        if (!StartsWithIgnoringCase(line, "QSO:"))
            return;
        std::vector<std::string_view> words = Words(line.substr(4));
        Contact contact;
        contact.line = m_line;
        if (words.size() < 4) {
            AddContact(contact, {}, nullptr, 0);
            return;
        }
        contact.band = BandOfCabrilloFrequency(words[0]);
        contact.mode = ModeOf(words[1]);
        std::uint32_t value = 0;
        if (ParseIsoDate(words[2], value))
            contact.date = value;
        if (DigitsOf(words[3], 4, value))
            contact.time = static_cast<std::uint16_t>(value);
        // The exchange: the sent half and the received half, each as long,
        // and a transmitter number after them. Where what is left is not
        // even, the received half is the one cut short (a grid that was not
        // logged): the sent one starts with the operator's own call and
        // goes on as every line of the log does.
        std::vector<std::string_view> exchange(words.begin() + 4, words.end());
        if (exchange.size() % 2 == 1 && AllDigits(exchange.back()))
            exchange.pop_back();
        const std::size_t half = (exchange.size() + 1) / 2;
        Grid grid;
        for (std::size_t i = 1; i < half; ++i) {
            if (ParseGrid(exchange[i], grid)) {
                contact.ownGrid = OwnGrid(grid);
                break;
            }
        }
        std::size_t count = 0;
        std::string_view call;
        if (half < exchange.size()) {
            call = exchange[half];
            for (std::size_t i = half + 1; i < exchange.size() && count == 0; ++i)
                count = ParseGrid(exchange[i], grid) ? 1 : 0;
        }
        AddContact(contact, call, &grid, count);
    }
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeCabrilloParser(ContactLog& log)
{
    return std::make_unique<CabrilloParser>(log);
}

} // namespace quorlan
