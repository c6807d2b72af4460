// EDI (REG1TEST), the IARU Region 1 contest format: header lines Key=Value
// (PWWLo the operator's locator, PBand the band), then after
// [QSORecords;N] one line a contact:
// Date;Time;Call;Mode;SentRST;SentNr;RcvdRST;RcvdNr;RcvdExch;RcvdWWL;km;
// NewExch;NewWWL;NewDXCC;Dupe.
#include <vector>

#include "log/LogParsers.h"

namespace quorlan {
namespace {

// "144 MHz", "144MHz", "1,3 GHz", "1,2 GHz": a round figure of the band's
// frequency, as contest rules name the bands.
Band BandOfEdi(std::string_view band)
{
    band = Trimmed(band);
    const std::size_t unitAt = band.find_first_not_of("0123456789.,");
    double value = 0;
    if (unitAt == std::string_view::npos || !ParseDecimal(band.substr(0, unitAt), value))
        return kNoBand;
    const std::string_view unit = Trimmed(band.substr(unitAt));
    if (EqualsIgnoringCase(unit, "GHz"))
        value *= 1000;
    else if (!EqualsIgnoringCase(unit, "MHz"))
        return kNoBand;
    return BandOfNominalMegahertz(value);
}

// The contest's mode codes.
std::string_view ModeOfCode(std::string_view code)
{
    static const char* const kModes[] = {"",   "SSB", "CW",   "SSB",  "CW",
                                         "AM", "FM",  "RTTY", "SSTV", "ATV"};
    std::uint32_t value = 0;
    return DigitsOf(code, 1, value) ? kModes[value] : code;
}

class EdiParser : public LineParser
{
public:
    using LineParser::LineParser;

private:
    void ReadLine(std::string_view line) override
    {
        if (!m_headerSeen && !Trimmed(line).empty()) {
            // Only a first line in brackets, followed by EDI's header, was
            // taken for EDI without "[REG1TEST".
            m_headerSeen = true;
            if (!StartsWithIgnoringCase(line, "[REG1TEST")) {
                constexpr std::size_t kHeaderShown = 40;
                m_log.misspeltHeaders.push_back(
                    {std::string(), std::string(Trimmed(line).substr(0, kHeaderShown))});
            }
        }
        if (!line.empty() && line[0] == '[') {
            m_inRecords = StartsWithIgnoringCase(line, "[QSORecords");
            return;
        }
        if (!m_inRecords) {
            if (StartsWithIgnoringCase(line, "PWWLo=")) {
                Grid own;
                if (ParseGrid(line.substr(6), own))
                    m_log.own = own;
            } else if (StartsWithIgnoringCase(line, "PCall=")) {
                SetStation(line.substr(6));
            } else if (StartsWithIgnoringCase(line, "PBand=")) {
                m_band = BandOfEdi(line.substr(6));
            }
            return;
        }
        if (Trimmed(line).empty())
            return;
        const std::vector<std::string_view> fields = SplitAt(line, ';');
        // A contact the contest counted twice: the log keeps it marked, and
        // it is left out of the contacts, counted, and kept apart so that
        // a copy of the log joined with it counts it once.
        const bool duplicate = fields.size() > 14 && EqualsIgnoringCase(Trimmed(fields[14]), "D");
        Contact contact;
        contact.line = m_line;
        contact.band = m_band;
        std::uint32_t value = 0;
        if (DigitsOf(fields[0], 6, value))
            contact.date = (value / 10000 < 70 ? 20000000 : 19000000) + value;
        if (fields.size() > 1 && DigitsOf(fields[1], 4, value))
            contact.time = static_cast<std::uint16_t>(value);

        if (fields.size() > 3)
            contact.mode = ModeOf(ModeOfCode(fields[3]));
        // Half the globe is some 20,000 km: anything far beyond is no
        // distance.
        if (std::uint32_t km = 0; fields.size() > 10 && ParseDigits(fields[10], km) && km < 32768)
            contact.km = static_cast<std::int16_t>(km);
        Grid grid;
        const std::size_t count = fields.size() > 9 && ParseGrid(fields[9], grid) ? 1 : 0;
        if (m_log.own.length > 0)
            contact.ownGrid = OwnGrid(m_log.own);
        AddContact(contact, fields.size() > 2 ? fields[2] : std::string_view(), &grid, count);
        if (duplicate) {
            m_log.markedDuplicates.push_back(m_log.contacts.back());
            m_log.contacts.pop_back();
            ++m_log.duplicates;
        }
    }

    bool m_headerSeen = false;
    bool m_inRecords = false;
    Band m_band = kNoBand;
};

} // namespace

std::unique_ptr<LogReader::Parser> MakeEdiParser(ContactLog& log)
{
    return std::make_unique<EdiParser>(log);
}

} // namespace quorlan
