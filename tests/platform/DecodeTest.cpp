// Image decoding: PNG and JPEG (RGB and CMYK) written here and PNGs shipped by Debian
// packages, broken files, masking and animation strips.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/ImageDecode.h"
#include "support/TestPng.h"

#include "support/TempDir.h"

using namespace platform;

namespace {

// One scratch folder per test program, so runs side by side never share files.
std::string tempPath(const std::string& name) {
    static const testsupport::TempDir dir("emberwick-decode");
    return dir.file(name);
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Writes a PNG through libpng; `channels` 1 (grey), 3 (RGB) or 4 (RGBA).
void writePng(const std::string& path, int w, int h, int channels, const std::vector<uint8_t>& px, int depth = 8) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    const int type = channels == 1 ? PNG_COLOR_TYPE_GRAY : channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA;
    png_set_IHDR(png, info, w, h, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int bpp = channels * depth / 8;
    for (int y = 0; y < h; ++y) png_write_row(png, const_cast<uint8_t*>(&px[size_t(y) * w * bpp]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

// A JPEG in memory of RGB (3 components) or CMYK (4) pixels; `tune` adjusts
// the compressor after its defaults are set.
template <class Tune>
std::string compressJpeg(int w, int h, const std::vector<uint8_t>& px, bool cmyk, Tune&& tune) {
    const int components = cmyk ? 4 : 3;
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = components;
    c.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    tune(c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(&px[size_t(c.next_scanline) * w * components]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string bytes(reinterpret_cast<const char*>(mem), size);
    std::free(mem);
    return bytes;
}

// Progressive ones hold every coefficient until the last scan. `fullChroma`
// keeps colour at full resolution (the largest store).
std::string jpegBytes(int w, int h, const std::vector<uint8_t>& rgb, bool progressive, bool fullChroma,
                      int quality = 90) {
    return compressJpeg(w, h, rgb, false, [&](jpeg_compress_struct& c) {
        jpeg_set_quality(&c, quality, TRUE);
        if (fullChroma) c.comp_info[0].h_samp_factor = c.comp_info[0].v_samp_factor = 1;
        if (progressive) jpeg_simple_progression(&c);
    });
}

void writeJpeg(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb, int quality = 100) {
    const std::string bytes = jpegBytes(w, h, rgb, false, false, quality);
    writeBytes(path, bytes);
    ASSERT_TRUE(readBytes(path) == bytes) << "could not write " << path;
}

// A small JPEG whose frame header is rewritten to claim w x h: its few scans
// then stand for a picture of that size.
std::string forgedJpeg(uint32_t w, uint32_t h, bool progressive, bool fullChroma) {
    std::string bytes = jpegBytes(8, 8, std::vector<uint8_t>(8 * 8 * 3, 90), progressive, fullChroma);
    const size_t at = bytes.find(progressive ? "\xFF\xC2" : "\xFF\xC0");
    if (at == std::string::npos) return "";
    bytes[at + 5] = char(h >> 8);
    bytes[at + 6] = char(h & 0xFF);
    bytes[at + 7] = char(w >> 8);
    bytes[at + 8] = char(w & 0xFF);
    return bytes;
}

// A complete 1-bit grey PNG of w x h whose pixels all read 0: a few kilobytes
// that decode to a large picture.
std::string bigGreyPng(uint32_t w, uint32_t h, bool interlaced) {
    std::string ihdr;
    for (uint32_t v : {w, h})
        for (int i = 0; i < 4; ++i) ihdr += char((v >> (24 - 8 * i)) & 0xFF);
    ihdr += std::string{1, 0, 0, 0, char(interlaced ? 1 : 0)};
    // Enough filter bytes and zero samples for every pass of either layout.
    std::string raw(size_t(w / 8 + 1) * h * 2, '\0');
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    packed.resize(packedSize);
    return std::string("\x89PNG\r\n\x1a\n", 8) + testpng::chunk("IHDR", ihdr) + testpng::chunk("IDAT", packed) +
           testpng::chunk("IEND", "");
}

// A small picture with a text chunk after its header that claims `length`
// bytes while only a few follow.
std::string pngWithOverlongText(uint32_t length) {
    std::string png = bigGreyPng(8, 8, false);
    std::string chunk;
    for (int i = 0; i < 4; ++i) chunk += char((length >> (24 - 8 * i)) & 0xFF);
    chunk += std::string("tEXtdate:create\0") + "2026-12-14T17:27:44+00:00";
    return png.substr(0, 33) + chunk + png.substr(33);
}

// Decodes in a child process and reports its peak resident memory in MB, so a
// decoder that takes gigabytes shows as a number instead of ending the run.
struct ChildDecode {
    bool decoded = false;
    long peakMb = -1;
};

ChildDecode decodeInChild(const std::string& bytes) {
    ChildDecode result;
    const pid_t pid = fork();
    if (pid == 0) {
        Pixmap pm;
        bool alpha = false;
        const bool ok = decodeImage(bytes, pm, alpha) && pm.rgba.size() == size_t(pm.w) * pm.h * 4;
        _exit(ok ? 0 : 1);
    }
    if (pid < 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return result;
    result.decoded = WEXITSTATUS(status) == 0;
    result.peakMb = usage.ru_maxrss / 1024;
    return result;
}

uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return (uint32_t(r) << 24) | (g << 16) | (b << 8) | a; }

// A 4 x 2 RGB picture with a black pixel, for masking.
std::vector<uint8_t> samplePixels() {
    return {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0,  //
            1, 0, 0, 10, 20, 30, 255, 255, 255, 0, 0, 1};
}

}  // namespace

TEST(Decode, PngColourTypesGiveRgba) {
    const std::string rgbPath = tempPath("rgb.png"), rgbaPath = tempPath("rgba.png"), grayPath = tempPath("gray16.png");
    writePng(rgbPath, 4, 2, 3, samplePixels());
    std::vector<uint8_t> withAlpha = {10, 20, 30, 0, 40, 50, 60, 128, 0, 0, 0, 255, 0, 0, 0, 0};
    writePng(rgbaPath, 2, 2, 4, withAlpha);
    // 16-bit grey, big-endian samples: 0x0000, 0x8000, 0xFFFF
    writePng(grayPath, 3, 1, 1, {0x00, 0x00, 0x80, 0x00, 0xFF, 0xFF}, 16);

    ImagePtr rgb = loadImage(rgbPath, 0);
    ASSERT_TRUE(rgb);
    EXPECT_EQ(rgb->width(), 4);
    EXPECT_EQ(rgb->height(), 2);
    EXPECT_EQ(rgb->frames(), 1);
    EXPECT_FALSE(rgb->hadAlpha);
    EXPECT_EQ(rgb->cells[0].pixel(0, 0), rgba(255, 0, 0, 255));
    EXPECT_EQ(rgb->cells[0].pixel(1, 1), rgba(10, 20, 30, 255));
    EXPECT_EQ(rgb->cells[0].pixel(3, 0), rgba(0, 0, 0, 255));  // not masked without the flag
    EXPECT_EQ(rgb->cells[0].pixel(4, 0), 0u);                  // outside
    EXPECT_EQ(rgb->cells[0].pixel(-1, 0), 0u);

    ImagePtr a = loadImage(rgbaPath, 0);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->hadAlpha);
    EXPECT_EQ(a->cells[0].pixel(0, 0), rgba(10, 20, 30, 0));
    EXPECT_EQ(a->cells[0].pixel(1, 0), rgba(40, 50, 60, 128));

    ImagePtr g = loadImage(grayPath, 0);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->cells[0].pixel(0, 0), rgba(0, 0, 0, 255));
    EXPECT_EQ(g->cells[0].pixel(1, 0), rgba(128, 128, 128, 255));
    EXPECT_EQ(g->cells[0].pixel(2, 0), rgba(255, 255, 255, 255));

    // The handle starts at the top-left; the centre is half the size rounded down.
    EXPECT_EQ(rgb->handleX, 0);
    EXPECT_EQ(rgb->handleY, 0);
    ImagePtr odd = loadAnimImage(rgbPath, 3, 1, 0, 1, 0);
    ASSERT_TRUE(odd);
    midHandle(odd);
    EXPECT_EQ(odd->handleX, 1);
    EXPECT_EQ(odd->handleY, 0);
}

TEST(Decode, MaskingMakesExactBlackTransparentOnlyWithoutAlpha) {
    const std::string rgbPath = tempPath("mask_rgb.png"), rgbaPath = tempPath("mask_rgba.png");
    writePng(rgbPath, 4, 2, 3, samplePixels());
    writePng(rgbaPath, 2, 1, 4, {0, 0, 0, 255, 0, 0, 0, 77});

    ImagePtr masked = loadImage(rgbPath, IMG_MASKED | IMG_FILTERED);
    ASSERT_TRUE(masked);
    const Pixmap& p = masked->cells[0];
    EXPECT_EQ(p.pixel(3, 0), rgba(0, 0, 0, 0));        // exactly black
    EXPECT_EQ(p.pixel(0, 1), rgba(1, 0, 0, 255));      // nearly black stays
    EXPECT_EQ(p.pixel(3, 1), rgba(0, 0, 1, 255));
    EXPECT_EQ(p.pixel(2, 1), rgba(255, 255, 255, 255));

    ImagePtr alphaImg = loadImage(rgbaPath, IMG_MASKED);
    ASSERT_TRUE(alphaImg);
    EXPECT_EQ(alphaImg->cells[0].pixel(0, 0), rgba(0, 0, 0, 255));  // its own alpha rules
    EXPECT_EQ(alphaImg->cells[0].pixel(1, 0), rgba(0, 0, 0, 77));

    // Pixels made in memory carry alpha, so a snapshot keeps its black.
    Pixmap snap;
    snap.w = 1;
    snap.h = 1;
    snap.rgba = {0, 0, 0, 255};
    ImagePtr fromMemory = imageFromPixmap(snap);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->cells[0].pixel(0, 0), rgba(0, 0, 0, 255));
    EXPECT_FALSE(imageFromPixmap(Pixmap{}));
}

TEST(Decode, JpegIsRecognisedByContent) {
    // Four 8 x 8 blocks of flat colour survive quality 100 almost exactly.
    const int w = 16, h = 16;
    const uint8_t colours[4][3] = {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {200, 200, 60}};
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) rgb[(size_t(y) * w + x) * 3 + c] = colours[(y / 8) * 2 + x / 8][c];
    const std::string path = tempPath("photo.png");  // the name lies; the bytes decide
    writeJpeg(path, w, h, rgb);

    ImagePtr img = loadImage(path, IMG_DEFAULT);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width(), 16);
    EXPECT_EQ(img->height(), 16);
    EXPECT_FALSE(img->hadAlpha);
    for (int block = 0; block < 4; ++block) {
        const uint32_t px = img->cells[0].pixel((block % 2) * 8 + 4, (block / 2) * 8 + 4);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(int((px >> (24 - 8 * c)) & 0xFF), colours[block][c], 6) << block;
        EXPECT_EQ(px & 0xFF, 255u);
    }
}

TEST(Decode, CmykJpegTurnsIntoRgb) {
    // Four flat 8 x 8 blocks, the last one half black. Editors write the inks
    // inverted under Adobe's marker (as CMYK or YCCK); without the marker they
    // are plain.
    const int w = 16, h = 16;
    const int want[4][3] = {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {100, 100, 30}};
    const uint8_t inverted[4][4] = {{250, 10, 10, 255}, {10, 250, 10, 255}, {10, 10, 250, 255}, {200, 200, 60, 128}};
    struct Case {
        J_COLOR_SPACE stored;
        bool adobe;
    };
    for (const Case k : {Case{JCS_CMYK, true}, Case{JCS_YCCK, true}, Case{JCS_CMYK, false}}) {
        SCOPED_TRACE(std::string(k.stored == JCS_YCCK ? "YCCK" : "CMYK") + (k.adobe ? " with" : " without") + " marker");
        std::vector<uint8_t> inks(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    const uint8_t v = inverted[(y / 8) * 2 + x / 8][c];
                    inks[(size_t(y) * w + x) * 4 + c] = k.adobe ? v : static_cast<uint8_t>(255 - v);
                }
        const std::string bytes = compressJpeg(w, h, inks, true, [&](jpeg_compress_struct& c) {
            jpeg_set_colorspace(&c, k.stored);
            c.write_Adobe_marker = k.adobe ? TRUE : FALSE;
            jpeg_set_quality(&c, 100, TRUE);
        });

        Pixmap pm;
        bool hadAlpha = true;
        ASSERT_TRUE(decodeImage(bytes, pm, hadAlpha));
        EXPECT_FALSE(hadAlpha);
        ASSERT_EQ(pm.w, 16);
        ASSERT_EQ(pm.h, 16);
        for (int block = 0; block < 4; ++block) {
            const uint32_t px = pm.pixel((block % 2) * 8 + 4, (block / 2) * 8 + 4);
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(int((px >> (24 - 8 * ch)) & 0xFF), want[block][ch], 6) << block;
            EXPECT_EQ(px & 0xFF, 255u);
        }
    }
}

TEST(Decode, PngsShippedByDebianMatchAnIndependentDecoder) {
    // Palette pictures, one with transparency, from the Vorbis and Ogg
    // documentation packages the build already needs.
    const std::vector<std::string> candidates = {
        "/usr/share/doc/libvorbis-dev/html/stream.png",
        "/usr/share/doc/libvorbis-dev/html/fish_xiph_org.png",
        "/usr/share/doc/libogg-dev/html/white-ogg.png",
    };
    int checked = 0;
    for (const std::string& path : candidates) {
        if (!std::ifstream(path)) continue;
        ImagePtr img = loadImage(path, 0);
        ASSERT_TRUE(img) << path;
        const std::string out = tempPath("reference.rgba");
        const std::string cmd = "convert '" + path + "' -depth 8 rgba:'" + out + "' 2>/dev/null";
        if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "ImageMagick's convert is not available";
        const std::string ref = readBytes(out);
        ASSERT_EQ(ref.size(), size_t(img->width()) * img->height() * 4) << path;
        const Pixmap& p = img->cells[0];
        int wrong = 0;
        for (size_t i = 0; i < ref.size(); i += 4) {
            const uint8_t a = uint8_t(ref[i + 3]);
            // Colour under a fully transparent pixel carries no meaning.
            const size_t n = a == 0 ? 1 : 4;
            for (size_t k = 4 - n; k < 4; ++k)
                if (p.rgba[i + k] != uint8_t(ref[i + k])) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << path;
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no documentation PNG of libvorbis-dev or libogg-dev is installed";
}

TEST(Decode, BrokenFilesGiveNull) {
    std::vector<uint8_t> px(16 * 16 * 3, 77);
    const std::string png = tempPath("good.png"), jpg = tempPath("good.jpg");
    writePng(png, 16, 16, 3, px);
    writeJpeg(jpg, 16, 16, px, 90);
    const std::string pngBytes = readBytes(png), jpgBytes = readBytes(jpg);
    ASSERT_GT(pngBytes.size(), 40u);
    ASSERT_GT(jpgBytes.size(), 200u);

    std::string flippedPng = pngBytes;
    flippedPng[pngBytes.size() / 2] = char(flippedPng[pngBytes.size() / 2] ^ 0x5A);  // fails its CRC
    std::string badJpegHeader = jpgBytes.substr(0, 4) + std::string(200, '\x13');

    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"png signature only", pngBytes.substr(0, 8)},
        {"png cut in the header", pngBytes.substr(0, 20)},
        {"png cut in the data", pngBytes.substr(0, pngBytes.size() - 20)},
        {"png with a damaged byte", flippedPng},
        {"jpeg cut in the header", jpgBytes.substr(0, 30)},
        {"jpeg cut in the data", jpgBytes.substr(0, jpgBytes.size() / 2)},
        {"jpeg with garbage after its marker", badJpegHeader},
        {"text", "this is not a picture at all"},
    };
    for (const Case& c : cases) {
        const std::string path = tempPath("broken.img");
        writeBytes(path, c.bytes);
        EXPECT_FALSE(loadImage(path)) << c.name;
        EXPECT_FALSE(loadAnimImage(path, 4, 4, 0, 4)) << c.name;
        Pixmap sizes;
        bool alpha = false;
        EXPECT_FALSE(decodeImage(c.bytes, sizes, alpha, false)) << c.name << ", sizes only";
    }
    EXPECT_FALSE(loadImage(tempPath("does-not-exist.png")));
    EXPECT_FALSE(loadImage(""));
    EXPECT_TRUE(loadImage(png));  // the untouched files do load
    EXPECT_TRUE(loadImage(jpg));
}

// Decoded for its sizes only, a picture is read through to its end all the
// same, interlaced passes included: it fails where the whole decode fails.
TEST(Decode, SizesOnlyDecodeReadsThePictureThrough) {
    std::vector<uint8_t> px(23 * 9 * 3, 77);
    const std::string jpg = tempPath("sizes.jpg");
    writeJpeg(jpg, 23, 9, px, 90);
    const std::string jpgBytes = readBytes(jpg), interlaced = bigGreyPng(61, 37, true);
    const std::string alphaPng = testpng::rgbaPng(5, 7, [](int x, int y) { return uint32_t(x * 40 + y) << 8 | 99u; });
    for (const std::string& bytes : {jpgBytes, interlaced, alphaPng}) {
        Pixmap whole, sizes;
        bool wholeAlpha = false, sizesAlpha = true;
        ASSERT_TRUE(decodeImage(bytes, whole, wholeAlpha));
        ASSERT_TRUE(decodeImage(bytes, sizes, sizesAlpha, false));
        EXPECT_EQ(sizes.w, whole.w);
        EXPECT_EQ(sizes.h, whole.h);
        EXPECT_EQ(sizesAlpha, wholeAlpha);
        EXPECT_TRUE(sizes.rgba.empty());
        // Cut before its last rows: only reading them all tells.
        const std::string cut = bytes.substr(0, bytes.size() * 3 / 4);
        EXPECT_FALSE(decodeImage(cut, whole, wholeAlpha));
        EXPECT_FALSE(decodeImage(cut, sizes, sizesAlpha, false));
    }
}

TEST(Decode, ImpossibleSizeInAHeaderIsRefused) {
    // A valid PNG header that claims 100000 x 100000 pixels.
    std::vector<uint8_t> px(3, 0);
    const std::string path = tempPath("tiny.png");
    writePng(path, 1, 1, 3, px);
    std::string bytes = readBytes(path);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char((v >> (24 - 8 * i)) & 0xFF);
    };
    put32(16, 100000);
    put32(20, 100000);
    put32(29, uint32_t(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(&bytes[12]), 17)));
    writeBytes(path, bytes);
    EXPECT_FALSE(loadImage(path));
}

