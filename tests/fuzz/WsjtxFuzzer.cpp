// Checks what becomes of any datagram that reaches the port the map window
// listens at: read as a message of WSJT-X (never past its end), its text's
// sender and square as the rules allow them, and the stations heard,
// judged by a small log, bounded and well formed.
//
// The input is one datagram, or several after the first byte's count, each
// led by two bytes of its length.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "live/DecodeText.h"
#include "live/WsjtxMessages.h"
#include "map/Awards.h"
#include "map/HeardStations.h"
#include "map/LogTally.h"
#include "text/Ascii.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsSquare(const std::string& grid)
{
    if (grid.size() != 4 && grid.size() != 6)
        return false;
    if (grid[0] < 'A' || grid[0] > 'R' || grid[1] < 'A' || grid[1] > 'R' || grid[2] < '0' ||
        grid[2] > '9' || grid[3] < '0' || grid[3] > '9')
        return false;
    return grid.size() == 4 ||
           (grid[4] >= 'a' && grid[4] <= 'x' && grid[5] >= 'a' && grid[5] <= 'x');
}

void CheckText(const std::string& text)
{
    const quorlan::HeardText heard = quorlan::HeardInText(text);
    const std::string upper = quorlan::UpperCased(text);
    if (!heard.call.empty()) {
        Check(quorlan::LooksLikeCall(heard.call));
        Check(upper.find(heard.call) != std::string::npos);
    }
    if (!heard.grid.empty()) {
        Check(!heard.call.empty());
        Check(IsSquare(heard.grid));
        Check(quorlan::UpperCased(heard.grid) != "RR73");
        Check(upper.find(quorlan::UpperCased(heard.grid)) != std::string::npos);
    }
}

void CheckMessage(std::string_view datagram, quorlan::HeardStations& heard)
{
    const quorlan::WsjtxMessage message = quorlan::ReadWsjtxMessage(datagram);
    if (message.kind == quorlan::WsjtxMessage::Kind::NotAMessage)
        return;
    // Everything read came from the datagram.
    Check(message.id.size() + message.text.size() + message.adif.size() + message.mode.size() <=
          datagram.size());
    Check(message.schema == 2 || message.schema == 3);
    CheckText(message.text);
    heard.Hear(message);
    Check(heard.Count() <= quorlan::HeardStations::kMostRows);
    for (const quorlan::HeardRow& row : heard.Rows()) {
        Check(!row.call.empty());
        Check(row.grid.empty() || IsSquare(row.grid));
        Check(row.grid.empty() == (row.need == quorlan::HeardNeed::Unknown));
        Check(heard.Period() >= row.period);
        Check(heard.Period() - row.period < quorlan::HeardStations::kKeptPeriods);
        Check(row.grid.empty() ||
              (row.km >= 0 && row.km <= 20040 && row.bearing >= 0 && row.bearing < 360));
    }
    if (message.kind == quorlan::WsjtxMessage::Kind::QsoLogged)
        Check(quorlan::ReadContactLog(quorlan::AdifOfQsoLogged(message)).contacts.size() <= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::shared_ptr<const quorlan::LogTally> shown =
        std::make_shared<quorlan::LogTally>(quorlan::ReadContactLog(
            "<EOH><CALL:4>K1XX<BAND:2>6m<GRIDSQUARE:4>FN42<QSL_RCVD:1>Y<EOR>"
            "<CALL:4>K5YY<BAND:3>20m<GRIDSQUARE:4>EM12<EOR>"));
    quorlan::HeardStations heard;
    heard.JudgeBy(shown, &quorlan::Awards()[0], "FN31PR");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckText(std::string(bytes.substr(0, 80)));
    // One datagram, or several: a first byte of 0xFF says how many follow.
    if (size < 2 || data[0] != 0xFF) {
        CheckMessage(bytes, heard);
        return 0;
    }
    std::size_t at = 2;
    for (unsigned n = 0; n < data[1] && at + 2 <= size; ++n) {
        const std::size_t length = std::size_t{data[at]} << 8 | data[at + 1];
        at += 2;
        const std::string_view datagram = bytes.substr(at, length);
        at += datagram.size();
        CheckMessage(datagram, heard);
    }
    return 0;
}
