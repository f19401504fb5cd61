#include "platform/HostLookup.h"

#include <condition_variable>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Shared by the caller and the worker; whichever lets go last frees it.
struct HostLookup::Job {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    uint32_t address = 0;
};

HostLookup::HostLookup(Resolve resolve) : resolve_(std::move(resolve)) {}

std::shared_ptr<HostLookup::Job> HostLookup::jobFor(const std::string& host) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = running_.find(host);
    if (found != running_.end()) return found->second;
    auto job = std::make_shared<Job>();
    try {
        // The worker holds copies only: nothing of this object is touched
        // after it starts.
        std::thread([job, host, resolve = resolve_] {
            const uint32_t address = resolve(host);
            std::lock_guard<std::mutex> done(job->mutex);
            job->address = address;
            job->done = true;
            job->answered.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return nullptr;  // no thread to be had: no answer this time
    }
    running_.emplace(host, job);
    return job;
}

uint32_t HostLookup::find(const std::string& host, Deadline deadline) {
    std::shared_ptr<Job> job = jobFor(host);
    if (!job) return 0;
    uint32_t address = 0;
    {
        std::unique_lock<std::mutex> wait(job->mutex);
        if (!job->answered.wait_until(wait, deadline, [&] { return job->done; })) return 0;
        address = job->address;
    }
    // Answered: the next lookup of the name asks the system afresh.
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = running_.find(host);
    if (found != running_.end() && found->second == job) running_.erase(found);
    return address;
}

}  // namespace platform
