/*
 * Builds benchmark input in memory and returns it as strings: ADIF and Cabrillo logs, noise, and
 * lines with no locators or nothing else. ADIF contact logs and noise draw from a generator seeded
 * afresh in each call, while the other texts follow from a counter or fixed strings, so no state
 * passes between calls. Log sizes are loop bounds tested before each record, so a log ends on a
 * whole record and can run somewhat past the size asked for.
 */
#include "bench/LogGenerator.h"

#include <cstdio>

namespace bench {
namespace {

class Random
{
public:
    // The odd multiplier keeps different seeds apart, and the 1 gives seed 0 a nonzero start.
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    std::uint32_t Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat quickly, the last one simply alternating, so
        // they are dropped before Below() takes a remainder. Results have 24 bits.
        return m_state >> 8;
    }
    // `n` must not be 0.
    std::uint32_t Below(std::uint32_t n) { return Next() % n; }
    char Letter(char first, char last)
    {
        return static_cast<char>(
            first + static_cast<char>(Below(static_cast<std::uint32_t>(last - first + 1))));
    }
    char Digit() { return static_cast<char>('0' + static_cast<char>(Below(10))); }

private:
    std::uint32_t m_state;
};

void Field(std::string& out, const char* name, const std::string& value)
{
    out += '<';
    out += name;
    out += ':';
    // The length counts the value's bytes alone: CALL with AB1C gives <CALL:4>AB1C.
    out += std::to_string(value.size());
    out += '>';
    out += value;
}

std::string AdifLog(std::size_t bytes, bool lineBreaks, std::uint32_t seed, bool asExported,
                    bool header = true)
{
    Random random(seed);
    std::string log =
        header ? "Generated ADIF log for benchmarks\n<ADIF_VER:5>3.1.4 <PROGRAMID:7>QUORLAN <EOH>\n"
               : "";
    static const char* const kBands[] = {"160M", "80M", "40M", "20M", "15M", "10M",
                                         "2M",   "6M",  "30M", "17M", "70CM"};
    // The plain log draws from the first seven bands only, so the order of the table matters.
    const std::uint32_t bands = asExported ? 11 : 7;
    static const char* const kModes[] = {"SSB", "CW", "FT8", "FT4", "RTTY"};
    static const char* const kComments[] = {"TNX QSO 73",    "nice signal",      "QSL via bureau",
                                            "first contact", "portable station", "CQ WW"};
    log.reserve(bytes + 512);
    while (log.size() < bytes) {
        std::string call;
        call += random.Letter('A', 'Z');
        call += random.Letter('A', 'Z');
        call += random.Digit();
        for (std::uint32_t i = 0, n = 1 + random.Below(3); i < n; ++i)
            call += random.Letter('A', 'Z');
        char date[16];
        // Days stop at 28, so that every month has them.
        std::snprintf(date, sizeof date, "2024%02u%02u", 1 + random.Below(12),
                      1 + random.Below(28));
        char time[16];
        std::snprintf(time, sizeof time, "%02u%02u%02u", random.Below(24), random.Below(60),
                      random.Below(60));
        std::string grid;
        grid += random.Letter('A', 'R');
        grid += random.Letter('A', 'R');
        grid += random.Digit();
        grid += random.Digit();
        // About half the locators get a third pair, A to X, with both letters in the same case;
        // about a quarter of those pairs are lower case.
        if (random.Below(2)) {
            const char first = random.Below(4) ? 'A' : 'a';
            grid += random.Letter(first, static_cast<char>(first + 23));
            grid += random.Letter(first, static_cast<char>(first + 23));
        }
        Field(log, "CALL", call);
        Field(log, "QSO_DATE", date);
        Field(log, "TIME_ON", time);
        Field(log, "BAND", kBands[random.Below(bands)]);
        Field(log, "MODE", kModes[random.Below(5)]);
        Field(log, "RST_SENT", "59");
        Field(log, "COMMENT", kComments[random.Below(6)]);
        Field(log, "GRIDSQUARE", grid);
        if (asExported) {
            Field(log, "MY_GRIDSQUARE", "JO62QM");
            // About one contact in three is confirmed. This extra draw shifts all later ones, so
            // plain and exported logs with the same seed drift apart.
            Field(log, "LOTW_QSL_RCVD", random.Below(3) ? "N" : "Y");
        }
        log += "<EOR>";
        log += lineBreaks ? "\n" : " ";
    }
    return log;
}

} // namespace

