// The play-log sender: posts every play-log record of the run to the play-log
// server, one multipart form post per record, at most once per 5000 ms.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/SendHttp.h"

class TPlayLog;

// The version text that every post carries first.
extern const std::string version;

class TPlaylogSender {
public:
    TPlaylogSender();
    virtual ~TPlaylogSender() = default;

    std::vector<std::string> post;  // raw header lines of createPostHeader
    std::string target_script;
    std::string target_host;
    int target_port = 80;  // kept for the record: posts always go to port 80
    std::string referer;
    std::string boundary = "---------------------------23281168279961";
    int lastLine = 0;
    int64_t lastSendTime = 0;  // clock reading as the latest upload began
    std::unique_ptr<tsendhttp> http_post;

    // The name of the active player at the moment of posting; none gives "".
    std::function<std::string()> playerName;
    // How long one upload may hold the game: one deadline over the lookups,
    // connections, requests and replies of all its posts together. The posts
    // it leaves out go with the next upload, which sends every record.
    int uploadBudgetMs = 5000;
    // The clock the deadline is read from (tests put in their own).
    std::function<platform::Deadline()> now = [] { return std::chrono::steady_clock::now(); };

    virtual int init(const std::string& script, const std::string& host, const std::string& ref);
    // Not used by the game; kept with the sender's header tools.
    virtual std::string createCSUM(const std::string& text);
    virtual int createPostHeader();
    virtual int closePostHeader();
    // Posts the client's parts to port 80 of the server and ignores the
    // reply; returns 1. The post ends at the deadline at most.
    virtual int sendToServer(platform::Deadline deadline = platform::deadlineIn(tsendhttp::kTimeoutMs));
    virtual int saveVar(const std::string& name, const std::string& value);
    // Makes the client's parts exactly the form fields of the record.
    virtual int saveLevel(const TPlayLog& record);
    // "m:ss", minutes unbounded.
    static std::string returnTime(int seconds);
    // Posts every record of playLogList unless the previous upload began less
    // than 5000 ms ago, until uploadBudgetMs have passed. Returns 0.
    virtual int sendLog();
};
