#include "engine/net/UdpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct AddressListCleanup {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

std::string SystemError(const std::string& what, const std::string& peer, int error) {
    return what + " " + peer + ": " + std::strerror(error);
}

sockaddr_in Resolve(const std::string& host, std::uint16_t port, const std::string& peer) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    const std::unique_ptr<addrinfo, AddressListCleanup> list(found);
    if (code != 0)
        throw SocketError("couldn't resolve " + peer + ": " +
                          (code == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(code)));
    if (!list || list->ai_addrlen < sizeof(sockaddr_in))
        throw SocketError("couldn't resolve " + peer + ": no IPv4 address");
    sockaddr_in address{};
    std::memcpy(&address, list->ai_addr, sizeof address);
    address.sin_port = htons(port);
    return address;
}

} // namespace

UdpSocket::UdpSocket(const std::string& host, std::uint16_t port) : peer(host + ":" + std::to_string(port)) {
    const sockaddr_in address = Resolve(host, port, peer);
    descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        throw SocketError(SystemError("couldn't open a socket for", peer, errno));
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(descriptor);
        throw SocketError(SystemError("couldn't connect to", peer, error));
    }
}

UdpSocket::~UdpSocket() {
    close(descriptor);
}

void UdpSocket::Send(std::span<const std::uint8_t> datagram) {
    const ssize_t sent = send(descriptor, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent < 0)
        throw SocketError(SystemError("couldn't send to", peer, errno));
    if (static_cast<std::size_t>(sent) != datagram.size())
        throw SocketError("couldn't send the whole datagram to " + peer);
}

std::size_t UdpSocket::Receive(std::span<std::uint8_t> buffer, float timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const std::chrono::milliseconds timeout(std::lround(std::fmax(timeoutSeconds, 0.0f) * 1000.0f));
    const auto deadline = Clock::now() + timeout;
    pollfd entry{descriptor, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0)
            break;
        if (ready == 0)
            throw SocketError("no reply from " + peer + " within " + std::to_string(timeout.count()) + " ms");
        if (errno != EINTR)
            throw SocketError(SystemError("couldn't wait for", peer, errno));
    }
    const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
    if (received < 0)
        throw SocketError(SystemError("couldn't receive from", peer, errno));
    return static_cast<std::size_t>(received);
}

} // namespace engine
