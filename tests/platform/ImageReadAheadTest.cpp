// Pictures decoded ahead on worker threads: every load gives what it gives
// without the read-ahead (pixels, sizes, alpha, masking, strips, failures),
// whatever the number of workers and however little they may hold, with a
// backend that keeps pixels or one that holds them itself, and the list is
// only a hint: loads out of its order or off it still load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/ImageDecode.h"
#include "platform/ImageReadAhead.h"
#include "support/TempDir.h"
#include "support/TestPng.h"

using namespace platform;

namespace {

// An RGB PNG (no alpha channel, so loads with the mask flag make black clear).
std::string rgbPng(int w, int h) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';
        for (int x = 0; x < w; ++x) {
            const bool black = (x + y) % 3 == 0;
            raw += static_cast<char>(black ? 0 : 40 + x);
            raw += static_cast<char>(black ? 0 : 90 + y);
            raw += static_cast<char>(black ? 0 : 7);
        }
    }
    std::string ihdr;
    testpng::put32(ihdr, static_cast<uint32_t>(w));
    testpng::put32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + testpng::chunk("IHDR", ihdr) + testpng::chunk("IDAT", testpng::storedZlib(raw)) +
           testpng::chunk("IEND", "");
}

// A picture folder: good pictures with and without alpha, a strip, a file cut
// short, a file that is no picture, and a name with no file.
struct Pictures {
    testsupport::TempDir dir{"emberwick-readahead"};
    std::string alpha, rgb, strip, cut, text, missing;
    Pictures() {
        alpha = dir.write("a.png", testpng::rgbaPng(37, 21, [](int x, int y) {
            return uint32_t(x * 5) << 24 | uint32_t(y * 9) << 16 | 0x3300u | uint32_t((x * y) & 0xFF);
        }));
        rgb = dir.write("sub/rgb.png", rgbPng(19, 23));
        testpng::writePatternPng(dir.file("strip.png"), 64, 32);
        strip = dir.file("strip.png");
        const std::string whole = testpng::rgbaPng(40, 40, [](int x, int y) { return uint32_t(x ^ y) << 8 | 255u; });
        cut = dir.write("cut.png", whole.substr(0, whole.size() / 2));
        text = dir.write("text.png", "not a picture");
        missing = dir.file("missing.png");
    }
};

// One load of the sequence: a whole picture, or cells of a strip.
struct Load {
    std::string path;
    int flags = IMG_DEFAULT;
    int cellW = 0;  // 0: loadImage
};

ImagePtr load(const Load& l) {
    return l.cellW ? loadAnimImage(l.path, l.cellW, 16, 1, 5, l.flags) : loadImage(l.path, l.flags);
}

// Both null, or the same sizes, alpha, flags and pixels in every cell.
void expectSame(const ImagePtr& got, const ImagePtr& want, const std::string& what) {
    ASSERT_EQ(got == nullptr, want == nullptr) << what;
    if (!want) return;
    EXPECT_EQ(got->cellW, want->cellW) << what;
    EXPECT_EQ(got->cellH, want->cellH) << what;
    EXPECT_EQ(got->hadAlpha, want->hadAlpha) << what;
    EXPECT_EQ(got->flags, want->flags) << what;
    ASSERT_EQ(got->frames(), want->frames()) << what;
    for (int k = 0; k < want->frames(); ++k) {
        EXPECT_EQ(got->cells[size_t(k)].w, want->cells[size_t(k)].w) << what;
        EXPECT_TRUE(got->cells[size_t(k)].rgba == want->cells[size_t(k)].rgba) << what << " cell " << k;
    }
}

std::vector<std::string> pathsOf(const std::vector<Load>& loads) {
    std::vector<std::string> paths;
    for (const Load& l : loads) paths.push_back(l.path);
    return paths;
}

// A backend that keeps pictures on its own side: loads give no pixels.
struct HoldingBackend : HeadlessBackend {
    bool holdsPixels() const override { return true; }
};

struct Backends {
    ~Backends() { useHeadlessBackend(); }
};

