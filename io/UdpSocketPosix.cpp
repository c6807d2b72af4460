/*
 * Keeps a POSIX file descriptor in m_handle, with -1 standing for no socket. Listen closes what
 * was open, builds the new descriptor in a local variable and stores it only once binding and
 * joining have worked, so Receive and Send find either a socket fully set up or none. The
 * descriptor is non-blocking, so Receive can be called again and again until it gives false.
 */
#include "io/UdpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quorlan {
namespace {

constexpr std::intptr_t kNone = -1;
constexpr std::size_t kLongest = std::size_t{1} << 16;

sockaddr_in AddressOf(std::uint32_t address, std::uint16_t port)
{
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_addr.s_addr = htonl(address);
    in.sin_port = htons(port);
    return in;
}

// Must run straight after the failed call: a later one, such as close, may change errno.
std::string Reason()
{
    return std::strerror(errno);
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
        ::close(static_cast<int>(m_handle));
    m_handle = kNone;
}

bool UdpSocket::Listen(const UdpPeer& at, std::string& error)
{
    Close();
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = Reason();
        return false;
    }
    const bool group = IsMulticast(at.address);
    const int yes = 1;
    // A group's port is shared with the other programs listening to it;
    // a plain address's is this program's alone, so that a port taken is
    // told.
    if (group)
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Room for a burst of decodes between two looks.
    const int room = 1 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    const sockaddr_in bound = AddressOf(group ? INADDR_ANY : at.address, at.port);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&bound), sizeof bound) != 0) {
        error = Reason();
        ::close(fd);
        return false;
    }
    if (group) {
        // On the default interface, and on this machine's own, where a
        // sender on it sends the group's datagrams.
        ip_mreq join{};
        join.imr_multiaddr.s_addr = htonl(at.address);
        join.imr_interface.s_addr = htonl(INADDR_ANY);
        const bool anywhere =
            ::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &join, sizeof join) == 0;
        // Taken before the second join, which may overwrite errno. One membership is enough to
        // listen; only where both fail is this first reason given.
        const std::string anywhereError = anywhere ? std::string() : Reason();
        join.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
        const bool here = ::setsockopt(fd, IPPROTO_IP, IP_ADD_MEMBERSHIP, &join, sizeof join) == 0;
        if (!anywhere && !here) {
            error = anywhereError;
            ::close(fd);
            return false;
        }
    }
    m_handle = fd;
    return true;
}

bool UdpSocket::Receive(std::string& datagram, UdpPeer& from)
{
    if (m_handle == kNone)
        return false;
    datagram.resize(kLongest);
    for (;;) {
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        // MSG_TRUNC makes Linux return the datagram's real length even beyond the buffer, hence
        // the limit below: 70000 would become 65536. A result of 0 is an empty datagram and counts
        // as received.
        const ssize_t got = ::recvfrom(static_cast<int>(m_handle), datagram.data(), kLongest,
                                       MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender), &size);
        if (got < 0) {
            // Neither an interrupted read nor a refusal left by an earlier Send tells whether a
            // datagram is waiting, so the read is repeated. Other errors, EAGAIN for an empty
            // queue among them, end with false.
            if (errno == EINTR || errno == ECONNREFUSED)
                continue;
            datagram.clear();
            return false;
        }
        datagram.resize(std::min<std::size_t>(static_cast<std::size_t>(got), kLongest));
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
    // A refusal returns -1, which differs from the length; an empty datagram returns 0 and counts
    // as sent.
    return ::sendto(static_cast<int>(m_handle), datagram.data(), datagram.size(), MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr*>(&address),
                    sizeof address) == static_cast<ssize_t>(datagram.size());
}

} // namespace quorlan
