// A one-connection peer on a loopback port for the client's tests: it takes
// one request (head and Content-Length bytes of body), then sends the scripted
// reply chunks with a pause between them and closes, or stays silent, or
// sends one chunk over and over until the client leaves.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace toolstest {

class LoopbackPeer {
public:
    // port 0: any free port.
    explicit LoopbackPeer(int wantPort = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(wantPort));
        bound = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 8) == 0;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~LoopbackPeer() {
        if (worker_.joinable()) worker_.join();
        ::close(fd_);
    }

    // Serves `connections` connections in turn, each with the same reply.
    void serve(std::vector<std::string> chunks, int pauseMs = 0, int connections = 1) {
        worker_ = std::thread([this, chunks, pauseMs, connections] {
            for (int k = 0; k < connections; ++k) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 5000) <= 0) return;
                int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) return;
                requests.push_back(readRequest(c));
                for (size_t i = 0; i < chunks.size(); ++i) {
                    if (i > 0 && pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
                    ::send(c, chunks[i].data(), chunks[i].size(), MSG_NOSIGNAL);
                }
                ::close(c);
            }
        });
    }
    // Sends `chunk` again and again, `pauseMs` apart, until the client closes.
    void stream(std::string chunk, int pauseMs) {
        worker_ = std::thread([this, chunk, pauseMs] {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0) return;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            requests.push_back(readRequest(c));
            while (::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0)
                if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            ::close(c);
        });
    }
    void join() {
        if (worker_.joinable()) worker_.join();
    }

    bool bound = false;
    int port = 0;
    std::vector<std::string> requests;  // the bytes of each request as received

private:
    static std::string readRequest(int c) {
        std::string got;
        char buf[4096];
        size_t want = std::string::npos;
        while (got.size() < want) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 3000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.append(buf, static_cast<size_t>(n));
            const size_t head = got.find("\r\n\r\n");
            if (want == std::string::npos && head != std::string::npos) {
                const size_t cl = got.find("Content-Length: ");
                const long long body = cl == std::string::npos ? 0 : std::atoll(got.c_str() + cl + 16);
                want = head + 4 + static_cast<size_t>(body);
            }
        }
        return got;
    }
    int fd_ = -1;
    std::thread worker_;
};

}  // namespace toolstest
