// A blocking TCP client with connect and read time-outs, so a dead peer never
// hangs the game. Writing to a closed peer fails instead of raising SIGPIPE.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The first IPv4 address of a host name, first dotted number in the most
// significant byte; 0 when the name is not found or has no IPv4 address.
uint32_t lookupIPv4(const std::string& host);

class TcpStream {
public:
    TcpStream() = default;
    ~TcpStream();
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;

    // Looks the host up (first IPv4 address) and connects; false on failure or time-out.
    bool connect(const std::string& host, int port, int timeoutMs = 5000);
    bool isOpen() const { return fd_ >= 0; }
    // False when the peer has closed or takes no data within the connect time-out.
    bool writeBytes(const std::string& bytes);
    bool writeLine(const std::string& line);  // adds CR LF
    // Reads until the peer closes or nothing arrives for timeoutMs; false on time-out or error.
    bool readAll(std::string& out, int timeoutMs = 5000);
    // Waits up to timeoutMs for bytes and appends every byte readable now.
    // 1 bytes came, 0 the peer closed, -1 time-out or error.
    int readSome(std::string& out, int timeoutMs);
    void close();

private:
    int fd_ = -1;
    int timeoutMs_ = 5000;  // the connect time-out, also used for each write
};

}  // namespace platform
