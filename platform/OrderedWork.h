// Work done on worker threads and handed over in its order: job(0), job(1)...
// run on a few workers, each as soon as one is free, and the caller takes the
// results one by one in that order, waiting for each that is not done yet.
// Jobs must touch nothing but what they are given; they may not fail by
// throwing. Leaving the scope waits for the jobs already started.
#pragma once

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

// Workers for work beside the main thread: one fewer than the processors
// this program may run on, at least 1 and at most 4.
inline int defaultWorkers() {
    int cpus = static_cast<int>(std::thread::hardware_concurrency());
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) cpus = CPU_COUNT(&set);
    return std::clamp(cpus - 1, 1, 4);
}

template <class Result>
class OrderedWork {
public:
    OrderedWork(size_t count, std::function<Result(size_t)> job, int workers = 0)
        : job_(std::move(job)), results_(count) {
        const size_t n = std::min(count, static_cast<size_t>(workers > 0 ? std::min(workers, 4) : defaultWorkers()));
        for (size_t k = 0; k < n; ++k) threads_.emplace_back([this] { work(); });
    }
    ~OrderedWork() {
        {
            std::lock_guard<std::mutex> hold(lock_);
            next_ = results_.size();
        }
        for (std::thread& t : threads_) t.join();
    }
    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // The result of job i, once: waits for it when a worker is at it.
    Result take(size_t i) {
        std::unique_lock<std::mutex> hold(lock_);
        done_.wait(hold, [&] { return results_[i].has_value(); });
        Result r = std::move(*results_[i]);
        results_[i].reset();
        return r;
    }

private:
    void work() {
        std::unique_lock<std::mutex> hold(lock_);
        while (next_ < results_.size()) {
            const size_t i = next_++;
            hold.unlock();
            Result r = job_(i);
            hold.lock();
            results_[i].emplace(std::move(r));
            done_.notify_all();
        }
    }

    std::function<Result(size_t)> job_;
    std::mutex lock_;
    std::condition_variable done_;
    std::vector<std::optional<Result>> results_;
    size_t next_ = 0;
    std::vector<std::thread> threads_;
};

}  // namespace platform
