// The FreeType font behind Font: one glyph atlas per font and pixel size,
// shared by the backends that draw text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

class FtFont : public Font {
public:
    struct Glyph {
        int x = 0, y = 0, w = 0, h = 0;  // rectangle in the atlas (w or h 0: nothing to draw)
        int left = 0, top = 0;           // offset of the bitmap from the pen's top-left
        int advance = 0;                 // whole pixels
    };

    ~FtFont() override;
    int height() const override { return height_; }
    int width(const std::string& utf8) const override;

    // The glyph of a code point, rendered into the atlas on first use.
    const Glyph& glyph(char32_t c) const;

    // The atlas keeps one byte of coverage a pixel; a texture gets it as
    // white pixels whose alpha is the coverage. The version changes whenever
    // glyphs are added, so a backend knows to upload it again.
    int atlasWidth() const;
    int atlasHeight() const { return atlasH_; }
    uint8_t coverage(int x, int y) const;  // 0 outside
    Pixmap atlasPixels() const;
    int atlasVersion() const { return atlasVersion_; }

    mutable std::shared_ptr<void> backendData;  // the backend's atlas texture
    mutable int backendVersion = -1;

private:
    friend FontPtr loadFont(const std::string& path, int pixelSize);
    bool open(std::shared_ptr<const std::string> bytes, int px);
    bool render(char32_t c, Glyph& g, std::vector<uint8_t>& bits) const;
    int reserve(Glyph& g) const;
    void blit(const Glyph& g, const uint8_t* bits) const;
    void growTo(int h) const;

    struct Face;
    std::unique_ptr<Face> face_;
    std::shared_ptr<const std::string> bytes_;  // FreeType reads the face from here for its whole life
    int height_ = 0;
    int ascent_ = 0;
    mutable std::vector<uint8_t> coverage_;  // atlasWidth() x atlasH_
    mutable int atlasH_ = 0;
    mutable int atlasVersion_ = 0;
    mutable int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    mutable std::map<char32_t, Glyph> glyphs_;
};

}  // namespace platform
