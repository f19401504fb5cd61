// Work on worker threads handed over in its order: every job runs once, each
// result comes to the one asking for it in order, whatever the number of
// workers, and leaving early waits for the jobs already started.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/OrderedWork.h"

namespace {

TEST(OrderedWork, ResultsComeInOrderAndEveryJobRunsOnce) {
    for (const int workers : {1, 2, 4, 0}) {
        for (const size_t count : {size_t(0), size_t(1), size_t(57)}) {
            std::vector<std::atomic<int>> runs(count);
            {
                platform::OrderedWork<std::string> work(
                    count,
                    [&](size_t i) {
                        ++runs[i];
                        // Uneven jobs, so later ones often end first.
                        std::string s;
                        for (size_t k = 0; k < (count - i) * 200; ++k) s += char('a' + k % 26);
                        return std::to_string(i) + ":" + std::to_string(s.size());
                    },
                    workers);
                for (size_t i = 0; i < count; ++i)
                    EXPECT_EQ(work.take(i), std::to_string(i) + ":" + std::to_string((count - i) * 200));
            }
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(runs[i].load(), 1) << workers << " workers, job " << i;
        }
    }
}

TEST(OrderedWork, LeavingEarlyWaitsForTheJobsStarted) {
    std::atomic<int> started{0}, ended{0};
    {
        platform::OrderedWork<int> work(
            1000,
            [&](size_t i) {
                ++started;
                std::vector<int> v(1000, int(i));
                ++ended;
                return v.back();
            },
            3);
        EXPECT_EQ(work.take(0), 0);
        EXPECT_EQ(work.take(1), 1);
    }
    EXPECT_EQ(started.load(), ended.load());
    EXPECT_GE(started.load(), 2);
}

}  // namespace
