// The multipart form-post client: address reading, the body's byte count,
// file parts, the request on the wire, the reply's lines, its deadline and
// its size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "LoopbackPeer.h"
#include "support/TempDir.h"
#include "tools/SendHttp.h"

using toolstest::LoopbackPeer;

namespace {

const std::string kDelim = "-----------------------------23281168279961";

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int closedPort() {
    LoopbackPeer gone;  // bound, then closed when it goes
    return gone.port;
}

}  // namespace

TEST(SendHttp, ResolvesDottedQuadsByHandAndNamesByLookup) {
    struct Case {
        const char* host;
        uint32_t address;
    };
    const Case cases[] = {
        {"192.168.1.10", 0xC0A8010Au},
        {"10.0.0.1", 0x0A000001u},
        {"1..2.3", 0x01000203u},     // an empty number reads as 0
        {"1.2.3", 0},                // fewer than three dots: no address, no lookup
        {"", 0},
        {"1.2.3.4.5", 0x01020304u},  // the fourth number ends at the fourth dot
        {"300.0.0.1", 0x2C000001u},  // no test for 255: 300 * 2^24 wraps in 32 bits
        {"255.255.255.255", 0xFFFFFFFFu},
        {"localhost", 0x7F000001u},  // letters: a lookup
        {"no-such-host.invalid", 0},
        {"127.0.0.1/x", 0},          // a slash makes it a name, which is not found
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(tsendhttp::ressolvename(c.host)), c.address) << c.host;
}

TEST(SendHttp, ContentLengthCountsEveryPartAsItIsWritten) {
    testsupport::TempDir dir;
    tsendhttp http;
    EXPECT_EQ(http.contentLength(), 49);  // the closing lines alone
    http.addinput("seven77", "four");
    EXPECT_EQ(http.contentLength(), 150);
    http.addinput("seven77", "four");
    EXPECT_EQ(http.contentLength(), 251);
    http.addinput("ignored", "x")->mode = 2;  // neither counted nor sent
    EXPECT_EQ(http.contentLength(), 251);
    auto file = http.addfile("f", dir.write("notes.txt", std::string(1000, 'n')));
    ASSERT_TRUE(file);
    EXPECT_EQ(http.contentLength(), 251 + 119 + 1 + 9 + 8 + 1000);  // name, filename, "text/txt", size
    // A character past 255 is still one byte on the wire.
    tsendhttp wide;
    wide.addinput("n", "\xC4\x85");  // U+0105
    EXPECT_EQ(wide.contentLength(), 49 + 90 + 1 + 1);
}

TEST(SendHttp, FilePartsTakeTheirTypeFromTheExtension) {
    testsupport::TempDir dir;
    struct Case {
        const char* file;
        const char* type;
    };
    const Case cases[] = {
        {"a.gif", "image/gif"},       {"a.png", "image/png"},        {"a.jpg", "image/jpg"},
        {"PHOTO.JPEG", "image/jpg"},  {"a.bmp", "image/bmp"},        {"a.txt", "text/txt"},
        {"a.htm", "text/htm"},        {"a.html", "text/html"},       {"a.doc", "text/doc"},
        {"a.css", "text/css"},        {"a.exe", "application/exe"},  {"a.zip", "application/zip"},
        {"a.rar", "application/rar"}, {"archive.tar.gz", "text/plain"}, {"README", "text/plain"},
    };
    tsendhttp http;
    for (const Case& c : cases) {
        const std::string path = dir.write(c.file, "x");
        auto part = http.addfile("upload", path);
        ASSERT_TRUE(part) << c.file;
        EXPECT_EQ(part->mode, 1);
        EXPECT_EQ(part->filecontenttype, c.type) << c.file;
        EXPECT_EQ(part->filename, c.file);
        EXPECT_EQ(part->filepath, path);
        EXPECT_EQ(http.inputs.last(), part);  // the very object the list holds
    }
    const int count = http.inputs.count();
    std::filesystem::create_directories(dir.path / "folder.txt");
    EXPECT_FALSE(http.addfile("upload", dir.file("folder.txt")));
    EXPECT_FALSE(http.addfile("upload", dir.file("missing.txt")));
    EXPECT_EQ(http.inputs.count(), count);
}

