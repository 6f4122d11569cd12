#pragma once

// A port on 127.0.0.1 relayed to the private cluster's unix socket (the cluster listens on no
// TCP port), standing in for a plant's wide-area link. It counts round trips, the times the
// client spoke again after the server said it was ready for more (a ReadyForQuery message: the
// end of a simple query or of an extended-protocol Sync), and holds each such request back for
// the added delay, so every round trip costs what it costs on a slow link. Connections through
// it must not ask for SSL or GSS encryption (sslmode=disable gssencmode=disable): the relay
// reads the server's messages from the first byte.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace korva_bench {

class TcpRelay
{
public:
    // Listens on 127.0.0.1 (a port of the system's choosing) for connections to `socketPath`.
    explicit TcpRelay(const std::string &socketPath) : state_(std::make_shared<State>())
    {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (listener < 0
            || bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || listen(listener, 8) != 0
            || getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            std::cerr << "korva bench: cannot listen on 127.0.0.1: " << std::strerror(errno)
                      << "\n";
            std::exit(1);
        }
        port_ = ntohs(address.sin_port);
        std::shared_ptr<State> state = state_;
        std::thread([listener, socketPath, state] {
            for (;;) {
                const int client = accept(listener, nullptr, nullptr);
                if (client < 0)
                    continue;
                const int one = 1;
                setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                const int server = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un target {};
                target.sun_family = AF_UNIX;
                std::strncpy(target.sun_path, socketPath.c_str(), sizeof target.sun_path - 1);
                if (server < 0
                    || connect(server, reinterpret_cast<sockaddr *>(&target), sizeof target)
                        != 0) {
                    close(client);
                    if (server >= 0)
                        close(server);
                    continue;
                }
                std::thread(relay, client, server, state).detach();
            }
        }).detach();
    }

    int port() const { return port_; }
    // "host=127.0.0.1 port=<port> sslmode=disable gssencmode=disable"
    std::string conninfo() const
    {
        return "host=127.0.0.1 port=" + std::to_string(port_)
            + " sslmode=disable gssencmode=disable";
    }
    // Round trips of every connection through the relay so far.
    long roundTrips() const { return state_->roundTrips.load(); }
    // Added to every round trip from now on.
    void setDelayMs(int ms) { state_->delayMs.store(ms); }
    int delayMs() const { return state_->delayMs.load(); }

private:
    struct State {
        std::atomic<long> roundTrips {0};
        std::atomic<int> delayMs {0};
    };

    // Follows the server's messages (a type byte, a 4-byte length that counts itself, the
    // body) to see each ReadyForQuery.
    class ServerMessages
    {
    public:
        // True when a ReadyForQuery began in these bytes.
        bool feed(const char *data, size_t size)
        {
            bool ready = false;
            while (size > 0) {
                if (bodyLeft_ == 0) {
                    header_[headerHave_++] = static_cast<unsigned char>(*data++);
                    --size;
                    if (headerHave_ < 5)
                        continue;
                    const std::uint32_t length = (std::uint32_t(header_[1]) << 24)
                        | (std::uint32_t(header_[2]) << 16) | (std::uint32_t(header_[3]) << 8)
                        | std::uint32_t(header_[4]);
                    ready = ready || header_[0] == 'Z';
                    bodyLeft_ = length >= 4 ? length - 4 : 0;
                    headerHave_ = 0;
                    continue;
                }
                const size_t take = size < bodyLeft_ ? size : size_t(bodyLeft_);
                bodyLeft_ -= std::uint32_t(take);
                data += take;
                size -= take;
            }
            return ready;
        }

    private:
        unsigned char header_[5] {};
        int headerHave_ = 0;
        std::uint32_t bodyLeft_ = 0;
    };

    static bool writeAll(int fd, const char *data, size_t size)
    {
        for (size_t done = 0; done < size;) {
            const ssize_t w = write(fd, data + done, size - done);
            if (w <= 0)
                return false;
            done += size_t(w);
        }
        return true;
    }

    // Copies bytes both ways until either side closes.
    static void relay(int client, int server, std::shared_ptr<State> state)
    {
        pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
        char buffer[65536];
        ServerMessages messages;
        bool serverReady = true; // the start-up message is the connection's first round trip
        for (;;) {
            if (poll(fds, 2, -1) < 0)
                break;
            bool closed = false;
            for (int i = 0; i < 2 && !closed; ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n <= 0) {
                    closed = true;
                    break;
                }
                if (i == 0 && serverReady) {
                    // The client asks again after the server answered: a new round trip.
                    serverReady = false;
                    state->roundTrips.fetch_add(1);
                    if (const int ms = state->delayMs.load())
                        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                }
                if (i == 1 && messages.feed(buffer, size_t(n)))
                    serverReady = true;
                closed = !writeAll(fds[1 - i].fd, buffer, size_t(n));
            }
            if (closed)
                break;
        }
        close(client);
        close(server);
    }

    std::shared_ptr<State> state_;
    int port_ = 0;
};

} // namespace korva_bench
