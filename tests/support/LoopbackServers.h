#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Servers for network tests, on 127.0.0.1 at a free port, each serving one client on its own thread. They
// stop by themselves after `lifetime` at the latest, and when destroyed.
namespace loopback {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds lifetime{10};

// A host name that the system's resolver rejects without asking a name server: an empty label, under the
// reserved top-level domain.
constexpr const char* unresolvable = "no..such.invalid.";

// An owned socket descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

    int Get() const { return fd; }

private:
    int fd;
};

// A new socket of `type` bound to 127.0.0.1 at a port the system picks; gives the port through `port`.
inline Descriptor BindLoopback(int type, std::uint16_t& port) {
    Descriptor socketFd(socket(AF_INET, type | SOCK_CLOEXEC, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socketFd.Get() < 0 ||
        bind(socketFd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socketFd.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("couldn't bind a loopback socket");
    port = ntohs(address.sin_port);
    return socketFd;
}

// Waits in short slices until `fd` can be read; false when the server must stop first.
inline bool WaitReadable(int fd, const std::stop_token& stop, Clock::time_point deadline) {
    pollfd entry{fd, POLLIN, 0};
    while (!stop.stop_requested() && Clock::now() < deadline)
        if (poll(&entry, 1, 10) > 0)
            return true;
    return false;
}

// An HTTP/1.1 answer with a short body that closes the connection.
inline std::string HttpResponse(int status, const std::string& reason) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Type: text/plain\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

// Serves one connection per entry of `responses`, in order: reads the request up to its blank line, then
// writes the response and closes, or, for an empty response, answers nothing and holds the connection until
// the client hangs up.
class HttpServer {
public:
    explicit HttpServer(std::vector<std::string> responses) : listener(BindLoopback(SOCK_STREAM, port)) {
        if (listen(listener.Get(), 4) != 0)
            throw std::runtime_error("couldn't listen on a loopback socket");
        worker = std::jthread([this, responses = std::move(responses)](std::stop_token stop) {
            const auto deadline = Clock::now() + lifetime;
            for (const std::string& response : responses)
                if (!Serve(stop, deadline, response))
                    return;
        });
    }
    explicit HttpServer(std::string response) : HttpServer(std::vector<std::string>{std::move(response)}) {}

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int RequestsArrived() const { return requestsArrived; }
    bool ClientHungUp() const { return clientHungUp; }

    // Waits (bounded) until the client has closed a connection the server held open.
    bool WaitForHangUp() const {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!clientHungUp && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return clientHungUp;
    }

private:
    // False when the server must stop.
    bool Serve(const std::stop_token& stop, Clock::time_point deadline, const std::string& response) {
        if (!WaitReadable(listener.Get(), stop, deadline))
            return false;
        const Descriptor client(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!WaitReadable(client.Get(), stop, deadline))
                return false;
            const ssize_t got = recv(client.Get(), buffer, sizeof buffer, 0);
            if (got <= 0)
                return true;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++requestsArrived;
        if (!response.empty()) {
            send(client.Get(), response.data(), response.size(), MSG_NOSIGNAL);
            return true;
        }
        while (WaitReadable(client.Get(), stop, deadline))
            if (recv(client.Get(), buffer, sizeof buffer, 0) <= 0) {
                clientHungUp = true;
                return true;
            }
        return false;
    }

    std::uint16_t port = 0;
    Descriptor listener;
    std::atomic<int> requestsArrived{0};
    std::atomic<bool> clientHungUp{false};
    std::jthread worker; // last: stops and joins before the rest goes
};

// The entry of a `UdpServer` that receives a datagram and answers nothing.
inline const std::vector<std::uint8_t> noReply{};

// Receives one datagram per entry of `replies`, in order, and answers its sender with the entry (nothing for
// `noReply`).
class UdpServer {
public:
    explicit UdpServer(std::vector<std::vector<std::uint8_t>> replies)
        : socketFd(BindLoopback(SOCK_DGRAM, port)) {
        worker = std::jthread([this, replies = std::move(replies)](std::stop_token stop) {
            const auto deadline = Clock::now() + lifetime;
            for (const std::vector<std::uint8_t>& reply : replies)
                if (!Serve(stop, deadline, reply))
                    return;
        });
    }

    std::uint16_t Port() const { return port; }
    // Every datagram received so far, in order.
    std::vector<std::vector<std::uint8_t>> Requests() const {
        const std::lock_guard lock(mutex);
        return requests;
    }

private:
    // False when the server must stop.
    bool Serve(const std::stop_token& stop, Clock::time_point deadline,
               const std::vector<std::uint8_t>& reply) {
        if (!WaitReadable(socketFd.Get(), stop, deadline))
            return false;
        std::uint8_t buffer[512];
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t got =
            recvfrom(socketFd.Get(), buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (got < 0)
            return false;
        {
            const std::lock_guard lock(mutex);
            requests.emplace_back(buffer, buffer + got);
        }
        if (!reply.empty())
            sendto(socketFd.Get(), reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&sender),
                   length);
        return true;
    }

    std::uint16_t port = 0;
    Descriptor socketFd;
    mutable std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> requests;
    std::jthread worker; // last: stops and joins before the rest goes
};

} // namespace loopback
