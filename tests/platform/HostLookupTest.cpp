// The lookup that is abandoned at its deadline, over a resolver the test
// holds back: no wait past the deadline, one worker per name however often it
// is asked, the late answer kept for the next caller, and a worker that
// outlives its lookup object.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/HostLookup.h"

using platform::HostLookup;

namespace {

// A resolver that answers only when the test opens its gate.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<int> calls{0};
    std::atomic<int> finished{0};

    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        opened.notify_all();
    }
};

// The worker holds the gate too, so the gate outlives every worker.
HostLookup::Resolve heldBack(std::shared_ptr<Gate> gate, uint32_t address) {
    return [gate, address](const std::string&) {
        ++gate->calls;
        {
            std::unique_lock<std::mutex> lock(gate->mutex);
            gate->opened.wait(lock, [&] { return gate->open; });
        }
        ++gate->finished;
        return address;
    };
}

platform::Deadline in(int ms) { return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms); }

}  // namespace

TEST(HostLookup, AnAnswerBeforeTheDeadlineIsReturned) {
    HostLookup lookup([](const std::string& host) { return host == "known" ? 0x0A000001u : 0u; });
    EXPECT_EQ(lookup.find("known", in(30000)), 0x0A000001u);
    EXPECT_EQ(lookup.find("unknown", in(30000)), 0u);
}

TEST(HostLookup, ASilentResolverIsLeftAtTheDeadlineAndServesTheNextCallerLate) {
    auto gate = std::make_shared<Gate>();
    HostLookup lookup(heldBack(gate, 0x0A000002u));

    const platform::Deadline first = in(100);
    EXPECT_EQ(lookup.find("slow", first), 0u);
    EXPECT_GE(std::chrono::steady_clock::now(), first);  // it waited, then gave up
    // Asked again while the first still runs: it waits for that one.
    EXPECT_EQ(lookup.find("slow", in(50)), 0u);
    EXPECT_EQ(gate->calls, 1);

    gate->release();
    // The late answer is there for the next caller, with no new lookup.
    EXPECT_EQ(lookup.find("slow", in(30000)), 0x0A000002u);
    EXPECT_EQ(gate->calls, 1);
    // Once taken, the name is asked afresh.
    EXPECT_EQ(lookup.find("slow", in(30000)), 0x0A000002u);
    EXPECT_EQ(gate->calls, 2);
}

TEST(HostLookup, AWorkerOutlivesItsLookupObject) {
    auto gate = std::make_shared<Gate>();
    {
        HostLookup lookup(heldBack(gate, 0x0A000003u));
        EXPECT_EQ(lookup.find("slow", in(20)), 0u);
    }  // gone while its worker still waits
    gate->release();
    // The worker ends on its own (the sanitizer build would report a use of
    // the freed lookup here).
    for (int i = 0; i < 3000 && gate->finished == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(gate->finished, 1);
}
