// PNG through libpng and JPEG through libjpeg, both over bytes already read
// into memory. Both libraries report errors by longjmp; everything that must
// survive the jump lives in a heap block reached through an unchanging pointer,
// so a corrupt file fails the load instead of ending the process.
#include "platform/ImageDecode.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/ImageReadAhead.h"

namespace platform {

namespace {

// Pictures beyond this are refused rather than allocated: no art of the game
// comes near it, and a forged header must not take the memory.
constexpr uint32_t kMaxSide = 16384;
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;

// What the decoders may hold besides the pixels. A progressive or multi-scan
// JPEG keeps every coefficient of the picture until its last scan (2 bytes a
// sample, and a forged header makes the scans cost a few bytes each), so that
// store is capped: 256 MB still takes a progressive 8192 x 4096 colour picture.
// PNG text and profile chunks are capped one by one and in number.
constexpr long kMaxJpegStore = 256l * 1024 * 1024;
constexpr png_alloc_size_t kMaxPngChunk = 8u * 1024 * 1024;
constexpr png_uint_32 kMaxPngChunks = 256;

// An animation strip becomes one picture per cell; each cell has its own
// block, so cells of a pixel or two would cost far more than the strip.
constexpr long long kMaxCells = 65536;

bool sizeAcceptable(uint32_t w, uint32_t h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && uint64_t(w) * h <= kMaxPixels;
}

// ---------------------------------------------------------------- PNG

struct PngJob {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    PixelBytes pixels;
    std::vector<png_bytep> rows;
};

void pngRead(png_structp png, png_bytep out, png_size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    if (n > job->size - job->pos) png_error(png, "truncated");
    std::memcpy(out, job->data + job->pos, n);
    job->pos += n;
}

// libpng takes a buffer for an ancillary chunk as long as its header says,
// before reading it, and lets an overlong one through with only a warning. The
// whole file is at hand, so a chunk that claims more bytes than the file has
// left is refused here instead; what libpng allocates then stays within the
// file's own size.
bool chunkLengthsFit(const std::string& bytes) {
    const auto* d = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t pos = 8;
    while (bytes.size() - pos >= 8) {
        const uint32_t length = (uint32_t(d[pos]) << 24) | (uint32_t(d[pos + 1]) << 16) |
                                (uint32_t(d[pos + 2]) << 8) | uint32_t(d[pos + 3]);
        if (length > bytes.size() - pos - 8) return false;
        if (std::memcmp(d + pos + 4, "IEND", 4) == 0) break;
        pos += 8 + size_t(length);
        if (bytes.size() - pos < 4) break;  // cut before the check value: libpng reports it
        pos += 4;
    }
    return true;
}

void pngWarning(png_structp, png_const_charp) {}
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool decodePng(const std::string& bytes, Pixmap& out, bool& hadAlpha, bool keep) {
    if (!chunkLengthsFit(bytes)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    PngJob* const job = new PngJob;
    job->data = reinterpret_cast<const uint8_t*>(bytes.data());
    job->size = bytes.size();
    bool ok = false;
    uint32_t w = 0, h = 0;
    bool alpha = false;

    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, job, pngRead);
        png_set_user_limits(png, kMaxSide, kMaxSide);
        png_set_chunk_malloc_max(png, kMaxPngChunk);
        png_set_chunk_cache_max(png, kMaxPngChunks);
        png_read_info(png, info);
        w = png_get_image_width(png, info);
        h = png_get_image_height(png, info);
        int colorType = png_get_color_type(png, info);
        int depth = png_get_bit_depth(png, info);
        alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
        if (!sizeAcceptable(w, h)) png_error(png, "size");

        if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
        if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
        if (depth == 16) png_set_strip_16(png);
        if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "layout");

        if (keep) {
            job->pixels.resize(size_t(w) * h * 4);
            job->rows.resize(h);
            for (uint32_t y = 0; y < h; ++y) job->rows[y] = job->pixels.data() + size_t(y) * w * 4;
            png_read_image(png, job->rows.data());
        } else {
            // Every row of every pass, through one row of scratch.
            job->pixels.resize(size_t(w) * 4);
            for (int pass = 0; pass < passes; ++pass)
                for (uint32_t y = 0; y < h; ++y) png_read_row(png, job->pixels.data(), nullptr);
            job->pixels = PixelBytes();
        }
        png_read_end(png, nullptr);
        ok = true;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (ok) {
        out.w = static_cast<int>(w);
        out.h = static_cast<int>(h);
        out.rgba.swap(job->pixels);
        hadAlpha = alpha;
    }
    delete job;
    return ok;
}

// ---------------------------------------------------------------- JPEG

struct JpegJob {
    jpeg_error_mgr err{};
    std::jmp_buf jump{};
    bool truncated = false;
    PixelBytes pixels;
};

void jpegErrorExit(j_common_ptr cinfo) {
    auto* job = reinterpret_cast<JpegJob*>(cinfo->err);
    std::longjmp(job->jump, 1);
}

void jpegMessage(j_common_ptr cinfo, int level) {
    auto* job = reinterpret_cast<JpegJob*>(cinfo->err);
    // A file cut short would decode "successfully" into grey; it is the failure
    // it is, and the rest of the picture is not worth decoding.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) {
        job->truncated = true;
        std::longjmp(job->jump, 1);
    }
}

