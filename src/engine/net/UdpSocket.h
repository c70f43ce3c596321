#pragma once

#include "engine/core/Error.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

// Raised by `UdpSocket`: a name that does not resolve, a failing system call, a receive that timed out.
class SocketError : public Error {
public:
    using Error::Error;
};

// An IPv4 datagram socket connected to one peer. Every operation blocks the calling thread (a receive at
// most for its timeout) and raises `SocketError` when it fails. The socket is closed with the object.
class UdpSocket {
public:
    // Resolves `host` and connects to the first IPv4 address of the answer at `port`. The lookup is given up
    // after `resolveTimeoutSeconds` (real time).
    UdpSocket(const std::string& host, std::uint16_t port, float resolveTimeoutSeconds = 5.0f);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Sends `datagram` whole.
    void Send(std::span<const std::uint8_t> datagram);
    // Waits at most `timeoutSeconds` (real time) for one datagram and copies it into `buffer` (cut to its
    // size); gives the number of bytes copied.
    std::size_t Receive(std::span<std::uint8_t> buffer, float timeoutSeconds);

private:
    std::string peer; // "host:port", for messages
    int descriptor = -1;
};

} // namespace engine
