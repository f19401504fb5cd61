/*
 * Loads the story dialogs and the art and fonts they are drawn with, and finds dialogs by id or by
 * special number. setup loads three talk fonts and the comic frame. It then reads every dialog
 * from the data file, with texts taken from the text table. Last come the district portraits, one
 * pair per district, and the witch, all handled at bottom centre. Each dialog holds its talks in
 * file order, and each talk's height is measured when it is read.
 */
#include "world/MiniStory.h"

#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/RCMFile.h"
#include "framework/data/ShippedFiles.h"
#include "framework/data/TextDraw.h"
#include "framework/data/TxtFile.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "play/MainGame.h"
#include "player/ProfileManager.h"
#include "player/profile/Profile.h"
#include "world/Park.h"

TMiniStory* miniStory = nullptr;

std::array<platform::FontPtr, 3> TTalk::font;
platform::ImagePtr TTalk::comicImg;
std::array<std::array<platform::ImagePtr, 2>, 5> TDialog::image;
platform::ImagePtr TDialog::witch;

namespace {

// The file stores numbers as floats, and the cast truncates them toward zero.
int intOf(TRCMFile& f, const std::string& key, int index = 0) { return static_cast<int>(f.getFloat(key, index)); }

const char* const kPortraitStem[5] = {"oldTown", "castle", "asia", "museum", "city"};

void bottomMidHandle(const platform::ImagePtr& img) {
    // The handle sits on the bottom row at mid width, so a portrait stands on the y it is drawn
    // at.
    if (img) platform::setHandle(img, static_cast<float>(platform::imageWidth(img) / 2),
                                 static_cast<float>(platform::imageHeight(img) - 1));
}

}  // namespace

// ------------------------------------------------------------------ reading ----

int TMiniStory::setup() {
    auto table = loadTxtFile(bdir + "txt/dialogs.txt");
    auto file = loadShippedRCMFile(bdir + "data/dialogs.dat", "dialogs::i");
    TTalk::font[0] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 32);
    TTalk::font[1] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 26);
    TTalk::font[2] = FMLoadImageFont(bdir + "gfx/fonts/Zavur.ttf", 20);
    TTalk::comicImg = platform::loadImage(bdir + "gfx/comic/comic.png");
    if (TTalk::comicImg) platform::setHandle(TTalk::comicImg, 377, 228);
    // The fonts must be loaded before this call because readDialogs measures each talk with them.
    readDialogs(*file, table.get(), bdir);
    for (int s = 0; s < 5; s++)
        for (int g = 0; g < 2; g++)
            TDialog::image[static_cast<size_t>(s)][static_cast<size_t>(g)] = platform::loadImage(
                bdir + "gfx/comic/" + kPortraitStem[s] + (g == 0 ? "_female.png" : "_male.png"));
    TDialog::witch = platform::loadImage(bdir + "gfx/comic/witch.png");
    for (auto& row : TDialog::image)
        for (auto& img : row) bottomMidHandle(img);
    bottomMidHandle(TDialog::witch);
    return 0;
}

int TMiniStory::readDialogs(TRCMFile& f, const TTxtFile* table, const std::string& root) {
    // Clearing first keeps a repeated read from doubling the list.
    dialogs.clear();
    const int count = intOf(f, "dialogs::i");
    for (int n = 1; n <= count; n++) {
        const std::string g = "dialogs::dialog" + std::to_string(n) + "::";
        auto d = std::make_shared<TDialog>();
        d->id = intOf(f, g + "id");
        d->level = intOf(f, g + "level");
        d->stage = intOf(f, g + "stage");
        d->both = intOf(f, g + "both");
        d->spec = intOf(f, g + "spec");
        const std::string screen = f.getString(g + "screen");
        // A screen string other than these two leaves the dialog's screen at its default.
        if (screen == "PARK") d->screen = park;
        if (screen == "MAIN-GAME") d->screen = mainGame;
        const int talks = intOf(f, g + "i");
        for (int k = 1; k <= talks; k++) {
            const std::string key = g + "text" + std::to_string(k);
            auto t = std::make_shared<TTalk>();
            // Each talk key holds up to nine values: player, text id, width, x and y offsets,
            // font, picture number, and picture x and y offsets.
            t->player = intOf(f, key, 0);
            t->txt = readTxtData(table, intOf(f, key, 1));
            t->width = intOf(f, key, 2);
            t->adX = intOf(f, key, 3);
            t->adY = intOf(f, key, 4);
            t->fontN = intOf(f, key, 5);
            // Only three sizes exist; an unknown one takes the largest.
            if (t->fontN < 0 || t->fontN > 2) t->fontN = 0;
            if (f.getFloat(key, 6) != 0) {
                // Picture numbers are 1-based in the file, so 3 loads image2.png, and 0 means no
                // picture.
                const std::string rel = "gfx/comic/image" + std::to_string(intOf(f, key, 6) - 1) + ".png";
                t->img = platform::loadImage(root + rel);
                if (t->img) {
                    platform::midHandle(t->img);
                } else {
                    // A missing picture is reported with its file type, and the talk is kept
                    // without it.
                    platform::notice("MiniDialog error: No image: " + rel +
                                     "! - FT: " + std::to_string(platform::fileType(root + rel)));
                }
                t->imgAdX = intOf(f, key, 7);
                t->imgAdY = intOf(f, key, 8);
            }
            platform::setFont(TTalk::font[static_cast<size_t>(t->fontN)]);
            platform::setScale(1, 1);
            // The text's height at the talk's width and font is halved into h; for example, 60
            // becomes 30.
            const int height = drawSpecText(t->txt, 0, 0, static_cast<float>(t->width), "CENTER", -1, nullptr, 1);
            t->h = static_cast<float>(height) / 2.0f;
            d->talks.addLast(t);
        }
        dialogs.addLast(d);
    }
    return 0;
}

std::shared_ptr<TDialog> TMiniStory::getDialogByID(int id) {
    std::shared_ptr<TDialog> found;
    dialogs.forEach([&](const std::shared_ptr<TDialog>& d) {
        if (d->id == id) found = d;
        // The callback's result turns false at the first match, which ends the walk, so among
        // duplicate ids the earliest dialog wins.
        return !found;
    });
    return found;
}

std::shared_ptr<TDialog> TMiniStory::getDialogBySpec(int spec) {
    std::shared_ptr<TDialog> found;
    dialogs.forEach([&](const std::shared_ptr<TDialog>& d) {
        if (d->spec == spec) found = d;
        // Likewise, the earliest dialog with this special number is returned.
        return !found;
    });
    return found;
}
