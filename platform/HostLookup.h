// A host-name lookup that the caller stops waiting for at a deadline. The
// system's lookup blocks and cannot be interrupted (a name server that never
// answers holds it for many seconds), so it runs on a worker thread of its
// own; a lookup that has not answered by the deadline is left to end on its
// own. While it runs, a new lookup of the same name waits for it instead of
// starting another, so a dead name server never piles up threads, and the
// answer it brings late serves the next caller.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform {

using Deadline = std::chrono::steady_clock::time_point;

class HostLookup {
public:
    // The blocking lookup: an address, 0 for none.
    using Resolve = std::function<uint32_t(const std::string& host)>;

    explicit HostLookup(Resolve resolve);
    // A worker still running keeps only its own job and its copy of the
    // resolver, so the lookup may go while it runs.
    ~HostLookup() = default;
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    // The answer for host; 0 when there is none or none came by the deadline.
    uint32_t find(const std::string& host, Deadline deadline);

private:
    struct Job;
    std::shared_ptr<Job> jobFor(const std::string& host);

    Resolve resolve_;
    std::mutex mutex_;  // guards running_
    std::map<std::string, std::shared_ptr<Job>> running_;
};

}  // namespace platform
