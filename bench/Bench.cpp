// Measures the extraction rows against floors, in figures and ratios.
//
//   quorlan_bench generate KIND MEGABYTES FILE   KIND: adif, contact-log,
//                                                contact-log-N (another
//                                                station's log, seed N),
//                                                contact-log-bare (no header),
//                                                adif-one-line, random,
//                                                short-lines,
//                                                locators-one-line,
//                                                rover-one-own, rover-own-each,
//                                                rover-mode-each (ADIF),
//                                                cabrillo, cabrillo-long-line
//                                                (64 KB and one line of
//                                                MEGABYTES), long-length
//   quorlan_bench scan FILE [LENGTH]   the free scan alone beside a pass that
//                                      only reads every byte, in one run
//   quorlan_bench window ROW FILE      ROW: fixed or adif; one run of the row
//                                      in the real window
//   quorlan_bench floor ROW FILE       the same final texts put into equally
//                                      configured controls, one call each
//   quorlan_bench map FILE             an Adif run on FILE, then the grid map of
//                                      its result: opening it to its first
//                                      paint, and repainting it
//   quorlan_bench map-log FILE         a log of contacts in the map window
//                                      beside the free scan of the same
//                                      file: read and shown, and changes of
//                                      band and of Worked/Confirmed; and the
//                                      log's reader alone beside its floor,
//                                      a pass that only finds every "<" of
//                                      the file read in the same pieces
//   quorlan_bench map-read FILE        a log of contacts opened in the map
//                                      window beside an empty Result area:
//                                      until it is shown, the longest the
//                                      window was held, and the peak memory
//   quorlan_bench map-add FILE...      logs of contacts opened in the map
//                                      window, the first with Open Log, each
//                                      next with Add Log: for each, until it
//                                      is shown, the longest the window was
//                                      held, and the peak memory
//   quorlan_bench map-typing LINES     the map of LINES six-character locators
//                                      while the user types into the list
//   quorlan_bench appends ROW PIECE    the cost of each append of PIECE
//                                      characters as an area fills
//   quorlan_bench quit FILE            an Adif run on FILE, then File > Quit
//                                      (Alt+F4): how long until the process
//                                      ends
//   quorlan_bench save FILE MODE       an Adif run on FILE, then saving its
//                                      Result area: MODE pieces is the
//                                      program's own save, whole the same
//                                      bytes made from the whole text copied
//                                      out of the area first; how long, and
//                                      how much memory the save took
//   quorlan_bench rerun FILE SMALL     an Adif run on SMALL, then one on
//                                      FILE, then one on SMALL again: how
//                                      long the second run on SMALL takes
//
// `window` and `floor` print one line of figures each; run them as separate
// processes so that each has its own peak memory (bench/run.sh does).
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/filepicker.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/ExtractionRun.h"
#include "app/QuorlanFrame.h"
#include "bench/LogGenerator.h"
#include "bench/ProcessFigures.h"
#include "extract/Locator.h"
#include "extract/Scan.h"
#include "io/ByteText.h"
#include "io/FileBytes.h"
#include "io/ProcessMemory.h"
#include "io/SafeSave.h"
#include "io/UdpSocket.h"
#include "live/WsjtxMessages.h"
#include "log/ContactLog.h"
#include "map/GridTally.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapFrame.h"
#include "text/Ascii.h"
#include "text/LineModel.h"
#include "text/Numbers.h"
#include "tools/EventPump.h"
#include "tools/MapProbe.h"
#include "tools/MenuCommand.h"
#include "tools/PickerDialog.h"
#include "ui/TextAreaTuning.h"
#include "ui/TextTable.h"
#include "ui/ToolkitStart.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The pieces the map reads a log in.
constexpr std::size_t kLogPiece = std::size_t{1} << 20;

// The beats of a 5 ms timer: a gap between two longer than that is time the
// window answered nothing. The longest since Restart() (or since made).
class HeldWatch
{
public:
    HeldWatch()
    {
        m_beat.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const auto now = Clock::now();
            m_longest = std::max(m_longest,
                                 std::chrono::duration<double, std::milli>(now - m_last).count());
            m_last = now;
        });
        m_beat.Start(5);
    }
    void Restart()
    {
        m_longest = 0;
        m_last = Clock::now();
    }
    void Stop() { m_beat.Stop(); }
    double Longest() const { return m_longest; }

private:
    wxTimer m_beat;
    Clock::time_point m_last = Clock::now();
    double m_longest = 0;
};

