// Fonts: every load goes through one cache keyed by path (without regard to
// case) and pixel size, so the few file/size pairs the screens share render once.
// Layout files declare named fonts (FONT declarations) on top of the cache.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Graphics.h"

class TMyFont {
public:
    std::string url;         // path after the language substitution
    int size = 0;
    platform::FontPtr font;  // null when the load failed (failures are cached too)

    static std::vector<std::shared_ptr<TMyFont>> listaFontow;  // the cache, never pruned
};

// The complete path (data root included) at a pixel size. While lang is exactly
// "jp" every font becomes bookman_jp.ttf of the same folder. Null on failure,
// remembered for that path and size.
platform::FontPtr FMLoadImageFont(const std::string& path, int size);

class TRGMFont;
using TRGMFontList = std::vector<std::shared_ptr<TRGMFont>>;

// One declaration's key and value entries, in file order.
using TFontEntries = std::vector<std::pair<std::string, std::string>>;

class TRGMFont {
public:
    platform::FontPtr _font;
    std::string _id;

    // Declarations made without a layout.
    static TRGMFontList _fontsList;

    // A FONT declaration: keys URL (path under the data root) and SIZE (default
    // 12), case-insensitive. Each URL is probed at size 12; a bad one is reported
    // and skipped, and without any good URL nothing is registered. The font goes
    // to the given layout's list (TGui::_fonts), or to _fontsList when null.
    static int createFromList(const std::string& name, const TFontEntries& entries, TRGMFontList* fonts);
    // First declaration whose id matches without regard to case; null when none.
    static TRGMFont* getByID(const std::string& id, const TRGMFontList* fonts);
};
