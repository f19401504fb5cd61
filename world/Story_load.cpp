// Reading a story file into its pages, pictures and captions.
#include <cstdio>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "platform/Numbers.h"
#include "player/HeroPick.h"
#include "world/Story.h"
#include "platform/Report.h"

namespace {

int wholeNumber(TRCMFile& file, const std::string& path, int index = 0) {
    // Integer settings are read as floats and converted by truncToInt.
    return truncToInt(file.getFloat(path, index, 0));
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that itself contains what is
    // not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// "path|size"; a value without both pieces names no font, and the caption
// then draws in the default font.
platform::FontPtr captionFont(const std::string& value) {
    const std::vector<std::string> pieces = rozbijTekst(value, "|");
    // "gfx/fonts/Bookman.ttf|30" splits into the path and 30 and loads from under bdir at size 30;
    // a size of 0 or less also gives no font.
    if (pieces.size() < 2) return nullptr;
    const int size = rcmIntReading(pieces[1]);
    if (size <= 0) return nullptr;
    return platform::loadFont(bdir + pieces[0], size);
}

TStoryImagePtr readPicture(TRCMFile& file, const std::string& group, int k, TStoryPart* page, int hero) {
    auto pic = std::make_shared<TStoryImage>();
    // #HERO# is swapped for the hero word, so one file entry serves both heroes; any other hero
    // value just removes the placeholder.
    const std::string path = replaceAll(file.getString(group + "img", 0), "#HERO#", storyHeroWord(hero));
    pic->n = k;
    // A blank path leaves img null; the picture still keeps its place in the page's schedule.
    if (!trimText(path).empty()) pic->img = platform::loadImage(bdir + path);
    pic->x = file.getFloat(group + "position", 0, 0);
    pic->y = file.getFloat(group + "position", 1, 0);
    pic->hx = wholeNumber(file, group + "handle", 0);
    pic->hy = wholeNumber(file, group + "handle", 1);
    pic->rot = file.getFloat(group + "rot", 0, 0);
    pic->onTop = wholeNumber(file, group + "onTop");
    pic->moveAlong = wholeNumber(file, group + "moveAlong");
    pic->txtToRelease = wholeNumber(file, group + "release");
    platform::setHandle(pic->img, static_cast<float>(pic->hx), static_cast<float>(pic->hy));
    pic->myPart = page;
    pic->timeFrame = wholeNumber(file, group + "time");
    pic->typ = wholeNumber(file, group + "typ");
    // Only these types read their extra keys; the others keep scale 1, 1 and vector 0, 0.
    if (pic->typ == 1) {
        pic->scale1 = file.getFloat(group + "scale", 0, 0);
        pic->scale2 = file.getFloat(group + "scale", 1, 0);
    } else if (pic->typ == 2 || pic->typ == 4) {
        pic->vx = file.getFloat(group + "vector", 0, 0);
        pic->vy = file.getFloat(group + "vector", 1, 0);
    }
    return pic;
}

TStoryTxtPtr readCaption(TRCMFile& file, const std::string& group, int t, const TTxtFile& table) {
    auto cap = std::make_shared<TStoryTxt>();
    cap->font = captionFont(file.getString(group + "font", 0));
    // The txt number picks a line from storySpecTexts.txt, which is split at #ENTER# into display
    // lines; draw shows only one or two of them.
    cap->txt = rozbijTekst(readTxtData(table, wholeNumber(file, group + "txt")), "#ENTER#");
    cap->myNumber = t;
    // Here startTime is an offset from the page start; TStoryPart::Reset later adds the clock
    // time.
    cap->startTime = wholeNumber(file, group + "startTime");
    cap->time = wholeNumber(file, group + "lifeTime");
    return cap;
}

}  // namespace

std::string storyHeroWord(int hero) {
    if (hero == 0) return "Girl";
    if (hero == 1) return "Boy";
    return "";
}

int TStory::loadStory(int n) {
    const std::string name = "data/gameStory-" + std::to_string(n) + ".dat";
    auto file = loadRCMFile(bdir + name);
    auto table = loadTxtFile(bdir + "txt/storySpecTexts.txt");
    // Pages from an earlier load are dropped first, so each load replaces the whole story.
    storyParts.clear();
    wynik = file->getString("story::atEnd", 0);
    music = wholeNumber(*file, "story::music");
    // The current questHero is applied to every picture path of this story.
    const int hero = questHero;
    const int pages = wholeNumber(*file, "story::i");
    for (int p = 1; p <= pages; ++p) {
        auto page = std::make_shared<TStoryPart>();
        // Pages, pictures and captions are numbered from 1 in the group names, e.g.
        // story::part2::image3::.
        const std::string group = "story::part" + std::to_string(p) + "::";
        page->storyNumber = n;
        page->numer = p;
        // A missing or zero count gives a page with no pictures or no captions.
        const int pictures = wholeNumber(*file, group + "i");
        for (int k = 1; k <= pictures; ++k)
            page->images.push_back(
                readPicture(*file, group + "image" + std::to_string(k) + "::", k, page.get(), hero));
        const int captions = wholeNumber(*file, group + "texts");
        for (int t = 1; t <= captions; ++t)
            page->texts.push_back(readCaption(*file, group + "text" + std::to_string(t) + "::", t, *table));
        storyParts.push_back(page);
    }
    // The screen would open on an empty page and wait for a click; say which
    // story it was, so a missing or empty file does not pass unnoticed.
    if (storyParts.empty()) {
        platform::say("Story " + std::to_string(n) + " has no pages (" + name + ")");
        std::fflush(stdout);
    }
    return 0;
}