std::string Load(const char* path)
{
    std::string bytes;
    if (!quorlan::ReadFileBytes(path, bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        std::exit(2);
    }
    return bytes;
}

int Generate(const std::string& kind, double megabytes, const char* path)
{
    const auto size = static_cast<std::size_t>(megabytes * 1024 * 1024);
    std::string bytes;
    if (kind == "locators-one-line")
        bytes = bench::MakeLocatorsOnOneLine(size);
    else if (kind == "adif")
        bytes = bench::MakeAdifLog(size);
    else if (kind == "contact-log")
        bytes = bench::MakeContactLog(size);
    else if (kind.rfind("contact-log-", 0) == 0 && kind.size() > 12 &&
             std::isdigit(static_cast<unsigned char>(kind[12])))
        bytes =
            bench::MakeContactLog(size, static_cast<std::uint32_t>(std::stoul(kind.substr(12))));
    else if (kind == "contact-log-bare")
        bytes = bench::MakeContactLog(size, 1, false);
    else if (kind == "adif-one-line")
        bytes = bench::MakeAdifLog(size, false);
    else if (kind == "random")
        bytes = bench::MakeRandomBytes(size);
    else if (kind == "short-lines")
        bytes = bench::MakeShortLinesWithoutHits(size);
    else if (kind == "rover-one-own" || kind == "rover-own-each" || kind == "rover-mode-each")
        bytes = bench::MakeRoverLog(size, kind == "rover-own-each", kind == "rover-mode-each");
    else if (kind == "cabrillo")
        bytes = bench::MakeCabrilloLog(size);
    else if (kind == "cabrillo-long-line")
        bytes = bench::MakeCabrilloLog(std::size_t{1} << 16, size);
    else if (kind == "long-length")
        bytes = bench::MakeLongLengthLog(size);
    else
        return 2;
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return 0;
}

int Scan(const char* path, std::int32_t length)
{
    const std::string original = Load(path);
    const double megabytes = static_cast<double>(original.size()) / (1024.0 * 1024.0);
    double bestScan = 1e30;
    double bestFloor = 1e30;
    std::size_t hits = 0;
    std::size_t checksum = 0;
    // Interleaved rounds, best of each: the machine is shared and noisy.
    for (int round = 0; round < 7; ++round) {
        std::string bytes = original;
        auto start = Clock::now();
        quorlan::UpperCaseInPlace(bytes);
        quorlan::LineCursor lines(bytes);
        hits = 0;
        for (std::string_view line; lines.Next(line);)
            quorlan::ScanFree(line, length, [&hits](std::string_view) { ++hits; });
        bestScan = std::min(bestScan, MillisecondsSince(start));

        bytes = original;
        start = Clock::now();
        std::size_t sum = 0;
        for (const char c : bytes)
            sum += static_cast<unsigned char>(c);
        checksum += sum;
        bestFloor = std::min(bestFloor, MillisecondsSince(start));
    }
    std::printf("scan: %.1f MB in %.1f ms = %.0f MB/s, %zu hits\n", megabytes, bestScan,
                megabytes / bestScan * 1000, hits);
    std::printf("floor (read every byte): %.1f ms = %.0f MB/s (checksum %zu)\n", bestFloor,
                megabytes / bestFloor * 1000, checksum % 1000);
    std::printf("scan / floor time: %.2f\n", bestScan / bestFloor);
    return 0;
}

// The program's own frame, with access to the controls it fills.
class BenchFrame : public QuorlanFrame
{
public:
    BenchFrame() : QuorlanFrame(nullptr) {}

    wxFilePickerCtrl* Picker(bool fixed) const { return fixed ? fixedFilePicker : adifFilePicker; }
    wxTextCtrl* Source() const { return sourceText; }
    wxTextCtrl* Result() const { return resultText; }
    wxTextCtrl* StartColumn() const { return startColumnText; }

    // What the Save picker does once the user has chosen `path`.
    void SaveTo(const wxString& path)
    {
        saveFilePicker->SetPath(path);
        wxFileDirPickerEvent chosen(wxEVT_FILEPICKER_CHANGED, saveFilePicker,
                                    saveFilePicker->GetId(), path);
        OnSaveFileChanged(chosen);
    }

    // View > Grid Map, as the user chooses it.
    MapProbe* OpenMap()
    {
        ChooseMenuItem(this, ID_MENU_GRID_MAP);
        return MapProbe::Of(this);
    }

protected:
    GridMapFrame* CreateGridMap() override { return new MapProbe(this, resultText); }
};

// When the run starts: as the picker reports the file chosen in its dialog,
// not when the dialog opens, which takes its own time.
std::shared_ptr<Clock::time_point> StartOfRun(wxFilePickerCtrl* picker)
{
    auto start = std::make_shared<Clock::time_point>(Clock::now());
    // Bound after the window's own handler, so called before it.
    picker->Bind(wxEVT_FILEPICKER_CHANGED, [start](wxFileDirPickerEvent& event) {
        *start = Clock::now();
        event.Skip();
    });
    return start;
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        wxYield();
}

// After the run: the first paint (the window shows the result and answers
// input again), then everything the toolkit does in the background until it
// is idle (laying out the lines out of sight).
struct AfterRun
{
    double paintMs;
    double idleMs;
};

AfterRun MeasureAfterRun(wxWindow* frame)
{
    auto start = Clock::now();
    frame->Update();
    const double paintMs = MillisecondsSince(start);
    start = Clock::now();
    Settle();
    return {paintMs, MillisecondsSince(start)};
}

// An Adif run on `path` as the user picks it: from the pick until the
// window has painted the result.
double TimedAdifRun(BenchFrame* frame, const char* path)
{
    const auto start = StartOfRun(frame->Picker(false));
    ConfirmPickerDialog(frame->Picker(false), path);
    frame->Update();
    return MillisecondsSince(*start);
}

void Report(const char* what, double runMs, AfterRun after, std::size_t sourceChars,
            std::size_t resultChars)
{
    std::printf("%s run_ms=%.1f paint_ms=%.1f busy_ms=%.1f idle_ms=%.1f total_ms=%.1f "
                "peak_kb=%ld source_chars=%zu result_chars=%zu\n",
                what, runMs, after.paintMs, runMs + after.paintMs, after.idleMs,
                runMs + after.paintMs + after.idleMs, PeakKilobytes(), sourceChars, resultChars);
}

int Window(bool fixed, const char* path)
{
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    frame->StartColumn()->SetValue("42");

    const auto start = StartOfRun(frame->Picker(fixed));
    ConfirmPickerDialog(frame->Picker(fixed), path);
    const double runMs = MillisecondsSince(*start);
    const AfterRun after = MeasureAfterRun(frame);
    Report(fixed ? "window fixed" : "window adif", runMs, after,
           static_cast<std::size_t>(frame->Source()->GetLastPosition()),
           static_cast<std::size_t>(frame->Result()->GetLastPosition()));
    frame->Destroy();
    return 0;
}

// The texts a run of the row leaves in the two areas, built directly.
void FinalTexts(bool fixed, const std::string& original, wxString& source, wxString& result)
{
    std::string bytes = original;
    quorlan::UpperCaseInPlace(bytes);
    std::wstring sourceText;
    std::wstring resultText;
    sourceText.reserve(bytes.size() + bytes.size() / 8);
    const auto addHit = [&resultText](std::string_view hit) {
        ExtractionRun::AppendShownLine(resultText, hit);
    };
    quorlan::LineCursor lines(bytes);
    std::size_t index = 0;
    for (std::string_view line; lines.Next(line); ++index) {
        ExtractionRun::AppendShownLine(sourceText, line);
        if (fixed) {
            if (index % 10 == 0) {
                ExtractionRun::AppendShownLine(sourceText, quorlan::kUnitsRuler);
                ExtractionRun::AppendShownLine(sourceText, quorlan::kTensRuler);
            }
            const std::string_view hit = quorlan::FixedColumnHit(line, 42, 4);
            if (!hit.empty())
                addHit(hit);
        } else {
            quorlan::ScanFree(line, 4, addHit);
        }
    }
    source = wxString(sourceText);
    result = wxString(resultText);
}

int Floor(bool fixed, const char* path)
{
    // Controls configured as the window's: same styles, font and sizer.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "floor", wxDefaultPosition, wxSize(620, 466));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* result =
        new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
    auto* source = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                  wxTE_MULTILINE | wxHSCROLL);
    source->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL,
                           wxFONTWEIGHT_NORMAL));
    LiftTextLimit(result);
    LiftTextLimit(source);
    sizer->Add(result, 1, wxEXPAND);
    sizer->Add(source, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    Settle();

    wxString sourceText;
    wxString resultText;
    FinalTexts(fixed, Load(path), sourceText, resultText);
    const auto start = Clock::now();
    source->ChangeValue(sourceText);
    result->ChangeValue(resultText);
    const double runMs = MillisecondsSince(start);
    const AfterRun after = MeasureAfterRun(frame);
    Report(fixed ? "floor fixed" : "floor adif", runMs, after, sourceText.length(),
           resultText.length());
    frame->Destroy();
    return 0;
}

