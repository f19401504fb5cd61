// The upload end to end on a private network: the sender posts recorded
// levels to port 80 of a real HTTP server (Python's standard library) whose
// own multipart parser reads every field back; and a server that accepts and
// never answers holds a saving point until the upload's deadline, then lets go.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackPeer.h"
#include "PlayLogFixture.h"
#include "PrivateNetwork.h"
#include "framework/Startup.h"
#include "platform/Tcp.h"

using toolstest::PlayLogFixture;

namespace {

double cpuSeconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Python's server on 127.0.0.1:80, stopped (it is our own child) when done.
class PythonServer {
public:
    explicit PythonServer(const std::string& out) {
        std::string python = "/usr/bin/python3";
        std::string script = std::string(EMBERWICK_SOURCE_DIR) + "/tests/tools/playlog_server.py";
        std::string portFlag = "--port", port = "80", outFlag = "--out", outPath = out;
        char* argv[] = {python.data(), script.data(), portFlag.data(), port.data(), outFlag.data(), outPath.data(),
                        nullptr};
        if (::posix_spawn(&pid_, python.c_str(), nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    ~PythonServer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // True once the server takes connections.
    bool ready() const {
        if (pid_ <= 0) return false;
        for (int i = 0; i < 100; ++i) {
            platform::TcpStream probe;
            if (probe.connect("127.0.0.1", 80, platform::deadlineIn(200))) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    pid_t pid_ = -1;
};

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// What the server should report for one post: the client's own fields.
std::vector<std::string> expectedReport(const TPlayLog& record) {
    TPlaylogSender local;
    local.init(kPlayLogScript, "localhost", "http://localhost");
    local.playerName = [] { return std::string("Ren\xC3\xA9" "e"); };
    local.saveLevel(record);
    std::vector<std::string> lines = {"post",
                                      "request_line POST http://localhost/playlogs/corvane/playlog.php HTTP/1.0",
                                      "host localhost",
                                      "user_agent PlaylogUploader",
                                      "boundary ---------------------------23281168279961",
                                      "length_ok 1",
                                      "multipart_ok 1"};
    local.http_post->inputs.forEach([&](const thttpinputPtr& in) {
        std::string v = in->value == "Ren\xC3\xA9" "e" ? "Ren\\u00e9e" : in->value;
        lines.push_back("field " + in->name + " \"" + v + "\"");
    });
    lines.push_back("end");
    return lines;
}

class PlaylogUploadNet : public PlayLogFixture {};

}  // namespace

TEST_F(PlaylogUploadNet, RealServerOnPort80ReadsEveryFieldOfEveryPost) {
    if (!privatenet::inside()) {
        privatenet::runSelf();
        return;
    }
    ASSERT_TRUE(privatenet::loopbackUp());
    const std::string out = data.file("posts.txt");
    PythonServer server(out);
    ASSERT_TRUE(server.ready()) << "the Python server did not start on port 80";

    // A data folder with both markers and the server's name as its setting.
    data.write("playLog.txt", "");
    data.write("playlog-net.txt", "");
    data.write("data/playlogHost.txt", "localhost\n");
    playLogOn = 0;
    readMarkers();
    ASSERT_NE(playLogOn, 0);
    playlogSender = nullptr;
    startPlayLog();
    ASSERT_NE(playlogSender, nullptr);
    playlogSender->playerName = [] { return std::string("Ren\xC3\xA9" "e"); };
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });

    createLog(PLAYLOG_WON, wonFigures());
    createLog(PLAYLOG_LOST, lostFigures());
    hb->clockMs = 60000;
    ending();  // both posts within the upload's time, or the second is missing below

    std::vector<std::string> expected = expectedReport(*playLogList.at(1));
    const std::vector<std::string> second = expectedReport(*playLogList.at(2));
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(readLines(out), expected);
    // Spot checks that do not go through the client's own field list.
    const std::vector<std::string> got = readLines(out);
    auto has = [&](const std::string& l) { return std::find(got.begin(), got.end(), l) != got.end(); };
    EXPECT_TRUE(has("field avgChain \"3.33333325\""));
    EXPECT_TRUE(has("field avgChain \"-1.00000000\""));
    EXPECT_TRUE(has("field levelTimeMS \"2:05\""));
    EXPECT_TRUE(has("field id \"2\""));
    EXPECT_TRUE(has("field playerName \"Ren\\u00e9e\""));

    delete playlogSender;
    playlogSender = nullptr;
}

TEST_F(PlaylogUploadNet, AServerThatNeverAnswersHoldsTheGameAtMost5Seconds) {
    if (!privatenet::inside()) {
        privatenet::runSelf();
        return;
    }
    ASSERT_TRUE(privatenet::loopbackUp());
    toolstest::LoopbackPeer silent(80);  // the kernel accepts; nobody reads or answers
    ASSERT_TRUE(silent.bound);

    data.write("playlog-net.txt", "");
    data.write("data/playlogHost.txt", "127.0.0.1\n");
    playlogSender = nullptr;
    startPlayLog();
    setSaveStep(SaveStep::PlayLog, [] { savePlayLog(); });
    for (int i = 0; i < 3; ++i) createLog(PLAYLOG_LOST, lostFigures());
    hb->clockMs = 60000;

    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    ending();
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    // It did wait for an answer, and it ended: three records share one
    // deadline (each their own would hold the game 15 s, which the fake-clock
    // tests of the sender rule out without timing anything).
    EXPECT_GE(waited, 4500);
    EXPECT_LT(cpuSeconds() - cpuBefore, 0.5);  // blocked in poll, not spinning

    // The records are kept for the next saving point.
    EXPECT_EQ(playLogList.count(), 3);
    delete playlogSender;
    playlogSender = nullptr;
}
