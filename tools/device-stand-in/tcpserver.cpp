/*
 * Serves one DeviceStandIn over a loopback TCP port to one client at a time. Start binds and
 * listens, then a serving thread runs Run until Stop. Each turn of Run applies a requested drop or
 * device swap, sends what a resumed device held, and polls the listening socket and the client for
 * up to 20 ms. Received bytes pass through FrameReader, which yields each payload whose sum
 * matches; the device's Outcome for it is framed by Frames and sent back. A new connection
 * replaces the current one.
 */
#include "device-stand-in/tcpserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "device/protocol/frames.h"

namespace standin {

namespace {

// Splits the console's byte stream into payloads: 5A L payload sum, or 5A FF and a 516-byte firmware block.
class FrameReader {
  public:
    // Feeds one byte; true when a payload with a good sum is complete (in payload()).
    bool Feed(std::uint8_t b) {
        // A frame with a wrong sum is dropped without an answer: Feed returns false and the reader
        // looks for the next head byte.
        switch (state_) {
            case State::Head:
                // Bytes before a head byte are skipped, so stray bytes between frames are ignored.
                if (b == FRAME_HEAD_TX) state_ = State::Length;
                return false;
            case State::Length:
                // A zero length makes no frame; the reader goes back to looking for a head.
                if (b == 0) {
                    state_ = State::Head;
                    return false;
                }
                // 0xFF marks a firmware frame, whose payload is the whole TCP firmware frame less
                // its head, length and sum bytes.
                need_ = b == 0xFF ? kUpgradeFrameTcpSize - 3 : b;
                payload_.clear();
                state_ = State::Payload;
                return false;
            case State::Payload:
                payload_.push_back(b);
                if (int(payload_.size()) == need_) state_ = State::Sum;
                return false;
            case State::Sum:
                state_ = State::Head;
                // The sum covers the payload only, not the head or length.
                return device::Checksum8(payload_.data(), payload_.size()) == b;
        }
        return false;
    }
    const std::vector<std::uint8_t>& payload() const { return payload_; }
    void Reset() { state_ = State::Head; }

  private:
    enum class State { Head, Length, Payload, Sum } state_ = State::Head;
    int need_ = 0;
    std::vector<std::uint8_t> payload_;
};

// Loops because send may take only part of the bytes; MSG_NOSIGNAL turns a closed peer into an
// error instead of a signal. False on an error or a zero send.
bool SendAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += std::size_t(n);
    }
    return true;
}

// The frames A5 L payload sum of an answer's messages.
std::vector<std::uint8_t> Frames(const Outcome& out) {
    // The length byte is the payload size cut to 8 bits; a spoiled sum is the right one plus one.
    std::vector<std::uint8_t> bytes;
    for (const Message& m : out.messages) {
        bytes.push_back(FRAME_HEAD_RX);
        bytes.push_back(std::uint8_t(m.payload.size()));
        bytes.insert(bytes.end(), m.payload.begin(), m.payload.end());
        const std::uint8_t sum = device::Checksum8(m.payload.data(), m.payload.size());
        bytes.push_back(m.badSum ? std::uint8_t(sum + 1) : sum);
    }
    return bytes;
}

}  // namespace

bool StandInTcpServer::Start(const std::string& host, std::uint16_t port, std::string* error) {
    const auto fail = [&](const std::string& what) {
        if (error) *error = what;
        if (listenFd_ >= 0) ::close(listenFd_);
        listenFd_ = -1;
        return false;
    };
    // Loopback is always bound below, so the host text is only checked.
    if (host != "127.0.0.1") return fail("only 127.0.0.1 may be served, not " + host);
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return fail(std::strerror(errno));
    const int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail(std::string("bind: ") + std::strerror(errno));
    if (::listen(listenFd_, 4) != 0) return fail(std::string("listen: ") + std::strerror(errno));
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    return true;
}

// Run sees the stop within one poll timeout and closes the client before join returns; the
// listening socket closes after.
void StandInTcpServer::Stop() {
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
}

void StandInTcpServer::Run(std::stop_token stop) {
    int client = -1;
    FrameReader reader;
    const auto drop = [&] {
        if (client >= 0) ::close(client);
        client = -1;
        clientConnected_ = false;
    };
    const auto answer = [&](const Outcome& out) {
        // With no client the answer is discarded; a failed send, or an Outcome asking for a
        // disconnect, closes the client.
        if (client >= 0 && (!SendAll(client, Frames(out)) || out.disconnect)) drop();
    };
    while (!stop.stop_requested()) {
        if (dropRequested_.exchange(false)) drop();
        // The old client is dropped first, so only the next client talks to the new device.
        if (DeviceStandIn* next = swapTo_.exchange(nullptr)) {
            drop();
            device_ = next;
        }
        // A device resumed after a pause answers what it held first.
        answer(device_->TakeHeldAnswers());
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {client, POLLIN, 0}};
        // The 20 ms timeout bounds how late a stop, drop, swap or held answer is seen.
        if (::poll(fds, client >= 0 ? 2 : 1, 20) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                drop();  // a new client replaces the old one, as after a restart
                client = fd;
                // A half-read frame of the old client is not continued with the new client's
                // bytes.
                reader.Reset();
                ++connections_;
                clientConnected_ = true;
            }
            continue;
        }
        // POLLHUP and POLLERR also lead to recv, whose zero or error result drops the client.
        if (client < 0 || !(fds[1].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        std::uint8_t buf[1024];
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            drop();
            continue;
        }
        // Once an answer dropped the client, the rest of the buffer is not fed.
        for (ssize_t i = 0; i < n && client >= 0; ++i) {
            if (!reader.Feed(buf[i])) continue;
            const auto& payload = reader.payload();
            answer(device_->Handle(Via::Tcp, payload.data(), int(payload.size())));
        }
    }
    drop();
}

}  // namespace standin