// Four inks per pixel to opaque RGBA, in place. Files carrying Adobe's marker
// (what image editors write) store every ink inverted, 255 meaning none.
void inksToRgba(PixelBytes& px, bool inverted) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        int c = px[i], m = px[i + 1], y = px[i + 2], k = px[i + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        px[i] = static_cast<uint8_t>((c * k + 127) / 255);
        px[i + 1] = static_cast<uint8_t>((m * k + 127) / 255);
        px[i + 2] = static_cast<uint8_t>((y * k + 127) / 255);
        px[i + 3] = 255;
    }
}

bool decodeJpeg(const std::string& bytes, Pixmap& out, bool keep) {
    jpeg_decompress_struct cinfo{};
    JpegJob* const job = new JpegJob;
    cinfo.err = jpeg_std_error(&job->err);
    job->err.error_exit = jpegErrorExit;
    job->err.emit_message = jpegMessage;
    bool ok = false;
    uint32_t w = 0, h = 0;

    if (setjmp(job->jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) jpegErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
        // Refused before decoding starts: a multi-scan picture is read whole,
        // into its coefficient store, by jpeg_start_decompress itself.
        if (!sizeAcceptable(cinfo.image_width, cinfo.image_height))
            jpegErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
        cinfo.mem->max_memory_to_use = kMaxJpegStore;
        // libjpeg converts no ink to light: CMYK (and YCCK, its YCbCr-coded
        // form) comes out as the four inks and is turned into RGB below.
        const bool inks = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
        cinfo.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&cinfo);
        w = cinfo.output_width;
        h = cinfo.output_height;
        if (!sizeAcceptable(w, h) || cinfo.output_components != 4) jpegErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
        job->pixels.resize(size_t(w) * (keep ? h : 1) * 4);  // without keeping: one row of scratch
        while (cinfo.output_scanline < h) {
            JSAMPROW row = job->pixels.data() + (keep ? size_t(cinfo.output_scanline) * w * 4 : 0);
            if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) jpegErrorExit(reinterpret_cast<j_common_ptr>(&cinfo));
        }
        jpeg_finish_decompress(&cinfo);
        if (!keep) job->pixels = PixelBytes();
        else if (inks) inksToRgba(job->pixels, cinfo.saw_Adobe_marker != 0);
        ok = !job->truncated;
    }
    jpeg_destroy_decompress(&cinfo);
    if (ok) {
        out.w = static_cast<int>(w);
        out.h = static_cast<int>(h);
        out.rgba.swap(job->pixels);
    }
    delete job;
    return ok;
}

// What each image loaded from a file was made from, for restorePixels. An entry
// lives as long as its image: the image's deleter takes it out. The table is
// never destroyed, as images held by globals go after it at exit.
struct Source {
    std::shared_ptr<const std::string> bytes;  // the file as it was read
    int cellW = 0, cellH = 0, first = 0;       // cell width 0: the whole picture
};
std::mutex& sourcesLock() {
    static auto* lock = new std::mutex;
    return *lock;
}
std::unordered_map<const Image*, Source>& sources() {
    static auto* table = new std::unordered_map<const Image*, Source>;
    return *table;
}

// A new image, whose source is recorded until it is gone when it has one.
ImagePtr newImage(Source* source) {
    if (!source) return std::make_shared<Image>();
    Image* raw = new Image;
    {
        std::lock_guard<std::mutex> lock(sourcesLock());
        sources()[raw] = std::move(*source);
    }
    return ImagePtr(raw, [](Image* img) {
        {
            std::lock_guard<std::mutex> lock(sourcesLock());
            sources().erase(img);
        }
        delete img;
    });
}

ImagePtr makeImage(std::vector<Pixmap> cells, int flags, bool hadAlpha, Source* source = nullptr) {
    ImagePtr img = newImage(source);
    img->cellW = cells.front().w;
    img->cellH = cells.front().h;
    img->flags = flags;
    img->hadAlpha = hadAlpha;
    img->cells = std::move(cells);
    return img;
}

// A decoded picture, masked as the flags say, as its cells: the whole
// picture, or up to count cells of the strip from the source's first.
bool cutCells(Pixmap pm, bool hadAlpha, int flags, const Source& src, int count, std::vector<Pixmap>& cells) {
    if ((flags & IMG_MASKED) && !hadAlpha) applyMask(pm);
    if (src.cellW <= 0) {
        cells.push_back(std::move(pm));
        return true;
    }
    const int cellW = src.cellW, cellH = src.cellH;
    const int cols = pm.w / cellW, rows = pm.h / cellH;
    const long long total = static_cast<long long>(cols) * rows;
    const long long end = std::min({total, static_cast<long long>(src.first) + count, src.first + kMaxCells});
    if (end <= src.first) return false;
    cells.reserve(static_cast<size_t>(end - src.first));
    for (long long k = src.first; k < end; ++k) {
        const int cx = static_cast<int>(k % cols) * cellW, cy = static_cast<int>(k / cols) * cellH;
        Pixmap cell;
        cell.w = cellW;
        cell.h = cellH;
        if (!pm.rgba.empty()) {  // else decoded for its sizes only
            cell.rgba.resize(size_t(cellW) * cellH * 4);
            for (int y = 0; y < cellH; ++y)
                std::memcpy(&cell.rgba[size_t(y) * cellW * 4], &pm.rgba[(size_t(cy + y) * pm.w + cx) * 4],
                            size_t(cellW) * 4);
        }
        cells.push_back(std::move(cell));
    }
    return true;
}