// The cost of one append as the area fills: pieces of `pieceChars` characters
// of short lines, timed one by one.
int Appends(bool, const char* pieceArg)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "appends", wxDefaultPosition, wxSize(620, 466));
    auto* area = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxHSCROLL);
    LiftTextLimit(area);
    frame->Show();
    Settle();
    const auto pieceChars = static_cast<std::size_t>(std::atol(pieceArg));
    wxString piece;
    while (piece.length() < pieceChars)
        piece += "<CALL:5>K1ABC <GRIDSQUARE:6>JO62QM <EOR>\n";
    area->Freeze();
    double total = 0;
    const int count = static_cast<int>((std::size_t{16} << 20) / piece.length());
    for (int i = 1; i <= count; ++i) {
        const auto start = Clock::now();
        area->WriteText(piece);
        const double ms = MillisecondsSince(start);
        total += ms;
        if ((i & (i - 1)) == 0)
            std::printf("append %d: %.1f ms at %zu characters\n", i, ms,
                        static_cast<std::size_t>(i) * piece.length());
    }
    area->Thaw();
    std::printf("total %.1f ms\n", total);
    frame->Destroy();
    return 0;
}

// The grid map of what an Adif run on FILE found: the run itself, opening
// the map until it is painted, and a repaint at three distances (the whole
// list, a field, a square), the best of several each.
// Handles events for `milliseconds`, as the program's own loop would.
void PumpFor(long milliseconds)
{
    const auto until = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() < until)
        PumpEvents(1);
}

