// Image fonts rendered by FreeType, anti-aliased, into one atlas per font and
// pixel size. The Latin-1 range is rendered at load, anything else when first
// drawn or measured.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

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

bool FtFont::open(const std::string& bytes, int px) {
    FT_Library lib = library();
    if (!lib || bytes.empty()) return false;
    bytes_ = bytes;
    face_ = std::make_unique<Face>();
    if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(bytes_.data()), static_cast<FT_Long>(bytes_.size()), 0,
                           &face_->face) != 0) {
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
    atlas_.w = kAtlasWidth;
    atlas_.h = std::max(64, height_ + 2);
    atlas_.rgba.assign(size_t(atlas_.w) * atlas_.h * 4, 0);
    for (size_t i = 0; i < atlas_.rgba.size(); i += 4) atlas_.rgba[i] = atlas_.rgba[i + 1] = atlas_.rgba[i + 2] = 255;
    for (char32_t c = 32; c < 256; ++c) glyph(c);
    return true;
}

void FtFont::place(Glyph& g, const unsigned char* bitmap, int w, int h, int pitch) const {
    if (w <= 0 || h <= 0) return;
    w = std::min(w, kAtlasWidth - 2);
    if (shelfX_ + w + 1 > kAtlasWidth) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > atlas_.h) {
        int newH = atlas_.h;
        while (shelfY_ + h + 1 > newH) newH *= 2;
        atlas_.rgba.resize(size_t(atlas_.w) * newH * 4, 0);
        for (size_t i = size_t(atlas_.w) * atlas_.h * 4; i < atlas_.rgba.size(); i += 4)
            atlas_.rgba[i] = atlas_.rgba[i + 1] = atlas_.rgba[i + 2] = 255;
        atlas_.h = newH;
    }
    g.x = shelfX_;
    g.y = shelfY_;
    g.w = w;
    g.h = h;
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = bitmap + static_cast<ptrdiff_t>(y) * pitch;
        uint8_t* dst = &atlas_.rgba[(size_t(g.y + y) * atlas_.w + g.x) * 4];
        for (int x = 0; x < w; ++x) dst[x * 4 + 3] = src[x];
    }
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    ++atlasVersion_;
}

const FtFont::Glyph& FtFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    FT_Face face = face_ ? face_->face : nullptr;
    if (face && FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
        FT_GlyphSlot slot = face->glyph;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = ascent_ - slot->bitmap_top;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer && bm.pitch > 0)
            place(g, bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch);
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
    std::string bytes;
    const std::string file = path.empty() ? std::string(EMBERWICK_DEFAULT_FONT) : path;
    if (!readFile(file, bytes)) return nullptr;
    auto font = std::make_shared<FtFont>();
    if (!font->open(bytes, pixelSize)) return nullptr;
    font->pixelSize = pixelSize;
    font->path = path;
    return font;
}

}  // namespace platform
