// The FreeType font behind Font: one glyph atlas per font and pixel size,
// shared by the backends that draw text.
#pragma once

#include <map>
#include <memory>
#include <string>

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

    // White pixels whose alpha is the glyph coverage. The version changes
    // whenever glyphs are added, so a backend knows to upload it again.
    const Pixmap& atlas() const { return atlas_; }
    int atlasVersion() const { return atlasVersion_; }

    mutable std::shared_ptr<void> backendData;  // the backend's atlas texture
    mutable int backendVersion = -1;

private:
    friend FontPtr loadFont(const std::string& path, int pixelSize);
    bool open(const std::string& bytes, int px);
    void place(Glyph& g, const unsigned char* bitmap, int w, int h, int pitch) const;

    struct Face;
    std::unique_ptr<Face> face_;
    std::string bytes_;  // FreeType reads the face from here for its whole life
    int height_ = 0;
    int ascent_ = 0;
    mutable Pixmap atlas_;
    mutable int atlasVersion_ = 0;
    mutable int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    mutable std::map<char32_t, Glyph> glyphs_;
};

}  // namespace platform
