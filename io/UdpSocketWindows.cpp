/*
 * Does the same work over Winsock, whose library has to be started before the first socket is
 * made. Listen sees to that, then sets the options, binds and joins on a local socket, and hands
 * it to m_handle only when all of it has worked; after a failure the object stays closed. Receive
 * and Send use that handle without waiting, and Receive sorts Winsock's error codes into a cut
 * datagram, a reset to pass over and nothing to read.
 */
#include "io/UdpSocket.h"

#include <algorithm>

#include <winsock2.h>
#include <ws2tcpip.h>

// (After Winsock's own headers, whose types it uses.)
#include <mswsock.h>

namespace quorlan {
namespace {

// INVALID_SOCKET has all bits set, so it becomes -1 here; Handle() casts back to the unsigned
// SOCKET without losing anything.
constexpr std::intptr_t kNone = static_cast<std::intptr_t>(INVALID_SOCKET);
constexpr int kLongest = 1 << 16;

// Winsock is started once, on the first socket, and kept to the end.
bool Started()
{
    // The outcome is kept, a failure too: later calls get the same answer without another
    // WSAStartup.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
}

// UdpPeer holds host order, the socket calls want network order: port 8080, 0x1F90, is stored as
// the bytes 1F 90.
sockaddr_in AddressOf(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(address);
    in.sin_port = htons(port);
    return in;
}

// The code is read first, since the calls after it may set another. The system's text is turned
// into UTF-8 in two passes, one to learn the size and one to fill the string, and its closing full
// stop and line break are trimmed so that it can stand inside a longer message. With no text for
// the code, the result is of the form "error 10048".
std::string Reason()
{
    const int code = WSAGetLastError();
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0 && text) {
        const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                              0, nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(std::max(bytes, 0)));
        WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), bytes,
                            nullptr, nullptr);
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                                   reason.back() == ' ' || reason.back() == '.'))
            reason.pop_back();
    }
    if (text)
        LocalFree(text);
    return reason.empty() ? "error " + std::to_string(code) : reason;
}

SOCKET Handle(std::intptr_t handle)
{
    return static_cast<SOCKET>(handle);
}

} // namespace

UdpSocket::UdpSocket() : m_handle(kNone) {}

UdpSocket::~UdpSocket()
{
    Close();
}

bool UdpSocket::IsOpen() const
{
    return m_handle != kNone;
}

void UdpSocket::Close()
{
    if (m_handle != kNone)
        closesocket(Handle(m_handle));
    m_handle = kNone;
}

bool UdpSocket::Listen(const UdpPeer& at, std::string& error)
{
    Close();
    if (!Started()) {
        error = Reason();
        return false;
    }
    const SOCKET socket = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (socket == INVALID_SOCKET) {
        error = Reason();
        return false;
    }
    // Reason() comes before closesocket, which could replace the error code that explains the
    // failure.
    const auto fail = [&] {
        error = Reason();
        closesocket(socket);
        return false;
    };
    u_long nonBlocking = 1;
    if (ioctlsocket(socket, static_cast<long>(FIONBIO), &nonBlocking) != 0)
        return fail();
    // An answer that reaches no one is reported as a reset of the next
    // read: it is no failure of listening.
    BOOL report = FALSE;
    DWORD unused = 0;
    WSAIoctl(socket, SIO_UDP_CONNRESET, &report, sizeof report, nullptr, 0, &unused, nullptr,
             nullptr);
    const bool group = IsMulticast(at.address);
    const BOOL yes = TRUE;
    // A group's port is shared with the other programs listening to it; a
    // plain address's is this program's alone, so that a port taken is told.
    if (group) {
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&yes),
                   sizeof yes);
    } else {
        // On Windows another socket could otherwise bind the same port by setting SO_REUSEADDR.
        // Like that option, this one has to be set before bind.
        setsockopt(socket, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
                   sizeof yes);
    }
    const int room = 1 << 20;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&room), sizeof room);
    const sockaddr_in bound = AddressOf(group ? INADDR_ANY : at.address, at.port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0)
        return fail();
    if (group) {
        ip_mreq join{};
        join.imr_multiaddr.s_addr = htonl(at.address);
        join.imr_interface.s_addr = htonl(INADDR_ANY);
        const bool anywhere = setsockopt(socket, IPPROTO_IP, IP_ADD_MEMBERSHIP,
                                         reinterpret_cast<const char*>(&join), sizeof join) == 0;
        // The second join may replace the error code, so the first one's reason is saved here.
        // Listening goes on if either interface took the membership.
        const std::string anywhereError = anywhere ? std::string() : Reason();
        join.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        const bool here = setsockopt(socket, IPPROTO_IP, IP_ADD_MEMBERSHIP,
                                     reinterpret_cast<const char*>(&join), sizeof join) == 0;
        if (!anywhere && !here) {
            error = anywhereError;
            closesocket(socket);
            return false;
        }
    }
    m_handle = static_cast<std::intptr_t>(socket);
    return true;
}

bool UdpSocket::Receive(std::string& datagram, UdpPeer& from)
{
    if (m_handle == kNone)
        return false;
    // recvfrom writes straight into the string, so it must have its full size before the read and
    // is cut to the received length after it.
    datagram.resize(kLongest);
    for (;;) {
        sockaddr_in sender{};
        int size = sizeof sender;
        const int got = recvfrom(Handle(m_handle), datagram.data(), kLongest, 0,
                                 reinterpret_cast<sockaddr*>(&sender), &size);
        if (got == SOCKET_ERROR) {
            const int code = WSAGetLastError();
            // A datagram longer than the room is cut there, and a reset
            // passed over.
            if (code == WSAEMSGSIZE) {
                // The buffer is full in this case, so the string keeps its 65536 bytes; the
                // sender's address has been filled in as for a whole datagram.
                from.address = ntohl(sender.sin_addr.s_addr);
                from.port = ntohs(sender.sin_port);
                return true;
            }
            if (code == WSAECONNRESET)
                continue;
            // Reached with WSAEWOULDBLOCK when nothing is waiting, and with other errors alike;
            // clearing drops the zero bytes that resize put there.
            datagram.clear();
            return false;
        }
        datagram.resize(static_cast<std::size_t>(got));
        from.address = ntohl(sender.sin_addr.s_addr);
        from.port = ntohs(sender.sin_port);
        return true;
    }
}

bool UdpSocket::Send(const UdpPeer& to, std::string_view datagram)
{
    if (m_handle == kNone)
        return false;
    const sockaddr_in address = AddressOf(to.address, to.port);
    // Winsock takes the length as an int. A refusal returns SOCKET_ERROR, which is -1 and so
    // differs from the length; a send that would have to wait is refused too, and is not tried
    // again.
    return sendto(Handle(m_handle), datagram.data(), static_cast<int>(datagram.size()), 0,
                  reinterpret_cast<const sockaddr*>(&address),
                  sizeof address) == static_cast<int>(datagram.size());
}

} // namespace quorlan