TEST(Decode, ForgedHeadersStayWellUnderAGigabyte) {
    // A few hundred bytes claiming a huge picture: the scans of a progressive
    // JPEG cost a few bytes each however large the picture they cover, and
    // every coefficient is kept until the last one, so the claimed size alone
    // once decided what was taken (gigabytes for 65000 x 65000).
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"progressive jpeg of 65000 x 65000", forgedJpeg(65000, 65000, true, false), false},
        {"progressive jpeg of 16384 x 16384", forgedJpeg(16384, 16384, true, true), false},
        {"progressive jpeg of 16384 x 4096 at full colour", forgedJpeg(16384, 4096, true, true), false},
        {"progressive jpeg of 8000 x 8000", forgedJpeg(8000, 8000, true, false), true},
        {"baseline jpeg of 8000 x 8000", forgedJpeg(8000, 8000, false, true), true},
        {"1-bit png of 16384 x 4096", bigGreyPng(16384, 4096, false), true},
        {"interlaced 1-bit png of 16384 x 4096", bigGreyPng(16384, 4096, true), true},
        {"png with a text chunk claiming 2 GB", pngWithOverlongText(0x7F007F3F), false},
        {"png with a text chunk claiming 1 MB", pngWithOverlongText(1u << 20), false},
        {"png with a sound text chunk",
         bigGreyPng(8, 8, false).insert(33, testpng::chunk("tEXt", std::string("Comment\0hi", 10))), true},
    };
    for (const Case& c : cases) {
        ASSERT_GT(c.bytes.size(), 60u) << c.name;
        const ChildDecode r = decodeInChild(c.bytes);
        ASSERT_GE(r.peakMb, 0) << c.name << ": the child did not finish";
        EXPECT_EQ(r.decoded, c.decodes) << c.name;
        EXPECT_LT(r.peakMb, 800) << c.name;
    }
}