std::string MakeAdifLog(std::size_t bytes, bool lineBreaks, std::uint32_t seed)
{
    return AdifLog(bytes, lineBreaks, seed, false);
}

std::string MakeContactLog(std::size_t bytes, std::uint32_t seed, bool header)
{
    return AdifLog(bytes, true, seed, true, header);
}

std::string MakeRandomBytes(std::size_t bytes, std::uint32_t seed)
{
    Random random(seed);
    std::string noise(bytes, '\0');
    for (char& c : noise)
        c = static_cast<char>(random.Next() & 0xFF);
    return noise;
}

std::string MakeShortLinesWithoutHits(std::size_t bytes)
{
    // No entry holds a locator: zz99zz has the shape of one, but its first letters lie beyond R.
    static const char* const kLines[] = {"QSO ok", "73 de station", "tnx fer call", "---",
                                         "",       "s1 s2 s3 s4",   "1234567",      "zz99zz"};
    std::string text;
    text.reserve(bytes + 64);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kLines[i % 8];
        text += '\n';
    }
    return text;
}

std::string MakeLocatorsOnOneLine(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 5);
    // Stops before passing `bytes`: 10 gives two locators and the line break, 9 bytes in all.
    while (text.size() + 4 <= bytes)
        text += "AA00";
    return text + "\n";
}

namespace {

// The locator of the `n`th of a log's many own locators, each another.
std::string NthLocator(std::uint32_t n)
{
    // Splits `n` into mixed-radix digits, the first letter changing fastest: 0 gives AA00AA, 18
    // gives AB00AA. The first four characters repeat after 32,400 values, all six after
    // 18,662,400.
    std::string grid;
    grid += static_cast<char>('A' + n % 18);
    grid += static_cast<char>('A' + n / 18 % 18);
    grid += static_cast<char>('0' + n / 324 % 10);
    grid += static_cast<char>('0' + n / 3240 % 10);
    grid += static_cast<char>('A' + n / 32400 % 24);
    grid += static_cast<char>('A' + n / 777600 % 24);
    return grid;
}

} // namespace

std::string MakeRoverLog(std::size_t bytes, bool ownEach, bool modeEach)
{
    std::string log = "Generated rover log for benchmarks\n<ADIF_VER:5>3.1.4<EOH>\n";
    log.reserve(bytes + 512);
    for (std::uint32_t n = 0; log.size() < bytes; ++n) {
        Field(log, "CALL", "W" + std::to_string(n % 10) + "AA");
        Field(log, "QSO_DATE", "20240601");
        Field(log, "BAND", "2M");
        Field(log, "MODE", modeEach ? "M" + std::to_string(n) : std::string("FM"));
        // The stride shares no factor with 32,400, so neighbouring records get scattered squares
        // without early repeats: NA00 first, then MI42.
        Field(log, "GRIDSQUARE", NthLocator(n * 7919 + 13).substr(0, 4));
        Field(log, "MY_GRIDSQUARE", ownEach ? NthLocator(n) : std::string("FN31PR"));
        log += "<EOR>\n";
    }
    return log;
}

std::string MakeCabrilloLog(std::size_t bytes, std::size_t longLine)
{
    std::string log = "START-OF-LOG: 3.0\nCONTEST: ARRL-VHF-JUN\nCALLSIGN: W1AW\n";
    log.reserve(bytes + longLine + 512);
    // The long line counts towards the size, so `longLine` is added to the bound to leave about
    // `bytes` for the ordinary lines.
    for (std::uint32_t n = 0; log.size() < bytes + longLine; ++n) {
        log += "QSO: 144 PH 2024-06-08 1800 W1AW FN31 K" + std::to_string(n % 10) + "ABC " +
               NthLocator(n * 7919 + 13).substr(0, 4);
        // The filler follows the locator without a space. A second line exists only if the bound
        // exceeds the 104 bytes of the opening lines and the first QSO.
        if (n == 1 && longLine > 0)
            log += std::string(longLine, 'x');
        log += "\n";
    }
    return log + "END-OF-LOG:\n";
}

std::string MakeLongLengthLog(std::size_t bytes)
{
    // The prefix already ends the header, so the records come without one. The stated length does
    // not fit in 32 bits.
    return "<EOH>\n<CALL:999999999999>" + MakeContactLog(bytes, 1, false);
}

} // namespace bench
