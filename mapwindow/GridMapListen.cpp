// What the map window does with WSJT-X or JTDX: listens to their UDP
// messages, shows the stations they decode beside what the logs shown have
// worked, marks their squares on the map and says the new ones, answers a
// station with a Reply, colours the needed calls in their list, and counts
// each contact logged in them at once; and follows the files of the logs
// shown as their loggers write them.
#include <algorithm>

#include <wx/display.h>
#include <wx/filename.h>
#include <wx/translation.h>

#include "io/FileSystem.h"
#include "map/GridTally.h"
#include "mapwindow/GridMapCanvas.h"
#include "mapwindow/GridMapDrawing.h"
#include "mapwindow/GridMapFrame.h"
#include "mapwindow/HeardPanel.h"
#include "mapwindow/LogFileSource.h"
#include "text/Counts.h"
#include "ui/Settings.h"

namespace {

// The two on/off settings hold "1" for on and an empty string for off, so one that was never kept
// reads as off. kListenAtKey holds the last address that listening started at.
const char* const kListenKey = "/Map/Listen";
const char* const kListenAtKey = "/Map/ListenAt";
const char* const kHighlightKey = "/Map/HighlightNeeded";
const char* const kDefaultAddress = "127.0.0.1:2237";

// How often the socket and the logs' files are looked at.
constexpr int kListenEveryMs = 100;
constexpr int kFollowEveryMs = 1000;
// How long one look may take, and how many datagrams it takes at most:
// a flood waits in the system's buffer for the next look.
constexpr std::chrono::milliseconds kLookBudget{15};
constexpr int kMostDatagrams = 2000;
// A sender says it is there every 15 s: three missed are said.
constexpr std::chrono::seconds kQuietAfter{45};
// How long a QSO Logged waits for the Logged ADIF that follows it.
constexpr std::chrono::milliseconds kAdifWaited{1500};
// The most ADIF of contacts logged in WSJT-X kept while the map is open.
constexpr std::size_t kMostLoggedBytes = std::size_t{4} << 20;

// The colours the calls of needed stations are given in WSJT-X's list.
constexpr std::uint32_t kNewBackground = 0xC2185B;
constexpr std::uint32_t kForeground = 0xFFFFFF;

// FromUTF8 gives an empty string for bytes that are not valid UTF-8, so a garbled name or error
// shows as nothing.
wxString Text(const std::string& utf8)
{
    return wxString::FromUTF8(utf8);
}

} // namespace

// Fills the controls from the settings first, then binds them, and starts listening last, because
// StartListening reads the address field and needs the timer's handler in place.
void GridMapFrame::BindListening()
{
    // ChangeValue, unlike SetValue, sends no text event, so filling the field does not pass for
    // typing.
    m_heardPanel->m_address->ChangeValue(
        KeptSetting(kListenAtKey).empty() ? wxString(kDefaultAddress) : KeptSetting(kListenAtKey));
    m_heardPanel->m_highlight->SetValue(KeptSetting(kHighlightKey) == "1");
    m_heardPanel->m_listen->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnListenClicked(); });
    // Ticking colours the rows already heard at once, without waiting for the next change to the
    // table.
    m_heardPanel->m_highlight->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        KeepSetting(kHighlightKey, m_heardPanel->m_highlight->GetValue() ? "1" : "");
        if (m_heardPanel->m_highlight->GetValue())
            HighlightNeeded();
        else
            ClearHighlights();
    });
    m_heardPanel->OnRowChosen([this](std::size_t row) { FrameHeard(row); });
    m_heardPanel->OnRowAnswered([this](std::size_t row) { AnswerHeard(row); });
    // Bound by the timer's id, since the window owns several timers and a handler without one
    // would take the events of them all.
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { OnListenTimer(); }, m_listenTimer.GetId());
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { FollowLogs(); }, m_followTimer.GetId());
    // Runs whether or not the window listens: the logs' files grow without a socket too.
    m_followTimer.Start(kFollowEveryMs);
    // Listening as when the window was last closed: off at the first start.
    if (KeptSetting(kListenKey) == "1")
        StartListening();
}

// The choice is kept here, on a click, and not in StartListening or StopListening, so a stop from
// elsewhere does not undo what the user chose. A start that fails leaves the setting as it was.
void GridMapFrame::OnListenClicked()
{
    if (m_heardPanel->m_listen->GetValue()) {
        if (StartListening())
            KeepSetting(kListenKey, "1");
    } else {
        StopListening();
        KeepSetting(kListenKey, "");
    }
}

