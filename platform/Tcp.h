// A TCP client (IPv4) whose every wait, the host lookup included, ends at one
// deadline given at the connect, so a dead, silent, slow or endless peer never
// holds the game past it. Writing to a closed peer fails instead of raising
// SIGPIPE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/HostLookup.h"

namespace platform {

// The moment ms milliseconds from now (none or fewer: now).
Deadline deadlineIn(int ms);

// The first IPv4 address of a host name or dotted quad, first dotted number in
// the most significant byte; 0 when the name is not found, has no IPv4
// address, or its lookup has not answered by the deadline (see HostLookup).
uint32_t lookupIPv4(const std::string& host, Deadline deadline);

class TcpStream {
public:
    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Looks the host up and connects; false on failure or when the deadline
    // passes first. Every later wait of the stream ends at the same deadline.
    bool connect(const std::string& host, int port, Deadline deadline);
    bool connect(uint32_t address, int port, Deadline deadline);
    bool isOpen() const { return fd_ >= 0; }
    // False when the peer has closed or takes no data before the deadline.
    bool writeBytes(const std::string& bytes);
    bool writeLine(const std::string& line);  // adds CR LF
    // Appends what the peer sends until it closes (true), or until the
    // deadline, an error or out holding maxBytes (false): a peer that never
    // stops sending fills no more than that.
    bool readAll(std::string& out, size_t maxBytes = static_cast<size_t>(-1));
    void close();

private:
    int fd_ = -1;
    Deadline deadline_{};
};

}  // namespace platform
