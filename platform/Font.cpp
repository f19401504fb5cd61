// Image fonts rendered by FreeType, anti-aliased, into one atlas per font and
// pixel size. The Latin-1 range is rendered at load, anything else when first
// drawn or measured.
//
// Many fonts live for the whole run (every screen loads its own at start), so
// an atlas keeps one byte of coverage a pixel rather than a texture's four,
// is made at load at the height its glyphs need, and grows only by the rows a
// later glyph needs. Fonts of one file share its bytes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/FontAtlas.h"
#include "platform/Files.h"

namespace platform {

namespace {

constexpr int kAtlasWidth = 512;
constexpr int kMaxPixelSize = 512;

FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

}  // namespace

struct FtFont::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

FtFont::~FtFont() = default;

int FtFont::atlasWidth() const { return kAtlasWidth; }

bool FtFont::open(std::shared_ptr<const std::string> bytes, int px) {
    FT_Library lib = library();
    if (!lib || !bytes || bytes->empty()) return false;
    bytes_ = std::move(bytes);
    face_ = std::make_unique<Face>();
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes_->data()), static_cast<FT_Long>(bytes_->size()),
                           0, &face_->face) != 0) {
        face_->face = nullptr;
        return false;
    }
    FT_Select_Charmap(face_->face, FT_ENCODING_UNICODE);
    if (FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(px)) != 0) return false;
    const FT_Size_Metrics& m = face_->face->size->metrics;
    ascent_ = static_cast<int>((m.ascender + 63) >> 6);
    height_ = static_cast<int>((m.ascender - m.descender + 63) >> 6);
    if (height_ <= 0) {
        ascent_ = px;
        height_ = px;
    }
    // Every Latin-1 glyph is rendered and given its place first, so the atlas
    // is made once at the height they need.
    struct Rendered {
        char32_t c;
        Glyph g;
        std::vector<uint8_t> bits;
    };
    std::vector<Rendered> latin1;
    latin1.reserve(224);
    int needed = std::max(64, height_ + 2);
    for (char32_t c = 32; c < 256; ++c) {
        Rendered r{c, {}, {}};
        if (render(c, r.g, r.bits)) needed = std::max(needed, reserve(r.g));
        latin1.push_back(std::move(r));
    }
    growTo(needed);
    for (const Rendered& r : latin1) {
        if (!r.bits.empty()) blit(r.g, r.bits.data());
        glyphs_.emplace(r.c, r.g);
    }
    return true;
}

// The glyph's metrics in g and, when it has something to draw, its coverage
// in bits (g.w x g.h, row by row). False when it has nothing to draw.
bool FtFont::render(char32_t c, Glyph& g, std::vector<uint8_t>& bits) const {
    FT_Face face = face_ ? face_->face : nullptr;
    if (!face || FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return false;
    FT_GlyphSlot slot = face->glyph;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = ascent_ - slot->bitmap_top;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || !bm.buffer || bm.pitch <= 0) return false;
    const int w = std::min(static_cast<int>(bm.width), kAtlasWidth - 2), h = static_cast<int>(bm.rows);
    if (w <= 0 || h <= 0) return false;
    g.w = w;
    g.h = h;
    bits.resize(size_t(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&bits[size_t(y) * w], bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, size_t(w));
    return true;
}

// Gives the glyph the next place on the shelves, a pixel apart from its
// neighbours and from the atlas's last row; returns the atlas height it needs.
int FtFont::reserve(Glyph& g) const {
    if (shelfX_ + g.w + 1 > kAtlasWidth) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    g.x = shelfX_;
    g.y = shelfY_;
    shelfX_ += g.w + 1;
    shelfH_ = std::max(shelfH_, g.h);
    return shelfY_ + g.h + 1;
}

void FtFont::blit(const Glyph& g, const uint8_t* bits) const {
    for (int y = 0; y < g.h; ++y)
        std::memcpy(&coverage_[size_t(g.y + y) * kAtlasWidth + g.x], bits + size_t(y) * g.w, size_t(g.w));
    ++atlasVersion_;
}

// Grows the atlas to h rows, the new ones empty, without spare capacity.
void FtFont::growTo(int h) const {
    if (h <= atlasH_) return;
    std::vector<uint8_t> grown(size_t(kAtlasWidth) * h, 0);
    std::copy(coverage_.begin(), coverage_.end(), grown.begin());
    coverage_.swap(grown);
    atlasH_ = h;
}

uint8_t FtFont::coverage(int x, int y) const {
    if (x < 0 || y < 0 || x >= kAtlasWidth || y >= atlasH_) return 0;
    return coverage_[size_t(y) * kAtlasWidth + x];
}

Pixmap FtFont::atlasPixels() const {
    Pixmap pm;
    pm.w = kAtlasWidth;
    pm.h = atlasH_;
    pm.rgba.resize(coverage_.size() * 4);
    uint8_t* out = pm.rgba.data();
    for (uint8_t a : coverage_) {
        out[0] = out[1] = out[2] = 255;
        out[3] = a;
        out += 4;
    }
    return pm;
}

const FtFont::Glyph& FtFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    std::vector<uint8_t> bits;
    if (render(c, g, bits)) {
        growTo(reserve(g));
        blit(g, bits.data());
    }
    return glyphs_.emplace(c, g).first->second;
}

int FtFont::width(const std::string& utf8) const {
    int w = 0;
    for (char32_t c : utf8ToU32(utf8)) w += glyph(c).advance;
    return w;
}

FontPtr loadFont(const std::string& path, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > kMaxPixelSize) return nullptr;
    auto bytes = readFileShared(path.empty() ? std::string(EMBERWICK_DEFAULT_FONT) : path);
    if (!bytes) return nullptr;
    auto font = std::make_shared<FtFont>();
    if (!font->open(std::move(bytes), pixelSize)) return nullptr;
    font->pixelSize = pixelSize;
    font->path = path;
    return font;
}

}  // namespace platform