TEST(Decode, LargeRealPicturesStillLoad) {
    // 4096 x 4096 in every layout that needs the most room: a progressive JPEG
    // at full colour resolution and an interlaced PNG with alpha.
    const int w = 4096, h = 4096;
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t((i / 3) % 251 + i % 3);
    Pixmap pm;
    bool alpha = false;
    ASSERT_TRUE(decodeImage(jpegBytes(w, h, rgb, true, true), pm, alpha));
    EXPECT_EQ(pm.w, w);
    EXPECT_EQ(pm.h, h);
    EXPECT_EQ(pm.rgba.size(), size_t(w) * h * 4);
    EXPECT_EQ(pm.pixel(w - 1, h - 1) & 0xFF, 255u);

    const std::string path = tempPath("big_interlaced.png");
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, f);
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<uint8_t> rgbaPx(size_t(w) * h * 4);
        for (size_t i = 0; i < rgbaPx.size(); ++i) rgbaPx[i] = uint8_t(i % 4 == 3 ? 200 : (i / 4) % 256);
        std::vector<png_bytep> rows(h);
        for (int y = 0; y < h; ++y) rows[size_t(y)] = &rgbaPx[size_t(y) * w * 4];
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
    }
    ASSERT_TRUE(decodeImage(readBytes(path), pm, alpha));
    EXPECT_TRUE(alpha);
    EXPECT_EQ(pm.w, w);
    EXPECT_EQ(pm.h, h);
    EXPECT_EQ(pm.pixel(5, 3), rgba(uint8_t((3 * w + 5) % 256), uint8_t((3 * w + 5) % 256),
                                   uint8_t((3 * w + 5) % 256), 200));
}

