/*
 * Sends and receives datagrams over a connected IPv4 socket, turning each failure into a
 * `SocketError` that names the peer. The constructor resolves the host on a detached thread, so a
 * slow resolver cannot hold the caller beyond its timeout. The caller and that thread share a
 * `Lookup`, guarded by its mutex and kept alive by whichever finishes last. Once connected, `Send`
 * and `Receive` need no address.
 */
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
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {
namespace {

struct AddressListCleanup {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

std::string SystemError(const std::string& what, const std::string& peer, int error) {
    return what + " " + peer + ": " + std::strerror(error);
}

// One name lookup, on a thread of its own so that its caller can stop waiting; the thread ends by itself.
struct Lookup {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    int code = 0;
    int error = 0;
    bool hasAddress = false;
    sockaddr_in address{};
};

void RunLookup(const std::shared_ptr<Lookup>& lookup, const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const int code = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    // Saved at once because later calls may overwrite `errno`; it is used only when the code is
    // `EAI_SYSTEM`.
    const int error = errno;
    const std::unique_ptr<addrinfo, AddressListCleanup> list(found);
    const std::lock_guard hold(lookup->lock);
    lookup->code = code;
    lookup->error = error;
    // Takes the first entry of the list. The address is copied because the list is freed when this
    // function returns.
    if (code == 0 && list && list->ai_addrlen >= sizeof(sockaddr_in)) {
        std::memcpy(&lookup->address, list->ai_addr, sizeof lookup->address);
        lookup->hasAddress = true;
    }
    lookup->done = true;
    lookup->finished.notify_all();
}

sockaddr_in Resolve(const std::string& host, std::uint16_t port, const std::string& peer,
                    float timeoutSeconds) {
    auto lookup = std::make_shared<Lookup>();
    // The lambda copies the pointer and the host, since the thread may outlive this call after a
    // timeout.
    std::thread([lookup, host] { RunLookup(lookup, host); }).detach();
    std::unique_lock hold(lookup->lock);
    const std::chrono::milliseconds timeout(std::lround(std::fmax(timeoutSeconds, 0.0f) * 1000.0f));
    // The predicate covers both a spurious wake-up and a lookup that finished before the wait
    // began.
    if (!lookup->finished.wait_for(hold, timeout, [&] { return lookup->done; }))
        throw SocketError("couldn't resolve " + peer + " within " + std::to_string(timeout.count()) + " ms");
    if (lookup->code != 0)
        throw SocketError(
            "couldn't resolve " + peer + ": " +
            (lookup->code == EAI_SYSTEM ? std::strerror(lookup->error) : gai_strerror(lookup->code)));
    if (!lookup->hasAddress)
        throw SocketError("couldn't resolve " + peer + ": no IPv4 address");
    sockaddr_in address = lookup->address;
    // The lookup was made without a service, so the port is filled in here, in network byte order.
    address.sin_port = htons(port);
    return address;
}

} // namespace

UdpSocket::UdpSocket(const std::string& host, std::uint16_t port, float resolveTimeoutSeconds)
    : peer(host + ":" + std::to_string(port)) {
    const sockaddr_in address = Resolve(host, port, peer, resolveTimeoutSeconds);
    descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        throw SocketError(SystemError("couldn't open a socket for", peer, errno));
    // Connecting a datagram socket sends nothing; it fixes the destination and makes the kernel
    // filter out datagrams from other senders.
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // `close` may change `errno`, so it is kept first. The descriptor must be closed here
        // because the destructor does not run when a constructor throws.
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
    // A fixed deadline keeps interruptions from extending the wait: after a signal 300 ms into a
    // 1000 ms timeout, the next `poll` gets about 700 ms.
    const auto deadline = Clock::now() + timeout;
    pollfd entry{descriptor, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        // Rounding up avoids giving up a fraction of a millisecond early, and the clamp matters
        // because a negative timeout makes `poll` wait forever.
        const int ready = poll(&entry, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready > 0)
            break;
        if (ready == 0)
            throw SocketError("no reply from " + peer + " within " + std::to_string(timeout.count()) + " ms");
        if (errno != EINTR)
            throw SocketError(SystemError("couldn't wait for", peer, errno));
    }
    // Bytes beyond the buffer are discarded with the datagram. A result of 0 is an empty datagram,
    // not a closed connection.
    const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
    if (received < 0)
        throw SocketError(SystemError("couldn't receive from", peer, errno));
    return static_cast<std::size_t>(received);
}

} // namespace engine