// Stops first, then parses, opens the socket and resets what was heard. On either failure the
// window is left not listening, with the box unticked and the reason in the status line.
bool GridMapFrame::StartListening()
{
    StopListening();
    const wxString typed = m_heardPanel->m_address->GetValue();
    quorlan::UdpPeer at;
    if (!quorlan::ParseUdpAddress(std::string(typed.utf8_str()), at.address, at.port)) {
        m_heardPanel->m_listen->SetValue(false);
        SetStatusText(wxString::Format(
            _("\"%s\" is no address to listen at: write it as %s, or a multicast group as "
              "239.255.0.1:2237"),
            typed, kDefaultAddress));
        return false;
    }
    std::string error;
    if (!m_socket.Listen(at, error)) {
        m_heardPanel->m_listen->SetValue(false);
        SetStatusText(wxString::Format(_("Cannot listen to WSJT-X at %s: %s"),
                                       typed.Strip(wxString::both), Text(error)));
        return false;
    }
    // Kept only once the socket is open, so an address that failed is not offered at the next
    // start.
    KeepSetting(kListenAtKey, typed.Strip(wxString::both));
    m_heardPanel->m_listen->SetValue(true);
    // Until a message comes there is nobody to send to: HighlightNeeded, ClearHighlights and
    // AnswerHeard go by this flag, as m_sender may still hold an earlier peer.
    m_heardSender = false;
    m_quietSaid = false;
    m_lastHeard = std::chrono::steady_clock::now();
    m_heard.Clear();
    // With these forgotten, JudgeHeard does not take its early way out where a log is shown or an
    // award chosen.
    m_judgedLogs = nullptr;
    m_judgedAward = nullptr;
    JudgeHeard();
    m_heardPanel->ShowTable(true);
    MakeRoomForHeard(true);
    ShowHeard();
    LayOutControls();
    m_listenTimer.Start(kListenEveryMs);
    // Said last, since ShowHeard above may put news of its own in the status line.
    SetStatusText(wxString::Format(_("Listening to WSJT-X at %s"), typed.Strip(wxString::both)));
    return true;
}

// Does nothing where no socket is open, so StartListening can call it whatever the state.
void GridMapFrame::StopListening()
{
    if (!m_socket.IsOpen())
        return;
    // Must come before the socket is closed and the stations cleared: it sends through m_socket
    // and takes the sender's id from m_heard.
    ClearHighlights();
    m_listenTimer.Stop();
    m_socket.Close();
    m_heard.Clear();
    // Nor is a log shown before kept alive for the judging.
    m_heard.JudgeBy(nullptr, nullptr, std::string());
    m_judgedLogs = nullptr;
    m_judgedAward = nullptr;
    m_heardPanel->m_listen->SetValue(false);
    m_heardPanel->ShowTable(false);
    MakeRoomForHeard(false);
    // With no rows left, this empties the table and takes the marks off the map.
    ShowHeard();
    LayOutControls();
    SetStatusText(_("Not listening to WSJT-X"));
}

// Remembers the height really gained, not the height asked for. A table 200 high with room for 120
// grows the window by 120, and hiding it gives back 120.
void GridMapFrame::MakeRoomForHeard(bool shown)
{
    if (shown) {
        m_grownForHeard = GrowBy(m_heardPanel->TableHeight());
    } else {
        GrowBy(-m_grownForHeard);
        m_grownForHeard = 0;
    }
}

int GridMapFrame::GrowBy(int height)
{
    // A maximized or full-screen window takes its size from the screen, so it is left alone, and 0
    // tells the caller there is nothing to give back.
    if (IsMaximized() || IsFullScreen() || height == 0)
        return 0;
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // With the screen's area ending at 1000 and the window at 900, a wish for 200 gives 100.
    const int room = std::min(height, area.GetBottom() - GetScreenRect().GetBottom());
    // A window that already reaches below the screen has negative room: asked to grow, it must not
    // shrink.
    if (room == 0 || (height > 0 && room < 0))
        return 0;
    SetSize(GetSize() + wxSize(0, room));
    return room;
}

