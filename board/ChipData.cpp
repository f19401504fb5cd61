/*
 * Reads one chip kind from a data record and answers small questions about it: whether random
 * picks may use it, whether it is a bonus, and a lightly varied copy of its colour. loadChip reads
 * the kind's fields from keys under chips::chip<n>::, then loads the picture from the path it
 * built and centres its handle.
 */
#include "board/ChipData.h"

#include <algorithm>

#include "board/KindPicture.h"
#include "board/Truncate.h"
#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Random.h"

int TChipData::proper() const { return (id < 100 && puzzleChip == 0) ? 1 : 0; }

// Id 100 is neither ordinary nor bonus, because proper needs an id below 100 and isBonus needs one
// above 100.
int TChipData::isBonus() const { return id > 100 ? 1 : 0; }

std::shared_ptr<TRGB> TChipData::getRGB() const {
    // A kind without a colour starts from black. After the jitter and clamp, each channel then
    // lands in 0..15.
    int r = rgb ? rgb->r : 0;
    int g = rgb ? rgb->g : 0;
    int b = rgb ? rgb->b : 0;
    // The draw order (blue, green, red) keeps the shared random sequence as the game expects.
    b += platform::Rand(-15, 15);
    g += platform::Rand(-15, 15);
    r += platform::Rand(-15, 15);
    // Clamping keeps each channel in range: a red of 250 plus 12 gives 255, and a red of 5 minus 9
    // gives 0.
    return createRGB(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

TChipDataPtr loadChip(TRCMFile& file, int n, int withBonus) {
    auto cd = std::make_shared<TChipData>();
    // Keys look like chips::chip3::id. Each field is read by that key plus an index into the
    // entry's values.
    const std::string key = "chips::chip" + std::to_string(n) + "::";
    cd->id = truncToInt(file.getFloat(key + "id", 0));
    cd->frames = truncToInt(file.getFloat(key + "frames", 0));
    // framesDim holds two values: index 0 is the frame width and index 1 the frame height.
    cd->frameW = truncToInt(file.getFloat(key + "framesDim", 0));
    cd->frameH = truncToInt(file.getFloat(key + "framesDim", 1));
    cd->url = bdir + file.getString(key + "gfx", 0);
    cd->puzzleChip = truncToInt(file.getFloat(key + "puzzleChip", 0));
    cd->isCoin = truncToInt(file.getFloat(key + "isCoin", 0));
    cd->ilosc = truncToInt(file.getFloat(key + "ilosc", 0));
    // rgb stores red, green and blue at indexes 0, 1 and 2.
    int blue = truncToInt(file.getFloat(key + "rgb", 2));
    int green = truncToInt(file.getFloat(key + "rgb", 1));
    int red = truncToInt(file.getFloat(key + "rgb", 0));
    cd->rgb = createRGB(red, green, blue);
    if (withBonus) {
        cd->bonusId = truncToInt(file.getFloat(key + "BonusId", 0));
        cd->moc = truncToInt(file.getFloat(key + "Moc", 0));
        cd->typ = file.getString(key + "Typ", 0);
    }
    // Only a non-negative res overrides the default, so a stored -3 leaves res at -1.
    int res = truncToInt(file.getFloat(key + "res", 0));
    if (res >= 0) cd->res = res;

    // The url already includes bdir. If the load gives no picture, gfx stays empty and the mid
    // handle is skipped.
    cd->gfx = loadKindPicture(cd->url, cd->frames, cd->frameW, cd->frameH, "CHIP");
    if (cd->gfx) cd->gfx->midHandle();
    return cd;
}