// Handles events until `done` holds, for `seconds` at most.
template <typename Done> bool PumpUntil(Done&& done, double seconds = 60)
{
    const auto until = Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    while (!done() && Clock::now() < until)
        PumpEvents(1);
    return done();
}

// View > Grid Map until the map is painted the first time.
double OpenMapToFirstPaint(BenchFrame* frame, MapProbe*& map)
{
    const auto start = Clock::now();
    map = frame->OpenMap();
    PumpUntil([map] { return map->m_canvas->PaintCount() > 0; });
    return MillisecondsSince(start);
}

// The slowest of ten repaints of the map as it shows now.
double SlowestRepaint(MapProbe* map)
{
    double slowest = 0;
    for (int round = 0; round < 10; ++round) {
        const auto start = Clock::now();
        map->m_canvas->Refresh();
        map->m_canvas->Update();
        slowest = std::max(slowest, MillisecondsSince(start));
    }
    return slowest;
}

// Near enough to the subsquares of the list's first locator to draw them.
void ShowSubsquaresOf(MapProbe* map)
{
    const std::vector<quorlan::SquareRow>& squares = map->Content().squares;
    map->m_canvas->FitTo(quorlan::LocatorArea(
        squares.empty() ? "JO62" : quorlan::SquareLocator(squares.front().square)));
}

int Map(bool, const char* path)
{
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    const double runMs = TimedAdifRun(frame, path);
    Settle();

    MapProbe* map = nullptr;
    const double openMs = OpenMapToFirstPaint(frame, map);
    Settle();
    const double wholeMs = SlowestRepaint(map);
    map->m_canvas->FitTo(quorlan::LocatorArea("JO"));
    const double fieldMs = SlowestRepaint(map);
    map->m_canvas->FitTo(quorlan::LocatorArea("JO62"));
    const double squareMs = SlowestRepaint(map);
    ShowSubsquaresOf(map);
    const double subsquareMs = SlowestRepaint(map);
    std::printf("map locators=%llu squares=%llu run_ms=%.1f open_ms=%.1f repaint_whole_ms=%.1f "
                "repaint_field_ms=%.1f repaint_square_ms=%.1f repaint_subsquare_ms=%.1f width=%d "
                "height=%d\n",
                static_cast<unsigned long long>(map->Tally().locators),
                static_cast<unsigned long long>(map->Tally().distinctSquares), runMs, openMs,
                wholeMs, fieldMs, squareMs, subsquareMs, map->View().Width(), map->View().Height());
    frame->Destroy();
    return 0;
}

// The map of a Result area of LINES six-character locators, open while the
// user types into the area: how long the window is held at most (the
// longest gap between the beats of a 5 ms timer), beside the same typing
// without the map (what the text area itself holds it for); how long after
// the last key the map shows the edit, and the slowest repaint near the
// subsquares.
int MapTyping(bool, const char* linesArg)
{
    const long lines = std::atol(linesArg);
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    std::mt19937 random(20261215);
    std::string list;
    list.reserve(static_cast<std::size_t>(lines) * 7);
    std::uniform_real_distribution<double> longitude(-180, 180);
    std::uniform_real_distribution<double> latitude(-90, 90);
    for (long i = 0; i < lines; ++i)
        list += quorlan::LocatorAt(longitude(random), latitude(random), 6) + '\n';
    frame->Result()->ChangeValue(wxString::FromAscii(list.data(), list.size()));
    Settle();

    HeldWatch held;
    // Typing, and pausing as the map counts the list again.
    const auto type = [&] {
        PumpFor(200);
        held.Restart();
        for (int round = 0; round < 4; ++round) {
            for (const char* key = "JO62QM\nKN05\nFN31PR\n"; *key; ++key) {
                frame->Result()->SetInsertionPointEnd();
                frame->Result()->WriteText(wxString(*key));
                PumpFor(60); // a quick typist
            }
            PumpFor(500);
        }
        return held.Longest();
    };
    // The same typing without the map: what the text area itself holds.
    const double withoutMapMs = type();

    MapProbe* map = nullptr;
    const double openMs = OpenMapToFirstPaint(frame, map);
    type();
    frame->Result()->WriteText("K");
    const auto lastKey = Clock::now();
    PumpUntil([map] { return map->IsUpToDate(); });
    const double countedMs = MillisecondsSince(lastKey);
    PumpFor(100);
    held.Stop();

    ShowSubsquaresOf(map);
    const double subsquareMs = SlowestRepaint(map);
    map->m_canvas->FitTo(quorlan::GeoRect{});
    const double wholeMs = SlowestRepaint(map);
    std::printf("map_typing lines=%ld open_ms=%.1f longest_block_ms=%.1f "
                "without_map_block_ms=%.1f counted_after_ms=%.1f repaint_subsquare_ms=%.1f "
                "repaint_whole_ms=%.1f locators=%llu\n",
                lines, openMs, held.Longest(), withoutMapMs, countedMs, subsquareMs, wholeMs,
                static_cast<unsigned long long>(map->Tally().locators));
    frame->Destroy();
    return 0;
}