// One look at the socket: takes what has come within the two limits, shows the changes once, then
// counts the contacts that waited long enough and says a silence.
void GridMapFrame::OnListenTimer()
{
    // What is heard while the logs are being joined waits for them, to be
    // judged by them all.
    if (m_model.Joining())
        return;
    const auto now = std::chrono::steady_clock::now();
    const auto until = now + kLookBudget;
    bool changed = false;
    std::string datagram;
    quorlan::UdpPeer from;
    // The count is tested before Receive, so no datagram is taken from the system and then dropped
    // when the limit is reached.
    for (int taken = 0; taken < kMostDatagrams && m_socket.Receive(datagram, from); ++taken) {
        const quorlan::WsjtxMessage message = quorlan::ReadWsjtxMessage(datagram);
        if (message.kind == quorlan::WsjtxMessage::Kind::NotAMessage) {
            ++m_notMessages;
        } else {
            // Replies and colours go to whoever sent the latest message.
            m_sender = from;
            if (m_quietSaid)
                SetStatusText(wxString::Format(_("%s is heard again"), Text(message.id)));
            m_heardSender = true;
            m_quietSaid = false;
            m_lastHeard = std::chrono::steady_clock::now();
            Hear(message, changed);
        }
        // Tested after the message is dealt with, so even a slow look gets through at least one.
        if (std::chrono::steady_clock::now() >= until)
            break;
    }
    if (changed)
        ShowHeard();
    // Comes after the reading, so a Logged ADIF that arrived in this look has already removed the
    // QSO Logged it repeats.
    LogPendingQsos();
    // `now` was taken before the reading, so after a message in this look the difference is
    // negative, which counts as no silence. m_quietSaid keeps the text from being repeated at
    // every look.
    if (m_heardSender && !m_quietSaid && now - m_lastHeard > kQuietAfter) {
        m_quietSaid = true;
        SetStatusText(_("Nothing heard from WSJT-X for 45 seconds: has it stopped?"));
    }
}

// Sets `changed` where the table needs showing anew but never clears it, so one flag serves all
// the messages of a look.
void GridMapFrame::Hear(const quorlan::WsjtxMessage& message, bool& changed)
{
    using Kind = quorlan::WsjtxMessage::Kind;
    switch (message.kind) {
    case Kind::Close:
        SetStatusText(wxString::Format(_("%s has closed"), Text(message.id)));
        // With the sender gone nothing more is sent to it, and no silence is reported.
        m_heardSender = false;
        // (Its coming back is said, as after a silence.)
        m_quietSaid = true;
        break;
    case Kind::LoggedAdif: {
        // The QSO Logged it follows says the same.
        m_pendingQsos.erase(std::remove_if(m_pendingQsos.begin(), m_pendingQsos.end(),
                                           [&message](const PendingQso& pending) {
                                               // Matched by the sender's id, so what another
                                               // program instance logged goes on waiting.
                                               return pending.message.id == message.id;
                                           }),
                            m_pendingQsos.end());
        CountLogged(message.adif);
        break;
    }
    case Kind::QsoLogged:
        m_pendingQsos.push_back({std::chrono::steady_clock::now(), message});
        break;
    default:
        // Hear stands before the ||: the other way round, the first change would keep the later
        // messages of the look from being heard.
        changed = m_heard.Hear(message) || changed;
        break;
    }
}

// The list is in order of arrival, so the first contact still waiting ends the loop. One heard at
// 10.0 s is counted at the first look from 11.5 s on.
void GridMapFrame::LogPendingQsos()
{
    const auto now = std::chrono::steady_clock::now();
    while (!m_pendingQsos.empty() && now - m_pendingQsos.front().heard >= kAdifWaited) {
        // A copy, because the erase below destroys the entry.
        const quorlan::WsjtxMessage message = m_pendingQsos.front().message;
        m_pendingQsos.erase(m_pendingQsos.begin());
        CountLogged(quorlan::AdifOfQsoLogged(message));
    }
}

void GridMapFrame::ShowHeard()
{
    m_heardPanel->ShowRows();
    m_canvas->ShowHeard(HeardMarksOf(m_heard));
    const std::string news = m_heard.TakeNews();
    if (!news.empty())
        SetStatusText(Text(news));
    // Done at each showing, so stations that came or were judged anew get their colour.
    if (m_heardPanel->m_highlight->GetValue())
        HighlightNeeded();
}

// Compares what the rows were last judged by with what the model holds now, and judges again only
// on a difference. The kept pointers are compared, never followed.
void GridMapFrame::JudgeHeard()
{
    if (!m_socket.IsOpen())
        return;
    const void* logs = m_model.Logs();
    const void* award = m_model.AwardChosen();
    if (logs == m_judgedLogs && award == m_judgedAward && m_model.Home() == m_judgedHome)
        return;
    m_judgedLogs = logs;
    m_judgedAward = award;
    m_judgedHome = m_model.Home();
    m_heard.JudgeBy(m_model.SharedLogs(), m_model.AwardChosen(), m_model.Home());
    ShowHeard();
}

