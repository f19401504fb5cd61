/*
 * Checks platform::TcpStream and lookupIPv4 against real loopback sockets opened with the raw
 * socket calls. A Listener binds a port the kernel chooses. Each test then accepts on it, from a
 * peer thread or inline, or leaves the connection queued and unanswered. The cases pin down
 * several behaviours: writeLine ends each line with CRLF, and readAll appends to its string and
 * tells close, deadline and size cap apart. The deadline given to connect also bounds every later
 * read and write, and connect failures return well before their deadline.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "platform/Tcp.h"

using platform::deadlineIn;
using platform::TcpStream;

namespace {

// A listening socket on a free loopback port.
struct Listener {
    explicit Listener(int backlog = 4) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port; getsockname below reads back which one, in
        // network order, hence the ntohs.
        addr.sin_port = 0;
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(::listen(fd, backlog), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
    }
    // Closing the listening socket frees the port, which ConnectFailures uses to get a port that
    // nothing listens on.
    ~Listener() { ::close(fd); }
    int fd = -1;
    int port = 0;
};

// Receives in 256-byte pieces until at least bytes have arrived, or recv returns 0 (peer closed)
// or an error; it can return more than asked if the peer sends more, and less if the peer stops
// early.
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

}  // namespace

TEST(Tcp, LoopbackExchangeWithLinesBytesAndReadUntilClose) {
    Listener server;
    const std::string expected = "POST /playlog HTTP/1.0\r\nHost: localhost\r\n\r\nbody\x01\x02";
    std::string received;
    std::thread peer([&] {
        int c = ::accept(server.fd, nullptr, nullptr);
        // The peer reads the request's full length before replying, and its close after the reply
        // is what ends the client's readAll.
        received = readUntil(c, expected.size());
        std::string reply = "HTTP/1.0 200 OK\r\n\r\n" + std::string(10000, 'r');  // several reads' worth
        ::send(c, reply.data(), reply.size(), 0);
        ::close(c);
    });
    TcpStream s;
    ASSERT_TRUE(s.connect("localhost", server.port, deadlineIn(30000)));
    EXPECT_TRUE(s.isOpen());
    EXPECT_TRUE(s.writeLine("POST /playlog HTTP/1.0"));
    EXPECT_TRUE(s.writeLine("Host: localhost"));
    EXPECT_TRUE(s.writeLine(""));
    EXPECT_TRUE(s.writeBytes(std::string("body\x01\x02")));
    std::string reply;
    EXPECT_TRUE(s.readAll(reply));
    peer.join();
    // The expected bytes show that writeLine appends CRLF, so the empty line gives the blank line
    // ending the header, while writeBytes sends its bytes unchanged.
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
    // Four ways to fail: a port nobody listens on, an empty host, port 0, and a port above 65535.
    const Case cases[] = {{"127.0.0.1", closedPort}, {"", 80}, {"127.0.0.1", 0}, {"127.0.0.1", 70000}};
    for (const Case& c : cases) {
        TcpStream s;
        // Far off: a failure must come from the case itself, not the time.
        const platform::Deadline deadline = deadlineIn(60000);
        EXPECT_FALSE(s.connect(c.host, c.port, deadline)) << c.host << ":" << c.port;
        EXPECT_FALSE(s.isOpen());
        EXPECT_LT(std::chrono::steady_clock::now(), deadline) << c.host << ":" << c.port;
    }
}

TEST(Tcp, EveryWaitEndsAtTheConnectsDeadline) {
    Listener server;  // the kernel accepts the connection; nobody ever reads or answers
    TcpStream s;
    // The short deadline is set at connect, yet it also bounds the readAll and the writes below,
    // which take no deadline of their own.
    const platform::Deadline deadline = deadlineIn(300);
    ASSERT_TRUE(s.connect("127.0.0.1", server.port, deadline));
    EXPECT_TRUE(s.writeLine("hello?"));
    std::string out = "kept";
    EXPECT_FALSE(s.readAll(out));
    EXPECT_GE(std::chrono::steady_clock::now(), deadline);  // it did wait for an answer
    EXPECT_EQ(out, "kept");                                  // appended to: nothing came
    // Writing into the full buffers of a peer that never reads ends too.
    const std::string chunk(1 << 20, 'x');
    bool failed = false;
    // Chunks of 1 MiB, up to 1000 of them, exceed what the loopback buffers hold; once they are
    // full a write can only wait, and with the deadline already passed it returns false.
    for (int i = 0; i < 1000 && !failed; ++i) failed = !s.writeBytes(chunk);
    EXPECT_TRUE(failed);
}

TEST(Tcp, APeerThatDropsTheConnectEndsItAtTheDeadline) {
    // A listener whose queue of connections not yet accepted is full drops
    // every further handshake, as an address that drops packets does.
    Listener full(0);
    std::array<TcpStream, 3> queued;
    // The results of these connects go unchecked; they only fill the queue of the zero-backlog
    // listener, each with its own 200 ms deadline.
    for (TcpStream& q : queued) q.connect("127.0.0.1", full.port, deadlineIn(200));
    TcpStream s;
    const platform::Deadline deadline = deadlineIn(300);
    EXPECT_FALSE(s.connect("127.0.0.1", full.port, deadline));
    EXPECT_FALSE(s.isOpen());
    EXPECT_GE(std::chrono::steady_clock::now(), deadline);
}

TEST(Tcp, WritingToAPeerThatLeftFailsWithoutKillingTheProcess) {
    Listener server;
    TcpStream s;
    ASSERT_TRUE(s.connect("127.0.0.1", server.port, deadlineIn(30000)));
    int c = ::accept(server.fd, nullptr, nullptr);
    ::close(c);
    // The pause lets the peer's close reach the client before the writes begin.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    bool failed = false;
    const std::string chunk(65536, 'x');
    // The first write after the close may still be taken into the local buffer, so the loop keeps
    // writing until one reports failure.
    for (int i = 0; i < 200 && !failed; ++i) failed = !s.writeBytes(chunk);
    EXPECT_TRUE(failed);  // reaching this line at all means no SIGPIPE ended us
}

TEST(Tcp, LookupGivesTheFirstIPv4AddressOrNone) {
    const platform::Deadline deadline = deadlineIn(30000);
    EXPECT_EQ(platform::lookupIPv4("localhost", deadline), 0x7F000001u);
    EXPECT_EQ(platform::lookupIPv4("127.0.0.2", deadline), 0x7F000002u);
    EXPECT_EQ(platform::lookupIPv4("", deadline), 0u);
    EXPECT_EQ(platform::lookupIPv4("no-such-host.invalid", deadline), 0u);
    // A dotted quad needs no lookup, so even a passed deadline gives it.
    EXPECT_EQ(platform::lookupIPv4("10.1.2.3", deadlineIn(0)), 0x0A010203u);
}

TEST(Tcp, ReadAllTellsCloseDeadlineAndFullApart) {
    Listener server;
    struct Case {
        const char* name;
        std::string sent;
        bool peerCloses;
        size_t maxBytes;
        bool result;
        std::string out;
    };
    const Case cases[] = {
        {"closed after its bytes", "ab", true, 100, true, "xab"},
        {"silent past the deadline", "ab", false, 100, false, "xab"},
        {"more than asked for", std::string(10000, 'r'), true, 5, false, "xrrrr"},
    };
    for (const Case& c : cases) {
        TcpStream s;
        // The connect deadline is what ends readAll in the silent case, so it is short there and
        // long where the peer closes.
        ASSERT_TRUE(s.connect("127.0.0.1", server.port, deadlineIn(c.peerCloses ? 30000 : 200)));
        int peer = ::accept(server.fd, nullptr, nullptr);
        ::send(peer, c.sent.data(), c.sent.size(), 0);
        if (c.peerCloses) ::close(peer);
        std::string out = "x";
        // readAll appends to out, and maxBytes caps out's total length including the x already
        // there, so the third case keeps only 4 of the 10000 bytes and reports false.
        EXPECT_EQ(s.readAll(out, c.maxBytes), c.result) << c.name;
        EXPECT_EQ(out, c.out) << c.name;
        // The silent peer is closed only after readAll, so the client sees no end of stream while
        // it waits.
        if (!c.peerCloses) ::close(peer);
    }
    TcpStream closed;
    std::string out;
    // A stream that was never connected reads nothing and fails.
    EXPECT_FALSE(closed.readAll(out));
}
