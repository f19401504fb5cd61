/*
 * Connects to IPv4 hosts and moves bytes over non-blocking sockets, with poll doing every wait.
 * Each wait ends at the deadline that connect stores in the stream, so writes and reads after the
 * connect share its time budget. A dotted quad is resolved locally. Any other name goes to one
 * HostLookup that lives for the whole process, and that lookup also gives up at the deadline.
 * writeBytes and readAll fail at once unless a connect has succeeded.
 */
#include "platform/Tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Rounded up, so that a wait ends at the deadline, not just short of it.
int msLeft(Deadline deadline) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (ms <= 0) return 0;
    // poll takes an int timeout, so a longer wait is capped at 0x7FFFFFFF. For example, 2500.2 ms
    // left becomes 2501 ms.
    return ms > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(ms);
}

// Waits for the events on the socket; false at the deadline or on error.
bool waitFor(int fd, short events, Deadline deadline) {
    pollfd p{};
    p.fd = fd;
    p.events = events;
    for (;;) {
        // The time left is worked out again on each pass, so a retry after EINTR never waits past
        // the deadline.
        int r = ::poll(&p, 1, msLeft(deadline));
        if (r > 0) return true;
        if (r == 0) return false;
        if (errno != EINTR) return false;
    }
}

// The first IPv4 address that getaddrinfo gives; numericOnly makes no query.
uint32_t systemLookup(const std::string& host, bool numericOnly) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    if (numericOnly) hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
    sockaddr_in addr{};
    // The AF_INET hint makes the first result an IPv4 address, so its sockaddr_in is copied out
    // before the list is freed.
    std::memcpy(&addr, found->ai_addr, sizeof addr);
    ::freeaddrinfo(found);
    return ntohl(addr.sin_addr.s_addr);
}

// Lives as long as the process: its workers may outlast any caller.
HostLookup& nameLookup() {
    static auto* lookup = new HostLookup([](const std::string& host) { return systemLookup(host, false); });
    return *lookup;
}

}  // namespace

Deadline deadlineIn(int ms) { return Clock::now() + std::chrono::milliseconds(ms < 0 ? 0 : ms); }

uint32_t lookupIPv4(const std::string& host, Deadline deadline) {
    // An empty name fails at once without any query.
    if (host.empty()) return 0;
    // A dotted quad needs no name server.
    if (const uint32_t numeric = systemLookup(host, true)) return numeric;
    return nameLookup().find(host, deadline);
}

TcpStream::~TcpStream() { close(); }

bool TcpStream::connect(const std::string& host, int port, Deadline deadline) {
    close();
    const uint32_t address = lookupIPv4(host, deadline);
    return address != 0 && connect(address, port, deadline);
}

bool TcpStream::connect(uint32_t address, int port, Deadline deadline) {
    close();
    if (port <= 0 || port > 65535) return false;
    // A write to a peer that has gone must fail, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    deadline_ = deadline;

    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(address);
    addr.sin_port = htons(static_cast<uint16_t>(port));

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // A non-blocking connect reports EINPROGRESS, and the socket becomes writable when the
        // attempt finishes, whether it succeeded or not.
        if (errno != EINPROGRESS || !waitFor(fd, POLLOUT, deadline_)) {
            ::close(fd);
            return false;
        }
        int err = 0;
        socklen_t len = sizeof err;
        // Being writable does not mean connected: SO_ERROR holds the outcome, such as a refused
        // connection.
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) {
            ::close(fd);
            return false;
        }
    }
    // fd_ is set only on success, so isOpen stays false on every failure path.
    fd_ = fd;
    return true;
}

bool TcpStream::writeBytes(const std::string& bytes) {
    if (fd_ < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        // A send may take only part of the bytes, and done moves past what was taken. MSG_NOSIGNAL
        // also covers the case where the SIGPIPE setting has been changed since connect.
        ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd_, POLLOUT, deadline_)) return false;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

bool TcpStream::writeLine(const std::string& line) { return writeBytes(line + "\r\n"); }

bool TcpStream::readAll(std::string& out, size_t maxBytes) {
    if (fd_ < 0) return false;
    char buf[4096];
    for (;;) {
        // This cannot underflow when out already holds more than maxBytes. For example, with
        // maxBytes 10 and 4 bytes held, room is 6 and at most 6 bytes are read.
        const size_t room = maxBytes - (out.size() < maxBytes ? out.size() : maxBytes);
        // A full out returns false even if the peer would have closed next.
        if (room == 0) return false;
        ssize_t n = ::recv(fd_, buf, room < sizeof buf ? room : sizeof buf, 0);
        if (n > 0) {
            out.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            return true;  // the peer closed
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            if (!waitFor(fd_, POLLIN, deadline_)) return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

void TcpStream::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace platform