// How long a change of what the map shows took until it was shown: in the
// handler (counting, the lists) and then painting the map and the rest.
struct ChangeTimes
{
    double handlerMs = 0;
    double paintMs = 0;
    double Total() const { return handlerMs + paintMs; }
};

// Sends the choice of entry `index`, as the user makes it, and waits until
// the map shows it.
ChangeTimes ChooseAndShow(MapProbe* map, wxChoice* choice, int index)
{
    const auto start = Clock::now();
    choice->SetSelection(index);
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(index);
    choice->HandleWindowEvent(chosen);
    ChangeTimes times;
    times.handlerMs = MillisecondsSince(start);
    map->m_canvas->Update();
    map->Update();
    times.paintMs = MillisecondsSince(start) - times.handlerMs;
    return times;
}

// The slower of two changes.
ChangeTimes Slower(ChangeTimes a, ChangeTimes b)
{
    return a.Total() >= b.Total() ? a : b;
}

// The least any reader of a log must do: read the file in the pieces the
// map reads it in, and find every "<" in them. Its processor time.
double FloorCpuMs(const char* path, std::size_t& tags)
{
    const double start = CpuMilliseconds();
    quorlan::FileInPieces file;
    if (!file.Open(path))
        std::exit(2);
    std::string piece(kLogPiece, '\0');
    tags = 0;
    for (std::size_t got = 0; file.Read(piece.data(), piece.size(), got) && got > 0;) {
        const char* at = piece.data();
        const char* const end = at + got;
        while ((at = static_cast<const char*>(
                    std::memchr(at, '<', static_cast<std::size_t>(end - at))))) {
            ++tags;
            ++at;
        }
    }
    return CpuMilliseconds() - start;
}

// The log's reader alone on the same file in the same pieces, as the map
// reads it (the log made whole, not yet counted for the map). Its
// processor time.
double ReaderCpuMs(const char* path, std::size_t& contacts)
{
    const double start = CpuMilliseconds();
    quorlan::FileInPieces file;
    if (!file.Open(path))
        std::exit(2);
    quorlan::LogReader reader;
    reader.Expect(file.SizeHint());
    for (std::size_t got = 0; file.Read(reader.Room(kLogPiece), kLogPiece, got) && got > 0;)
        reader.Read(got);
    contacts = reader.Finish().contacts.size();
    return CpuMilliseconds() - start;
}

// A log of contacts in the map window, beside the free scan of the same
// file (an Adif run of the row, and the scan alone in memory): from Open
// Log's file until the log is shown and painted, the longest the window
// was held meanwhile (the longest gap between the beats of a 5 ms timer),
// and the slowest change of band and of Worked/Confirmed.
int MapLog(bool, const char* path)
{
    std::string bytes = Load(path);
    const auto scanStart = Clock::now();
    quorlan::UpperCaseInPlace(bytes);
    quorlan::LineCursor lines(bytes);
    std::size_t hits = 0;
    for (std::string_view line; lines.Next(line);)
        quorlan::ScanFree(line, 4, [&hits](std::string_view) { ++hits; });
    const double scanMs = MillisecondsSince(scanStart);
    std::string().swap(bytes);

    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    const double runMs = TimedAdifRun(frame, path);
    MeasureAfterRun(frame);
    MapProbe* map = nullptr;
    OpenMapToFirstPaint(frame, map);
    Settle();

    HeldWatch held;
    PumpFor(50);
    const unsigned paintsBefore = map->m_canvas->PaintCount();
    held.Restart();
    const auto readStart = Clock::now();
    map->OpenLog(path); // what Open Log does with the file chosen
    PumpUntil([map, paintsBefore] {
        return map->LogShown() && map->IsUpToDate() && map->m_canvas->PaintCount() > paintsBefore;
    });
    const double readMs = MillisecondsSince(readStart);
    held.Stop();
    if (!map->LogShown()) {
        std::fprintf(stderr, "the log was not shown\n");
        return 1;
    }

    ChangeTimes band;
    ChangeTimes which;
    for (int round = 0; round < 3; ++round) {
        for (unsigned entry = 0; entry < map->m_band->GetCount(); ++entry)
            band = Slower(band, ChooseAndShow(map, map->m_band, static_cast<int>(entry)));
        for (int entry : {1, 0})
            which = Slower(which, ChooseAndShow(map, map->m_which, entry));
    }
    const ChangeTimes slowest = Slower(band, which);
    ChooseAndShow(map, map->m_band, 0); // the counts printed are of all bands

    // The reader alone beside its floor, alternated, the best of three each.
    double floorMs = 1e9;
    double readerMs = 1e9;
    std::size_t tags = 0;
    std::size_t contacts = 0;
    for (int round = 0; round < 3; ++round) {
        floorMs = std::min(floorMs, FloorCpuMs(path, tags));
        readerMs = std::min(readerMs, ReaderCpuMs(path, contacts));
    }
    std::printf("map_log contacts=%llu squares=%llu bands=%u scan_ms=%.1f run_ms=%.1f "
                "read_shown_ms=%.1f longest_block_ms=%.1f band_change_max_ms=%.1f "
                "which_change_max_ms=%.1f slowest_change_handler_ms=%.1f "
                "slowest_change_paint_ms=%.1f peak_kb=%ld floor_cpu_ms=%.1f reader_cpu_ms=%.1f "
                "tags=%zu\n",
                static_cast<unsigned long long>(map->LogShown()->Contacts()),
                static_cast<unsigned long long>(map->Tally().distinctSquares),
                map->m_band->GetCount() - 1, scanMs, runMs, readMs, held.Longest(), band.Total(),
                which.Total(), slowest.handlerMs, slowest.paintMs, PeakKilobytes(), floorMs,
                readerMs, tags);
    if (contacts != map->LogShown()->Log().contacts.size()) {
        std::fprintf(stderr, "the reader alone read %zu contacts, the map %zu\n", contacts,
                     map->LogShown()->Log().contacts.size());
        return 1;
    }
    frame->Destroy();
    return 0;
}