TEST(Decode, StripsAreCutRowByRow) {
    // 3 x 2 cells of 4 x 3 pixels; cell k is filled with red = 10 * k + 10.
    const int cw = 4, ch = 3, w = cw * 3 + 2, h = ch * 2 + 1;  // ragged edges hold no cell
    std::vector<uint8_t> px(size_t(w) * h * 3, 255);
    for (int y = 0; y < ch * 2; ++y)
        for (int x = 0; x < cw * 3; ++x) {
            const int k = (y / ch) * 3 + x / cw;
            uint8_t* p = &px[(size_t(y) * w + x) * 3];
            p[0] = uint8_t(10 * k + 10);
            p[1] = uint8_t(x % cw);
            p[2] = uint8_t(y % ch);
        }
    const std::string path = tempPath("strip.png");
    writePng(path, w, h, 3, px);

    struct Case {
        int first, count;
        std::vector<int> cells;  // expected source cell of each frame, empty = null
    } cases[] = {
        {0, 6, {0, 1, 2, 3, 4, 5}},
        {1, 3, {1, 2, 3}},
        {4, 5, {4, 5}},  // asks for more than the picture holds
        {5, 1, {5}},
        {6, 1, {}},
        {0, 0, {}},
        {-1, 3, {}},
    };
    for (const Case& c : cases) {
        ImagePtr img = loadAnimImage(path, cw, ch, c.first, c.count, 0);
        if (c.cells.empty()) {
            EXPECT_FALSE(img) << c.first << "," << c.count;
            continue;
        }
        ASSERT_TRUE(img) << c.first << "," << c.count;
        EXPECT_EQ(img->width(), cw);
        EXPECT_EQ(img->height(), ch);
        ASSERT_EQ(img->frames(), int(c.cells.size()));
        // Frames that gave up their pixels get the same ones back from the file.
        ASSERT_TRUE(pixelsRestorable(*img));
        for (size_t f = 0; f < c.cells.size(); f += 2) img->cells[f].rgba.clear();
        ASSERT_TRUE(restorePixels(*img));
        for (size_t f = 0; f < c.cells.size(); ++f) {
            const Pixmap& p = img->cells[f];
            EXPECT_EQ(p.pixel(0, 0), rgba(uint8_t(10 * c.cells[f] + 10), 0, 0, 255)) << "frame " << f;
            EXPECT_EQ(p.pixel(3, 2), rgba(uint8_t(10 * c.cells[f] + 10), 3, 2, 255)) << "frame " << f;
        }
    }
    // Pixels made in memory have nothing to come back from.
    Pixmap made;
    made.w = made.h = 1;
    made.rgba = {1, 2, 3, 4};
    ImagePtr mine = imageFromPixmap(made);
    EXPECT_FALSE(pixelsRestorable(*mine));
    mine->cells[0].rgba.clear();
    EXPECT_FALSE(restorePixels(*mine));
    EXPECT_FALSE(loadAnimImage(path, 0, 3, 0, 1));
    EXPECT_FALSE(loadAnimImage(path, w + 1, 3, 0, 1));  // no whole cell fits
}

