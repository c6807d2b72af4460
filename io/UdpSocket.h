// A UDP socket that listens where a program sends its datagrams (one
// address and port of this machine, or a multicast group it joins), and
// answers the senders. Nothing waits: Receive() gives what has come, or
// nothing. Every failure comes with the system's own reason, in its words.
// UdpSocketPosix.cpp and UdpSocketWindows.cpp hold the two implementations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlan {

// An IPv4 address and port, in the host's byte order.
struct UdpPeer
{
    std::uint32_t address = 0;
    std::uint16_t port = 0;

    bool operator==(const UdpPeer& other) const
    {
        return address == other.address && port == other.port;
    }
};

// Whether an address is a multicast group (224.0.0.0 to 239.255.255.255).
inline bool IsMulticast(std::uint32_t address)
{
    return (address >> 28) == 0xE;
}

class UdpSocket
{
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Listens at `at`: bound to its address and port, or, for a group, to
    // the port on every address of this machine, sharing it with other
    // listeners, and the group joined. False, with the reason in `error`,
    // where the port is taken, the group cannot be joined or the address is
    // none of this machine's; a socket listening before is closed either way.
    bool Listen(const UdpPeer& at, std::string& error);
    void Close();
    bool IsOpen() const;

    // The next datagram that has come, into `datagram` (a datagram longer
    // than 64 KiB is cut there), with who sent it: false where none has.
    // A failure of the system's (a reset reported for an answer that
    // reached no one) is passed over.
    bool Receive(std::string& datagram, UdpPeer& from);
    // Sends `datagram` to `to`: false where the system refuses it.
    bool Send(const UdpPeer& to, std::string_view datagram);

private:
    // The system's handle, as a number wide enough on either system.
    std::intptr_t m_handle;
};

} // namespace quorlan