// The program's window, and its map opened on an empty Result area and
// painted.
MapProbe* EmptyMapShown(BenchFrame*& frame)
{
    frame = new BenchFrame;
    frame->Show();
    Settle();
    MapProbe* map = nullptr;
    OpenMapToFirstPaint(frame, map);
    Settle();
    return map;
}

// A log opened in the map window (`add`: added to those shown): how long
// until it is shown and painted, and the longest the window was held
// meanwhile.
struct LogShownFigures
{
    double shownMs;
    double heldMs;
};
LogShownFigures ShowLog(MapProbe* map, const char* path, bool add)
{
    HeldWatch held;
    PumpFor(50);
    const unsigned paintsBefore = map->m_canvas->PaintCount();
    held.Restart();
    const auto start = Clock::now();
    map->OpenLog(path, add);
    PumpUntil([map, paintsBefore] {
        return map->IsUpToDate() && map->m_canvas->PaintCount() > paintsBefore;
    });
    const double shownMs = MillisecondsSince(start);
    held.Stop();
    return {shownMs, held.Longest()};
}

std::uint64_t ContactsShown(const MapProbe* map)
{
    return map->LogShown() ? map->LogShown()->Contacts() : 0;
}

// A log of contacts read into the map window, nothing else: from Open Log's
// file until the log is shown and painted, the longest the window was held
// meanwhile, and the peak memory, for logs that are read as nothing else
// is (bench/run.sh hostile).
int MapRead(bool, const char* path)
{
    BenchFrame* frame = nullptr;
    MapProbe* map = EmptyMapShown(frame);
    const LogShownFigures figures = ShowLog(map, path, false);
    std::printf("map_read contacts=%llu read_shown_ms=%.1f longest_block_ms=%.1f peak_kb=%ld\n",
                static_cast<unsigned long long>(ContactsShown(map)), figures.shownMs,
                figures.heldMs, PeakKilobytes());
    frame->Destroy();
    return 0;
}

// Logs of contacts opened in the map window one after another, the first
// with Open Log and each next one with Add Log: for each, until it is
// shown, the longest the window was held, the contacts shown and the peak
// memory so far.
int MapAdd(int count, char** paths)
{
    BenchFrame* frame = nullptr;
    MapProbe* map = EmptyMapShown(frame);
    for (int i = 0; i < count; ++i) {
        const LogShownFigures figures = ShowLog(map, paths[i], i > 0);
        std::printf("map_add log=%d how=%s contacts=%llu shown_ms=%.1f longest_block_ms=%.1f "
                    "peak_kb=%ld\n",
                    i + 1, i == 0 ? "open" : "add",
                    static_cast<unsigned long long>(ContactsShown(map)), figures.shownMs,
                    figures.heldMs, PeakKilobytes());
        std::fflush(stdout);
    }
    frame->Destroy();
    return 0;
}

// A Decode datagram as WSJT-X sends one: `text` heard at `timeMs`.
std::string DecodeDatagram(const std::string& text, std::uint32_t timeMs, std::int32_t snr)
{
    return quorlan::WsjtxDatagram(quorlan::kWsjtxDecode, "WSJT-X")
        .Bool(true)
        .U32(timeMs)
        .I32(snr)
        .Double(0.1)
        .U32(1200)
        .Utf8("~")
        .Utf8(text)
        .Bool(false)
        .Bool(false)
        .Bytes();
}