TEST(SendHttp, ReplyLinesSplitAtLineFeeds) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"HTTP/1.0 200 OK\r\nA: b\r\n\r\nbody", {"HTTP/1.0 200 OK", "A: b", "", "body"}},
        {"HTTP/1.0 200 OK\nA: b\n\nbody", {"HTTP/1.0 200 OK", "A: b", "", "body"}},
        {"one\rtwo\r\n", {"one\rtwo", ""}},  // a CR not before a LF stays
        {"end\n", {"end", ""}},
        {"", {""}},
        {"\xE9\n", {"\xC3\xA9", ""}},  // byte 233 becomes U+00E9
    };
    for (const Case& c : cases) EXPECT_EQ(splitReplyLines(c.bytes), c.lines) << c.bytes;
}

TEST(SendHttp, PostsTheRequestByteForByteAndReturnsTheReplyLines) {
    LoopbackPeer peer;
    ASSERT_TRUE(peer.bound);
    // A CR at the end of one read and its LF at the start of the next end one line.
    peer.serve({"HTTP/1.0 200 OK\r", "\nX-Seen: 2\r\n\r\nstored\rok"}, 80);
    tsendhttp http;
    http.addinput("version", "v1.0");
    http.addinput("playerName", "J\xC3\xA9r\xC3\xB4me \xC4\x85");  // é, ô, and U+0105
    const std::vector<std::string> lines = http.send("127.0.0.1", peer.port, "/playlogs/corvane/playlog.php");
    peer.join();
    ASSERT_EQ(peer.requests.size(), 1u);
    const std::string body = kDelim + "\r\nContent-Disposition: form-data; name=\"version\"\r\n\r\nv1.0\r\n" +
                             kDelim + "\r\nContent-Disposition: form-data; name=\"playerName\"\r\n\r\nJ\xE9r\xF4me \x05\r\n" +
                             kDelim + "--\r\n\r\n";
    const std::string expected = "POST http://127.0.0.1/playlogs/corvane/playlog.php HTTP/1.0\r\n"
                                 "Host: 127.0.0.1\r\n"
                                 "User-Agent: PlaylogUploader\r\n"
                                 "Content-Type: multipart/form-data; boundary=---------------------------23281168279961\r\n"
                                 "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    EXPECT_EQ(peer.requests[0], expected);
    EXPECT_EQ(http.contentLength(), static_cast<long long>(body.size()));
    EXPECT_EQ(lines, (std::vector<std::string>{"HTTP/1.0 200 OK", "X-Seen: 2", "", "stored\rok"}));
    EXPECT_EQ(http.inputs.count(), 2);  // the list is left as it was
}

TEST(SendHttp, FileBytesFollowTheirPartHead) {
    testsupport::TempDir dir;
    std::string content;
    for (int i = 0; i < 10000; ++i) content += static_cast<char>(i % 251);  // more than two blocks
    const std::string path = dir.write("shot.PNG", content);
    LoopbackPeer peer;
    peer.serve({"HTTP/1.0 200 OK\r\n"});
    tsendhttp http;
    http.addfile("picture", path);
    http.send("127.0.0.1", peer.port, "/up");
    peer.join();
    ASSERT_EQ(peer.requests.size(), 1u);
    const std::string& got = peer.requests[0];
    const std::string part = kDelim + "\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"shot.PNG\"\r\n"
                                      "Content-Type: image/png\r\n\r\n" + content + "\r\n" + kDelim + "--\r\n\r\n";
    const size_t head = got.find("\r\n\r\n");
    ASSERT_NE(head, std::string::npos);
    EXPECT_EQ(got.substr(head + 4), part);
    EXPECT_NE(got.find("Content-Length: " + std::to_string(part.size()) + "\r\n"), std::string::npos);
}

TEST(SendHttp, TwoPostsWithoutEmptyingTheListSendTheFirstPartsAgain) {
    LoopbackPeer peer;
    peer.serve({"HTTP/1.0 200 OK\r\n"}, 0, 2);
    tsendhttp http;
    http.addinput("a", "1");
    http.send("127.0.0.1", peer.port, "/p");
    http.addinput("b", "2");
    http.send("127.0.0.1", peer.port, "/p");
    peer.join();
    ASSERT_EQ(peer.requests.size(), 2u);
    const std::string& second = peer.requests[1];
    const size_t a = second.find("name=\"a\"\r\n\r\n1\r\n");
    const size_t b = second.find("name=\"b\"\r\n\r\n2\r\n");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
}