void GridMapFrame::FrameHeard(std::size_t row)
{
    if (row >= m_heard.Count() || m_heard.Rows()[row].grid.empty())
        return;
    // The first four characters name the square: JO62QM gives JO62.
    m_canvas->ShowSquare(
        quorlan::SquareNumber(std::string_view(m_heard.Rows()[row].grid).substr(0, 4)));
}

void GridMapFrame::AnswerHeard(std::size_t row)
{
    if (row >= m_heard.Count())
        return;
    const quorlan::HeardRow& heard = m_heard.Rows()[row];
    // Without a sender the || stops before Send. A datagram sent is no proof that it was obeyed,
    // hence the wording of the text below.
    if (!m_heardSender ||
        !m_socket.Send(m_sender, quorlan::WsjtxReplyDatagram(heard.decode.id, heard.decode))) {
        SetStatusText(wxString::Format(_("WSJT-X could not be asked to call %s: it is not heard"),
                                       Text(heard.call)));
        return;
    }
    SetStatusText(
        wxString::Format(_("WSJT-X is asked to call %s (where its settings accept UDP requests)"),
                         Text(heard.call)));
}

// m_highlighted holds the calls already sent, so repeated calls of this method send just the new
// ones.
void GridMapFrame::HighlightNeeded()
{
    if (!m_heardSender)
        return;
    for (const quorlan::HeardRow& row : m_heard.Rows()) {
        const bool wanted =
            row.need == quorlan::HeardNeed::New || row.need == quorlan::HeardNeed::Needed;
        if (!wanted || m_highlighted.count(row.call) != 0)
            continue;
        m_socket.Send(m_sender,
                      quorlan::WsjtxHighlightDatagram(m_heard.SenderId(), row.call, kNewBackground,
                                                      kForeground, false));
        m_highlighted.insert(row.call);
    }
}

void GridMapFrame::ClearHighlights()
{
    if (m_heardSender) {
        for (const std::string& call : m_highlighted) {
            m_socket.Send(m_sender,
                          quorlan::WsjtxHighlightDatagram(m_heard.SenderId(), call, 0, 0, true));
        }
    }
    // Emptied even where nothing could be sent, so that a later HighlightNeeded starts afresh.
    m_highlighted.clear();
}

// Puts the contact in the queue m_toCount; StartNextLogged takes it from there, now or once the
// log being read is done. An empty path in m_logPaths marks the log of these contacts, which has
// no file.
void GridMapFrame::CountLogged(const std::string& adif)
{
    if (!m_model.ShowsLogs()) {
        SetStatusText(_("A contact was logged in WSJT-X: open a log to count it in"));
        return;
    }
    // What a station logs in a session is a few hundred kilobytes of ADIF
    // at the most; a sender that sends without end is not kept without end.
    const bool shown =
        std::find(m_logPaths.begin(), m_logPaths.end(), wxString()) != m_logPaths.end();
    // m_logged counts only while its log is shown, since StartNextLogged otherwise replaces it.
    // With 3 MiB shown and 0.9 MiB waiting, another 0.2 MiB is refused.
    if ((shown ? m_logged.size() : 0) + m_toCount.size() + adif.size() > kMostLoggedBytes) {
        ++m_notCounted;
        SetStatusText(wxString::Format(
            _("%s logged in WSJT-X not counted: more than the map keeps of one session"),
            wxString::FromUTF8(quorlan::CountOf(m_notCounted, "contact", "contacts"))));
        return;
    }
    m_toCount += adif;
    StartNextLogged();
}