// A CQ from one of 5,000 calls, each in a square of its own.
std::string CqOf(std::size_t station)
{
    const char field[] = {static_cast<char>('A' + station % 18),
                          static_cast<char>('A' + station / 18 % 18),
                          static_cast<char>('0' + station / 324 % 10),
                          static_cast<char>('0' + station / 3240 % 10), '\0'};
    return "CQ K" + std::to_string(station) + "Q " + field;
}

// The map window showing the log at FILE, listening as WSJT-X sends to it:
// from a Decode datagram sent until its row is in the heard table (the
// middle and the slowest of 50); then a minute of 1,000 decodes a second,
// the longest the window was held meanwhile (the longest gap between the
// beats of a 5 ms timer) and the memory it took, beside the slowest change
// of band.
int MapListen(bool, const char* path)
{
    BenchFrame* frame = nullptr;
    MapProbe* map = EmptyMapShown(frame);
    ShowLog(map, path, false);
    quorlan::UdpSocket wsjtx;
    std::string error;
    std::mt19937 random(11);
    std::uint16_t port = 0;
    for (int tries = 0; tries < 100 && !map->IsListening(); ++tries) {
        port = static_cast<std::uint16_t>(20000 + random() % 30000);
        map->m_address->SetValue("127.0.0.1:" + std::to_string(port));
        map->StartListening();
    }
    if (!map->IsListening() ||
        !wsjtx.Listen({0x7F000001, static_cast<std::uint16_t>(port + 1)}, error)) {
        std::fprintf(stderr, "cannot listen: %s\n", error.c_str());
        return 1;
    }
    const quorlan::UdpPeer to{0x7F000001, port};
    TextTable* table = map->m_heardTable;
    std::vector<double> latencies;
    for (std::size_t n = 0; n < 50; ++n) {
        const std::string call = "K" + std::to_string(n) + "Q";
        const auto sent = Clock::now();
        wsjtx.Send(to, DecodeDatagram(CqOf(n), static_cast<std::uint32_t>(n) * 15000, -10));
        PumpUntil([&] { return table->RowCount() > 0 && table->CellShown(0, 0) == call; }, 5);
        latencies.push_back(MillisecondsSince(sent));
        PumpFor(20);
    }
    std::sort(latencies.begin(), latencies.end());

    ChangeTimes band;
    for (unsigned entry = 0; entry < map->m_band->GetCount(); ++entry)
        band = Slower(band, ChooseAndShow(map, map->m_band, static_cast<int>(entry)));
    ChooseAndShow(map, map->m_band, 0);

    // A minute of 1,000 decodes a second, as many sent as milliseconds have
    // passed, between rounds of the loop; a new period every 15 s.
    PumpFor(200);
    const bool reset = ResetPeak();
    const long before = PeakSinceResetKilobytes();
    HeldWatch held;
    held.Restart();
    const auto start = Clock::now();
    std::uint64_t sent = 0;
    while (MillisecondsSince(start) < 60000) {
        const double now = MillisecondsSince(start);
        const auto timeMs = static_cast<std::uint32_t>(now / 15000) * 15000;
        for (; static_cast<double>(sent) < now; ++sent)
            wsjtx.Send(to, DecodeDatagram(CqOf(random() % 5000), timeMs,
                                          -20 + static_cast<int>(random() % 30)));
        PumpFor(5);
    }
    PumpFor(300);
    held.Stop();
    std::printf("map_listen contacts=%llu decode_to_row_median_ms=%.1f decode_to_row_max_ms=%.1f "
                "band_change_max_ms=%.1f burst_decodes=%llu burst_longest_block_ms=%.1f "
                "rows=%zu before_kb=%ld burst_peak_kb=%ld peak_reset=%d not_messages=%llu\n",
                static_cast<unsigned long long>(ContactsShown(map)),
                latencies[latencies.size() / 2], latencies.back(), band.Total(),
                static_cast<unsigned long long>(sent), held.Longest(), table->RowCount(), before,
                PeakSinceResetKilobytes(), reset ? 1 : 0,
                static_cast<unsigned long long>(map->NotMessages()));
    std::fflush(stdout);
    frame->Destroy();
    return 0;
}

// File > Quit (Alt+F4) once an Adif run on FILE has shown its result, while
// the toolkit still has the text to lay out: from the command until the
// program's event loop has ended and the toolkit is cleaned up, after which
// the process ends. Exits itself: nothing is left to clean up.
int Quit(bool, const char* path)
{
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    ConfirmPickerDialog(frame->Picker(false), path);
    frame->Update();
    const std::size_t sourceChars = static_cast<std::size_t>(frame->Source()->GetLastPosition());

    const auto start = Clock::now();
    ChooseMenuItem(frame, ID_MENU_QUIT);
    const double hiddenMs = frame->IsShownOnScreen() ? -1 : MillisecondsSince(start);
    wxTheApp->OnRun(); // the program's own loop, until its last window is gone
    const double loopMs = MillisecondsSince(start);
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::printf("quit source_chars=%zu hidden_ms=%.1f loop_ms=%.1f quit_ms=%.1f\n", sourceChars,
                hiddenMs, loopMs, MillisecondsSince(start));
    std::fflush(stdout);
    std::_Exit(0);
}