bool decodeCells(const Source& src, int flags, int count, std::vector<Pixmap>& cells) {
    Pixmap pm;
    bool hadAlpha = false;
    return src.bytes && decodeImage(*src.bytes, pm, hadAlpha) && cutCells(std::move(pm), hadAlpha, flags, src, count, cells);
}

// A backend that holds pictures on its own side gets them without their
// decoded pixels: it decodes them again from the kept bytes when it first
// needs them, so a picture loaded for a screen not yet shown costs only its
// file's bytes. The picture may come decoded ahead by a worker, which read the
// file itself (and, for such a backend, kept only the sizes); the bytes kept
// are read here again (a small file, just read).
ImagePtr loadFromFile(const std::string& path, int flags, Source src, int count) {
    Pixmap pm;
    bool hadAlpha = false;
    if (path.empty() || !readAheadDecode(path, pm, hadAlpha) || !(src.bytes = readFileShared(path))) return nullptr;
    std::vector<Pixmap> cells;
    if (!cutCells(std::move(pm), hadAlpha, flags, src, count, cells)) return nullptr;
    ImagePtr img = makeImage(std::move(cells), flags, hadAlpha, &src);
    if (backend().holdsPixels())
        for (Pixmap& cell : img->cells) PixelBytes().swap(cell.rgba);
    return img;
}

}  // namespace

uint32_t Pixmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return 0;
    size_t i = (size_t(y) * size_t(w) + size_t(x)) * 4;
    if (i + 3 >= rgba.size()) return 0;
    return (uint32_t(rgba[i]) << 24) | (uint32_t(rgba[i + 1]) << 16) | (uint32_t(rgba[i + 2]) << 8) | rgba[i + 3];
}

bool decodeImage(const std::string& bytes, Pixmap& out, bool& hadAlpha, bool keepPixels) {
    static const uint8_t pngSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    hadAlpha = false;
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), pngSig, 8) == 0)
        return decodePng(bytes, out, hadAlpha, keepPixels);
    if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF)
        return decodeJpeg(bytes, out, keepPixels);
    return false;
}

bool decodeFile(const std::string& path, Pixmap& out, bool& hadAlpha, bool keepPixels) {
    std::string bytes;
    hadAlpha = false;
    return readFile(path, bytes) && decodeImage(bytes, out, hadAlpha, keepPixels);
}

void applyMask(Pixmap& pm) {
    for (size_t i = 0; i + 3 < pm.rgba.size(); i += 4)
        if (pm.rgba[i] == 0 && pm.rgba[i + 1] == 0 && pm.rgba[i + 2] == 0) pm.rgba[i + 3] = 0;
}

ImagePtr loadImage(const std::string& path, int flags) { return loadFromFile(path, flags, Source{}, 1); }

ImagePtr loadAnimImage(const std::string& path, int cellW, int cellH, int firstCell, int count, int flags) {
    if (cellW <= 0 || cellH <= 0 || firstCell < 0 || count <= 0) return nullptr;
    return loadFromFile(path, flags, Source{nullptr, cellW, cellH, firstCell}, count);
}

bool pixelsRestorable(const Image& img) {
    std::lock_guard<std::mutex> lock(sourcesLock());
    return sources().count(&img) != 0;
}

bool restorePixels(Image& img) {
    if (std::none_of(img.cells.begin(), img.cells.end(), [](const Pixmap& c) { return !c.empty() && c.rgba.empty(); }))
        return true;
    Source from;
    {
        std::lock_guard<std::mutex> lock(sourcesLock());
        auto it = sources().find(&img);
        if (it == sources().end()) return false;
        from = it->second;
    }
    const int count = img.frames();
    std::vector<Pixmap> again;
    if (!decodeCells(from, img.flags, count, again) || again.size() != size_t(count) ||
        again.front().w != img.cellW || again.front().h != img.cellH)
        return false;
    for (int k = 0; k < count; ++k) {
        Pixmap& cell = img.cells[size_t(k)];
        if (cell.rgba.empty() && !cell.empty()) cell.rgba = std::move(again[size_t(k)].rgba);
    }
    return true;
}

ImagePtr imageFromPixmap(Pixmap pixels, int flags) {
    // Pixels from memory carry their own alpha, so masking leaves them unchanged.
    if (pixels.empty() || pixels.rgba.size() != size_t(pixels.w) * pixels.h * 4) return nullptr;
    std::vector<Pixmap> cells;
    cells.push_back(std::move(pixels));
    return makeImage(std::move(cells), flags, true);
}

}  // namespace platform
