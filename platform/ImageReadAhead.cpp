#include "platform/ImageReadAhead.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/Backend.h"
#include "platform/ImageDecode.h"
#include "platform/OrderedWork.h"

namespace platform {

namespace {

// One listed file. Its state moves Queued -> Decoding -> Done on a worker, or
// straight to Gone when the loader takes or passes over it; a worker finishing
// a picture that went meanwhile drops what it made.
struct Entry {
    enum State { Queued, Decoding, Done, Gone };
    std::string path;
    State state = Queued;
    bool ok = false;
    bool hadAlpha = false;
    Pixmap pixels;
};

// Everything the workers and the loader share, under one lock. It is never
// destroyed: a program that ends in the middle of its loading (a fatal data
// error) leaves with the workers still running, which must not find it gone.
struct ReadAhead {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<Entry> entries;
    std::unordered_multimap<std::string, size_t> byPath;  // entries not yet taken or passed over
    size_t next = 0;         // the next entry a worker looks at
    size_t passed = 0;       // entries before this one are taken or passed over
    size_t heldBytes = 0;    // pixels of Done entries
    size_t aheadBytes = 0;
    bool keepPixels = true;  // false: the backend keeps none, so workers decode for the sizes only
    bool stopping = false;
    std::vector<std::thread> workers;
    ReadAheadReport report;
};

ReadAhead& state() {
    static auto* s = new ReadAhead;
    return *s;
}

std::atomic<bool> g_running{false};

size_t pixelBytes(const Pixmap& pm) { return pm.rgba.size(); }

// Lets an entry go; its pixels, if it had any, stop counting. Call under the lock.
void release(ReadAhead& s, size_t i) {
    Entry& e = s.entries[i];
    if (e.state == Entry::Done) s.heldBytes -= pixelBytes(e.pixels);
    e.state = Entry::Gone;
    e.pixels = Pixmap();
}

void work(ReadAhead& s) {
    std::unique_lock<std::mutex> hold(s.lock);
    for (;;) {
        s.changed.wait(hold, [&] { return s.stopping || s.next >= s.entries.size() || s.heldBytes < s.aheadBytes; });
        while (s.next < s.entries.size() && s.entries[s.next].state != Entry::Queued) ++s.next;
        if (s.stopping || s.next >= s.entries.size()) return;
        const size_t i = s.next++;
        s.entries[i].state = Entry::Decoding;
        const std::string path = s.entries[i].path;
        const bool keep = s.keepPixels;
        hold.unlock();
        Pixmap pm;
        bool alpha = false;
        const bool ok = decodeFile(path, pm, alpha, keep);
        hold.lock();
        Entry& e = s.entries[i];
        if (e.state == Entry::Decoding) {
            e.state = Entry::Done;
            e.ok = ok;
            e.hadAlpha = alpha;
            e.pixels = std::move(pm);
            s.heldBytes += pixelBytes(e.pixels);
        }
        s.changed.notify_all();
    }
}

// Joins the workers and clears the list; returns the report. The lock is not held.
ReadAheadReport stop(ReadAhead& s) {
    {
        std::lock_guard<std::mutex> hold(s.lock);
        s.stopping = true;
    }
    s.changed.notify_all();
    for (std::thread& t : s.workers) t.join();
    std::lock_guard<std::mutex> hold(s.lock);
    g_running = false;
    s.workers.clear();
    for (size_t i = s.passed; i < s.entries.size(); ++i)
        if (s.entries[i].state != Entry::Gone) s.report.unused.push_back(s.entries[i].path);
    s.entries.clear();
    s.byPath.clear();
    s.next = s.passed = s.heldBytes = 0;
    s.stopping = false;
    return std::exchange(s.report, ReadAheadReport());
}

// The loader's own decode. A backend that holds pictures on its own side
// gets them without pixels (ImageDecode.h), so only their sizes are kept.
bool decodeHere(const std::string& path, Pixmap& out, bool& hadAlpha) {
    return decodeFile(path, out, hadAlpha, !backend().holdsPixels());
}

void record(ReadAhead& s, const std::string& path, bool listed, bool ok, const Pixmap& pm) {
    s.report.loads.push_back(ReadAheadLoad{path, listed, ok, ok ? pm.w : 0, ok ? pm.h : 0});
}

}  // namespace

void startImageReadAhead(std::vector<std::string> paths, int workers, size_t aheadBytes) {
    ReadAhead& s = state();
    if (g_running) stop(s);
    std::lock_guard<std::mutex> hold(s.lock);
    s.entries.resize(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        s.byPath.emplace(paths[i], i);
        s.entries[i].path = std::move(paths[i]);
    }
    s.aheadBytes = std::max<size_t>(aheadBytes, 1);
    s.keepPixels = !backend().holdsPixels();
    g_running = true;
    const int n = s.entries.empty() ? 0 : (workers > 0 ? std::min(workers, 4) : defaultWorkers());
    for (int k = 0; k < n; ++k) s.workers.emplace_back(work, std::ref(s));
}

ReadAheadReport stopImageReadAhead() {
    if (!g_running) return ReadAheadReport();
    return stop(state());
}

bool readAheadDecode(const std::string& path, Pixmap& out, bool& hadAlpha) {
    if (!g_running) return decodeHere(path, out, hadAlpha);
    ReadAhead& s = state();
    std::unique_lock<std::mutex> hold(s.lock);
    // The first entry of the path still waiting: equal_range holds no order,
    // so the smallest index is looked for.
    auto [from, to] = s.byPath.equal_range(path);
    auto found = to;
    for (auto it = from; it != to; ++it)
        if (found == to || it->second < found->second) found = it;
    if (found == to) {
        hold.unlock();
        const bool ok = decodeHere(path, out, hadAlpha);
        hold.lock();
        record(s, path, false, ok, out);
        return ok;
    }
    const size_t i = found->second;
    s.byPath.erase(found);
    // The ones listed before it are passed over, as never to be taken.
    for (size_t k = s.passed; k < i; ++k) {
        if (s.entries[k].state == Entry::Gone) continue;
        auto [a, b] = s.byPath.equal_range(s.entries[k].path);
        for (auto it = a; it != b; ++it)
            if (it->second == k) {
                s.byPath.erase(it);
                break;
            }
        s.report.unused.push_back(s.entries[k].path);
        release(s, k);
    }
    s.passed = std::max(s.passed, i + 1);
    Entry& e = s.entries[i];
    bool ok;
    // No worker has come to it yet: decoding it here is quicker than waiting.
    // Nor is a picture decoded for its sizes any use to a backend that wants
    // the pixels after all (one put in place since the start).
    if (e.state == Entry::Queued || (!s.keepPixels && !backend().holdsPixels())) {
        release(s, i);
        hold.unlock();
        ok = decodeHere(path, out, hadAlpha);
        hold.lock();
    } else {
        s.changed.wait(hold, [&] { return e.state == Entry::Done; });
        ok = e.ok;
        hadAlpha = e.hadAlpha;
        s.heldBytes -= pixelBytes(e.pixels);
        out = std::move(e.pixels);
        e.state = Entry::Gone;
    }
    record(s, path, true, ok, out);
    s.changed.notify_all();
    return ok;
}

}  // namespace platform