// Saving the Result area that an Adif run on FILE filled, once the toolkit
// has laid it out: the program's own save (`whole` false), or the list made
// whole from a copy of the area's text and saved, as saving once did. The
// memory is what the save took beyond what the process held before it.
int Save(const char* path, bool whole)
{
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    ConfirmPickerDialog(frame->Picker(false), path);
    MeasureAfterRun(frame);
    const wxString target = wxString(path) + ".saved";
    const bool reset = ResetPeak();
    const long before = PeakSinceResetKilobytes();
    const auto start = Clock::now();
    if (whole)
        quorlan::SaveFileSafely(target, quorlan::ResultFileBytes(frame->Result()->GetValue()),
                                "The result list");
    else
        frame->SaveTo(target);
    const double saveMs = MillisecondsSince(start);
    std::printf("save mode=%s result_chars=%ld saved_bytes=%llu save_ms=%.1f added_kb=%ld "
                "peak_reset=%d\n",
                whole ? "whole" : "pieces", frame->Result()->GetLastPosition(),
                static_cast<unsigned long long>(wxFileName::GetSize(target).GetValue()), saveMs,
                PeakSinceResetKilobytes() - before, reset ? 1 : 0);
    wxRemoveFile(target);
    frame->Destroy();
    return 0;
}

// A run on SMALL in a fresh window, then one on FILE, then one on SMALL
// again right after, while the toolkit still has FILE's text to lay out:
// the second run on SMALL, from the pick until it is painted, beside the
// first.
int Rerun(const char* path, const char* small)
{
    auto* frame = new BenchFrame;
    frame->Show();
    Settle();
    const double firstMs = TimedAdifRun(frame, small);
    const double bigMs = TimedAdifRun(frame, path);
    const double againMs = TimedAdifRun(frame, small);
    std::printf("rerun first_ms=%.1f big_ms=%.1f again_ms=%.1f\n", firstMs, bigMs, againMs);
    frame->Destroy();
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: quorlan_bench generate KIND MEGABYTES FILE | scan FILE [LENGTH] | "
                         "window ROW FILE | floor ROW FILE\n");
    return 2;
}

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; } // no command-line parsing
};

int RunGui(int argc, char** argv, int (*body)(bool, const char*))
{
    const bool fixed = std::strcmp(argv[2], "fixed") == 0;
    // As the program does at its start, so that its memory is measured.
    quorlan::fsys::GiveBackLargeFreedBlocks();
    PrepareToolkit();
    wxApp::SetInstance(new BenchApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    // What the window reports (a log read only in part) goes to the
    // terminal: a message box would wait for a click no one gives.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // A loop for the events the body waits for (File > Quit runs the
    // program's own loop in it).
    wxGUIEventLoop loop;
    const wxEventLoopActivator active(&loop);
    const int result = body(fixed, argv[3]);
    Settle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    if (command == "generate" && argc == 5)
        return Generate(argv[2], std::atof(argv[3]), argv[4]);
    if (command == "scan")
        return Scan(argv[2], argc > 3 ? std::atoi(argv[3]) : 4);
    if (command == "window" && argc == 4)
        return RunGui(argc, argv, Window);
    if (command == "floor" && argc == 4)
        return RunGui(argc, argv, Floor);
    if (command == "appends" && argc == 4)
        return RunGui(argc, argv, Appends);
    if (command == "map-typing" && argc == 3) {
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, MapTyping);
    }
    if (command == "map-log" && argc == 3) {
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, MapLog);
    }
    if (command == "map-add" && argc >= 3) {
        static int logs = argc - 2;
        static char** paths = argv + 2;
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, [](bool, const char*) { return MapAdd(logs, paths); });
    }
    if (command == "map-listen" && argc == 3) {
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, MapListen);
    }
    if (command == "map-read" && argc == 3) {
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, MapRead);
    }
    if ((command == "map" || command == "quit") && argc == 3) {
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, command == "map" ? Map : Quit);
    }
    if (command == "save" && argc == 4) {
        static const bool whole = std::strcmp(argv[3], "whole") == 0;
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, [](bool, const char* path) { return Save(path, whole); });
    }
    if (command == "rerun" && argc == 4) {
        static const char* small = argv[3];
        char* args[] = {argv[0], argv[1], argv[1], argv[2]};
        return RunGui(4, args, [](bool, const char* path) { return Rerun(path, small); });
    }
    return Usage();
}