TEST(Decode, StripsKeepAtMost65536Cells) {
    // Cell sizes and counts come from data files; a cell of one pixel has its
    // own block, so an ordinary picture cut that way is capped in cells.
    const std::string path = tempPath("many_cells.png");
    writePng(path, 300, 300, 1, std::vector<uint8_t>(300 * 300, 40));
    struct Case {
        int cellW, cellH, first, count, frames;
    } cases[] = {
        {1, 1, 0, 1 << 30, 65536},
        {1, 1, 30000, 90000, 60000},  // what is left after the first cell
        {2, 1, 0, 1 << 30, 45000},    // all of them, under the cap
        {1, 1, 89999, 5, 1},
    };
    for (const Case& c : cases) {
        ImagePtr img = loadAnimImage(path, c.cellW, c.cellH, c.first, c.count, 0);
        ASSERT_TRUE(img) << c.cellW << "x" << c.cellH << " from " << c.first;
        EXPECT_EQ(img->frames(), c.frames) << c.cellW << "x" << c.cellH << " from " << c.first;
        EXPECT_EQ(img->cells.back().pixel(0, 0), rgba(40, 40, 40, 255));
    }
}

TEST(Decode, CaseOfThePathDoesNotMatter) {
    std::vector<uint8_t> px(3, 9);
    const std::string dir = testing::TempDir() + "emberwick_Decode_Case";
    std::filesystem::create_directories(dir);
    writePng(dir + "/Zavur.png", 1, 1, 3, px);
    EXPECT_TRUE(loadImage(testing::TempDir() + "emberwick_decode_case/zAVUR.PNG"));
}
