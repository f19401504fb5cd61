/*
 * Loads fonts through one process-wide cache, and builds named fonts from FONT declarations on top
 * of it. createFromList probes every URL through FMLoadImageFont, then loads the last good one at
 * the declared size and files it in a layout's list or the global one. getByID looks names up in
 * that same list.
 */
#include "framework/data/Fonts.h"

#include <cstdlib>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "platform/Files.h"

std::vector<std::shared_ptr<TMyFont>> TMyFont::listaFontow;
TRGMFontList TRGMFont::_fontsList;

platform::FontPtr FMLoadImageFont(const std::string& path, int size) {
    std::string url = path;
    // The cache key is the substituted path, so every font in one folder shares one Japanese entry
    // per size.
    if (lang == "jp") url = platform::folderPart(path) + "/bookman_jp.ttf";
    for (const auto& entry : TMyFont::listaFontow) {
        if (entry->size == size && sameTextNoCase(entry->url, url)) return entry->font;
    }
    auto entry = std::make_shared<TMyFont>();
    entry->url = url;
    entry->size = size;
    // The empty path means the built-in font to the drawing layer; to the game it
    // is no file at all.
    if (!url.empty()) entry->font = platform::loadFont(url, size);
    TMyFont::listaFontow.push_back(entry);
    return entry->font;
}

int TRGMFont::createFromList(const std::string& name, const TFontEntries& entries, TRGMFontList* fonts) {
    int size = 12;
    std::string accepted;
    bool haveUrl = false;
    for (const auto& [key, value] : entries) {
        std::string k = upperText(key);
        if (k == "SIZE") {
            size = rcmIntReading(value);  // as atoi reads it, pinned to the int range
        } else if (k == "URL") {
            // The last good URL wins. SIZE may come before or after it, since the real load waits
            // until the loop ends.
            if (!FMLoadImageFont(bdir + value, 12)) {
                errorMsg("Nie moge znalezc czcionki : " + value + "  fileType = " +
                         std::to_string(platform::fileType(value)) + "  filePath : " + platform::absolutePath(value));
            } else {
                accepted = value;
                haveUrl = true;
            }
        }
    }
    if (!haveUrl) {
        errorMsg("Nie podano scierzki do czcionki.");
        return 0;
    }
    auto f = std::make_shared<TRGMFont>();
    // With SIZE left at 12, this reuses the probe's cached entry.
    f->_font = FMLoadImageFont(bdir + accepted, size);
    f->_id = name;
    (fonts ? *fonts : _fontsList).push_back(f);
    return 0;
}

TRGMFont* TRGMFont::getByID(const std::string& id, const TRGMFontList* fonts) {
    const TRGMFontList& list = fonts ? *fonts : _fontsList;
    for (const auto& f : list) {
        // Ids that appear twice resolve to the earliest declaration.
        if (f && sameTextNoCase(f->_id, id)) return f.get();
    }
    return nullptr;
}