TEST(ImageReadAhead, LoadsGiveWhatTheyGiveWithoutItFailuresIncluded) {
    Backends restore;
    for (const bool holding : {false, true}) {
    SCOPED_TRACE(holding ? "backend holding the pixels" : "headless backend");
    if (holding) setBackend(std::make_unique<HoldingBackend>());
    else useHeadlessBackend();
    Pictures p;
    const std::vector<Load> loads = {
        {p.alpha},        {p.missing}, {p.cut},          {p.rgb, IMG_MASKED | IMG_FILTERED},
        {p.alpha},        {p.text},    {p.strip, IMG_DEFAULT, 16}, {p.rgb, IMG_FILTERED},
        {p.strip, IMG_MASKED, 32},
    };
    std::vector<ImagePtr> plain;
    for (const Load& l : loads) plain.push_back(load(l));
    ASSERT_TRUE(plain[0] && plain[3] && plain[6] && plain[8]);
    ASSERT_TRUE(!plain[1] && !plain[2] && !plain[5]);
    EXPECT_EQ(plain[6]->frames(), 5);
    EXPECT_EQ(plain[8]->frames(), 3);
    // The pixels, masked and cut (cell 5 of the strip starts at 16, 16); a
    // backend holding them gets them when it asks.
    const ImagePtr rgb = load(loads[3]), strip = load(loads[6]);
    EXPECT_EQ(rgb->cells[0].rgba.empty(), holding);
    EXPECT_EQ(strip->cells[4].rgba.empty(), holding);
    ASSERT_TRUE(restorePixels(*rgb) && restorePixels(*strip));
    EXPECT_EQ(rgb->cells[0].pixel(0, 0) & 0xFF, 0u);  // masked black
    EXPECT_EQ(strip->cells[4].pixel(0, 0), 0x10100000u | 200u << 8 | 255u);

    struct Case {
        int workers;
        size_t aheadBytes;  // 1: workers hold one picture at a time
    };
    for (const Case c : {Case{1, 1}, Case{2, 32u << 20}, Case{4, 1}, Case{4, 32u << 20}}) {
        const std::string what = std::to_string(c.workers) + " workers, " + std::to_string(c.aheadBytes) + " bytes";
        startImageReadAhead(pathsOf(loads), c.workers, c.aheadBytes);
        for (size_t i = 0; i < loads.size(); ++i) expectSame(load(loads[i]), plain[i], what + ", load " + std::to_string(i));
        const ReadAheadReport report = stopImageReadAhead();
        ASSERT_EQ(report.loads.size(), loads.size()) << what;
        for (size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(report.loads[i].path, loads[i].path) << what;
            EXPECT_TRUE(report.loads[i].listed) << what << ", load " << i;
            EXPECT_EQ(report.loads[i].ok, plain[i] != nullptr) << what << ", load " << i;
        }
        EXPECT_EQ(report.loads[0].w, 37);
        EXPECT_EQ(report.loads[6].h, 32);  // the whole strip
        EXPECT_TRUE(report.unused.empty()) << what;
    }
    }
}

TEST(ImageReadAhead, TheListIsOnlyAHint) {
    Pictures p;
    const ImagePtr alpha = loadImage(p.alpha), rgb = loadImage(p.rgb), strip = loadImage(p.strip);
    startImageReadAhead({p.alpha, p.cut, p.rgb, p.missing, p.strip}, 2);
    // Out of turn: the two listed before it are passed over...
    expectSame(loadImage(p.rgb), rgb, "rgb out of turn");
    // ...so loading one of them decodes it here, as does a file off the list.
    expectSame(loadImage(p.alpha), alpha, "alpha passed over");
    EXPECT_EQ(loadImage(p.cut), nullptr);
    EXPECT_EQ(loadImage(p.text), nullptr);
    expectSame(loadImage(p.strip), strip, "strip in turn");
    ReadAheadReport report = stopImageReadAhead();
    ASSERT_EQ(report.loads.size(), 5u);
    const bool listed[] = {true, false, false, false, true};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(report.loads[i].listed, listed[i]) << report.loads[i].path;
    EXPECT_FALSE(report.loads[2].ok);
    EXPECT_TRUE(report.loads[4].ok);
    EXPECT_EQ(report.unused, (std::vector<std::string>{p.alpha, p.cut, p.missing}));

    // Stopped with nothing taken: everything was unused, and later loads are
    // neither served nor recorded.
    startImageReadAhead({p.strip, p.alpha, p.rgb, p.strip}, 4, 1);
    report = stopImageReadAhead();
    EXPECT_TRUE(report.loads.empty());
    EXPECT_EQ(report.unused.size(), 4u);
    expectSame(loadImage(p.strip), strip, "after the stop");
    EXPECT_TRUE(stopImageReadAhead().loads.empty());
}

}  // namespace