// Starts loading all that waits in m_toCount, unless another load is under way. EndLoading,
// ShowRestRead and FollowLogs call it again, so text left waiting gets its turn.
void GridMapFrame::StartNextLogged()
{
    if (m_loading || m_readingAgain || m_toCount.empty() || !m_model.ShowsLogs())
        return;
    std::string adif;
    // Takes the whole queue and leaves it empty: contacts that came during one load are counted
    // together in the next.
    adif.swap(m_toCount);
    const auto place = std::find(m_logPaths.begin(), m_logPaths.end(), wxString());
    quorlan::LoadOptions options;
    options.joins = m_model.SharedLogs();
    options.home = m_model.Home();
    options.homeOnly = m_model.HomeOnly();
    if (place != m_logPaths.end()) {
        options.continues = static_cast<int>(place - m_logPaths.begin());
        options.format = quorlan::LogFormat::Adif;
    }
    // A log of their own, where none is shown yet, or the one shown grown.
    if (place == m_logPaths.end())
        m_logged = adif;
    else
        m_logged += adif;
    // Just the new text is read; m_logged keeps the whole, for when OpenLog has to read this log
    // again.
    auto loading =
        std::make_unique<quorlan::LogLoading>(std::make_unique<quorlan::TextLogSource>(adif),
                                              GridMapFrame::kLoggedName, std::move(options));
    m_loading = std::move(loading);
    m_loadingPath = wxString();
    // A place sends EndLoading on to ShowRestRead, which adds to that log; -1 makes it append a
    // new entry. For the paths "a.adi" and "" the place is 1.
    m_loadingContinues =
        place != m_logPaths.end() ? static_cast<int>(place - m_logPaths.begin()) : -1;
    m_loadingNote = _("A contact logged in WSJT-X is counted");
    m_work.StartOnce(1);
}

// Compares each file's identity and size with what was read of it. The first one found to need
// reading starts a load and ends the turn, as one load runs at a time; the others follow at later
// turns.
void GridMapFrame::FollowLogs()
{
    if (m_loading || m_readingAgain || !m_model.ShowsLogs() ||
        m_logReads.size() != m_logPaths.size())
        return;
    for (std::size_t log = 0; log < m_logPaths.size(); ++log) {
        const wxString& path = m_logPaths[log];
        if (path.empty())
            continue;
        quorlan::fsys::Status status;
        quorlan::fsys::Failure failure;
        const wxULongLong size = wxFileName::GetSize(path);
        // A file gone for now (a logger writing it anew) is looked at again
        // at the next turn.
        if (!quorlan::fsys::StatusOf(path, status, failure) ||
            status.kind != quorlan::fsys::Kind::Regular || size == wxInvalidSize)
            continue;
        const ReadSoFar& read = m_logReads[log];
        // An id of 0 means the file's identity is not known; then the size alone decides.
        const bool replaced = (read.id != 0 && status.id != 0 &&
                               (status.id != read.id || status.device != read.device));
        const std::uint64_t now = size.GetValue();
        if (replaced || now < read.bytes) {
            const wxString name = wxFileName(path).GetFullName();
            // ReadLogsAgain takes the paths by value, which matters because it clears m_logPaths.
            // `path` and `read` refer into the cleared lists, so the method must return right
            // after.
            ReadLogsAgain(m_logPaths,
                          wxString::Format(replaced ? _("\"%s\" was replaced, and is read again")
                                                    : _("\"%s\" got shorter, and is read again"),
                                           name));
            return;
        }
        // Where the rest cannot be opened, the next log gets its chance, and this one is tried
        // again at the next turn.
        if (now > read.bytes && ReadRestOf(log))
            return;
    }
    StartNextLogged();
}

// Loads what lies beyond the bytes already read. m_logReads moves on only in ShowRestRead, once
// the load is done, so one that fails is tried again from the same place.
bool GridMapFrame::ReadRestOf(std::size_t log)
{
    auto rest = std::make_unique<LogFileSource>();
    if (!rest->Open(m_logPaths[log], m_logReads[log].bytes))
        return false;
    const quorlan::LogTally* shown = m_model.Logs();
    quorlan::LoadOptions options;
    options.joins = m_model.SharedLogs();
    options.home = m_model.Home();
    options.homeOnly = m_model.HomeOnly();
    options.continues = static_cast<int>(log);
    // The format is handed over from the log as first read, since a piece from the middle of a
    // file lacks the beginning that would tell it.
    options.format = log < shown->Log().fileFacts.size() ? shown->Log().fileFacts[log].format
                                                         : shown->Log().format;
    options.linesBefore = m_logReads[log].lines;
    m_loading = std::make_unique<quorlan::LogLoading>(
        std::move(rest), std::string(wxFileName(m_logPaths[log]).GetFullName().utf8_str()),
        std::move(options));
    m_loadingPath = m_logPaths[log];
    m_loadingContinues = static_cast<int>(log);
    m_loadingNote = wxString::Format(_("\"%s\" grew, and what was added is counted"),
                                     wxFileName(m_logPaths[log]).GetFullName());
    m_work.StartOnce(1);
    return true;
}
