#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/Tcp.h"

using platform::TcpStream;

namespace {

// A listening socket on a free loopback port.
struct Listener {
    Listener() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(fd, 4), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    ~Listener() { ::close(fd); }
    int fd = -1;
    int port = 0;
};

std::string readUntil(int fd, size_t bytes) {
    std::string got;
    char buf[256];
    while (got.size() < bytes) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    return got;
}

long long msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

TEST(Tcp, LoopbackExchangeWithLinesBytesAndReadUntilClose) {
    Listener server;
    const std::string expected = "POST /playlog HTTP/1.0\r\nHost: localhost\r\n\r\nbody\x01\x02";
    std::string received;
    std::thread peer([&] {
        int c = ::accept(server.fd, nullptr, nullptr);
        received = readUntil(c, expected.size());
        std::string reply = "HTTP/1.0 200 OK\r\n\r\n" + std::string(10000, 'r');  // several reads' worth
        ::send(c, reply.data(), reply.size(), 0);
        ::close(c);
    });
    TcpStream s;
    ASSERT_TRUE(s.connect("localhost", server.port, 2000));
    EXPECT_TRUE(s.isOpen());
    EXPECT_TRUE(s.writeLine("POST /playlog HTTP/1.0"));
    EXPECT_TRUE(s.writeLine("Host: localhost"));
    EXPECT_TRUE(s.writeLine(""));
    EXPECT_TRUE(s.writeBytes(std::string("body\x01\x02")));
    std::string reply;
    EXPECT_TRUE(s.readAll(reply, 2000));
    peer.join();
    EXPECT_EQ(received, expected);
    EXPECT_EQ(reply, "HTTP/1.0 200 OK\r\n\r\n" + std::string(10000, 'r'));
    s.close();
    EXPECT_FALSE(s.isOpen());
    EXPECT_FALSE(s.writeLine("closed"));
}

TEST(Tcp, ConnectFailures) {
    int closedPort = 0;
    {
        Listener gone;  // bound then closed: nothing listens there any more
        closedPort = gone.port;
    }
    struct Case {
        const char* host;
        int port;
    };
    const Case cases[] = {{"127.0.0.1", closedPort}, {"", 80}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    for (const Case& c : cases) {
        TcpStream s;
        auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(s.connect(c.host, c.port, 1000)) << c.host << ":" << c.port;
        EXPECT_FALSE(s.isOpen());
        EXPECT_LT(msSince(start), 1000);
    }
}

TEST(Tcp, SilentPeerTimesOutInsteadOfHanging) {
    Listener server;  // the kernel accepts the connection; nobody ever answers
    TcpStream s;
    ASSERT_TRUE(s.connect("127.0.0.1", server.port, 1000));
    EXPECT_TRUE(s.writeLine("hello?"));
    std::string out = "stale";
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s.readAll(out, 300));
    long long waited = msSince(start);
    EXPECT_GE(waited, 250);
    EXPECT_LT(waited, 2000);
    EXPECT_EQ(out, "");
}

TEST(Tcp, WritingToAPeerThatLeftFailsWithoutKillingTheProcess) {
    Listener server;
    TcpStream s;
    ASSERT_TRUE(s.connect("127.0.0.1", server.port, 1000));
    int c = ::accept(server.fd, nullptr, nullptr);
    ::close(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool failed = false;
    const std::string chunk(65536, 'x');
    for (int i = 0; i < 200 && !failed; ++i) failed = !s.writeBytes(chunk);
    EXPECT_TRUE(failed);  // reaching this line at all means no SIGPIPE ended us
}

TEST(Tcp, LookupGivesTheFirstIPv4AddressOrNone) {
    EXPECT_EQ(platform::lookupIPv4("localhost"), 0x7F000001u);
    EXPECT_EQ(platform::lookupIPv4("127.0.0.2"), 0x7F000002u);
    EXPECT_EQ(platform::lookupIPv4(""), 0u);
    EXPECT_EQ(platform::lookupIPv4("no-such-host.invalid"), 0u);
}

TEST(Tcp, ReadSomeTellsBytesCloseAndTimeOutApart) {
    Listener server;
    TcpStream s;
    ASSERT_TRUE(s.connect("127.0.0.1", server.port, 1000));
    int c = ::accept(server.fd, nullptr, nullptr);
    std::string out = "x";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(s.readSome(out, 200), -1);  // nothing yet: waits, then gives up
    EXPECT_GE(msSince(start), 150);
    ::send(c, "ab", 2, 0);
    EXPECT_EQ(s.readSome(out, 1000), 1);
    EXPECT_EQ(out, "xab");  // appended
    ::close(c);
    EXPECT_EQ(s.readSome(out, 1000), 0);
    s.close();
    EXPECT_EQ(s.readSome(out, 10), -1);
}