TEST(SendHttp, NoConnectionGivesNoLinesAndAClosedPeerOneEmptyLine) {
    tsendhttp http;
    http.addinput("a", "1");
    // Far off: each ends on its own failure, not at the deadline.
    const platform::Deadline deadline = platform::deadlineIn(60000);
    EXPECT_TRUE(http.send("127.0.0.1", closedPort(), "/p", deadline).empty());
    EXPECT_TRUE(http.send("no-such-host.invalid", 80, "/p", deadline).empty());
    EXPECT_TRUE(http.send("1.2.3", 80, "/p", deadline).empty());  // resolves to nothing: not even tried
    EXPECT_LT(std::chrono::steady_clock::now(), deadline);

    LoopbackPeer quiet;
    quiet.serve({});  // reads the request, closes without a word
    EXPECT_EQ(http.send("127.0.0.1", quiet.port, "/p"), std::vector<std::string>{""});
}

TEST(SendHttp, ASilentServerEndsThePostAtTheDeadlineWithoutSpinning) {
    LoopbackPeer silent;  // the kernel accepts; nobody reads or answers
    ASSERT_TRUE(silent.bound);
    tsendhttp http;
    http.addinput("a", "1");
    const double cpuBefore = cpuSeconds();
    const platform::Deadline deadline = platform::deadlineIn(600);
    const std::vector<std::string> lines = http.send("127.0.0.1", silent.port, "/p", deadline);
    EXPECT_GE(std::chrono::steady_clock::now(), deadline);  // it did wait for an answer
    // Waiting blocks in poll: a busy loop would burn the whole wait.
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.2);
    EXPECT_EQ(lines, std::vector<std::string>{""});
}

TEST(SendHttp, APeerThatNeverStopsSendingFillsAtMostTheReplysSize) {
    struct Case {
        const char* name;
        int pauseMs;
        int deadlineMs;
        bool endsAtTheDeadline;
    };
    const Case cases[] = {
        {"as fast as it can", 0, 60000, false},  // cut at the size, long before the deadline
        {"a byte at a time", 20, 400, true},     // never full: the deadline ends it
    };
    for (const Case& c : cases) {
        LoopbackPeer endless;
        endless.stream(c.pauseMs == 0 ? std::string(4096, 'z') : std::string("z"), c.pauseMs);
        tsendhttp http;
        http.addinput("a", "1");
        const platform::Deadline deadline = platform::deadlineIn(c.deadlineMs);
        const std::vector<std::string> lines = http.send("127.0.0.1", endless.port, "/p", deadline);
        EXPECT_EQ(std::chrono::steady_clock::now() >= deadline, c.endsAtTheDeadline) << c.name;
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_FALSE(lines[0].empty()) << c.name;
        EXPECT_LE(lines[0].size(), tsendhttp::kMaxReplyBytes) << c.name;
        if (!c.endsAtTheDeadline) EXPECT_EQ(lines[0].size(), tsendhttp::kMaxReplyBytes) << c.name;
        EXPECT_EQ(lines[0].find_first_not_of('z'), std::string::npos) << c.name;
    }
}

TEST(SendHttp, AFileGoneBeforeThePostKeepsTheBodyAsLongAsItsCount) {
    testsupport::TempDir dir;
    const std::string path = dir.write("gone.txt", "soon gone");
    LoopbackPeer peer;
    peer.serve({"HTTP/1.0 200 OK\r\n"});
    tsendhttp http;
    http.addfile("f", path);
    http.addinput("after", "1");
    std::filesystem::remove(path);
    http.send("127.0.0.1", peer.port, "/p");
    peer.join();
    ASSERT_EQ(peer.requests.size(), 1u);
    const std::string& got = peer.requests[0];
    const size_t head = got.find("\r\n\r\n");
    ASSERT_NE(head, std::string::npos);
    const std::string body = got.substr(head + 4);
    EXPECT_NE(got.find("Content-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    EXPECT_NE(body.find("Content-Type: text/txt\r\n\r\n\r\n" + kDelim + "\r\n"), std::string::npos);
    EXPECT_NE(body.find("name=\"after\"\r\n\r\n1\r\n"), std::string::npos);
}
