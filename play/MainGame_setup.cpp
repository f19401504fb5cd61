// The level screen's one-time set-up: layout, HUD images and fonts; the board
// with its data files and images; the texts. Everything is loaded once, at
// start-up; a level starts without reading any of these files again. An image
// that does not load is reported in a notice and left empty (drawing an empty
// image draws nothing).
#include <string>

#include "board/Chip.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/data/TxtFile.h"
#include "framework/gui/Gui.h"
#include "play/Arrow.h"
#include "play/LGLine.h"
#include "play/MainGame.h"
#include "play/ReportedImage.h"
#include "play/StarEffect.h"

namespace {

platform::ImagePtr image(const std::string& relative) { return loadReportedImage(bdir + relative); }

const std::string kGui = "gfx/gui/mainGame/";

}  // namespace

int TMainGame::_setupGUI() {
    id = "MAIN-GAME";
    panelUp = image(kGui + "panelup.png");
    Gui = loadGui(bdir + kGui + "game.gui");

    const std::string font = bdir + "gfx/fonts/Zavur.ttf";
    scoreFont1 = FMLoadImageFont(font, 16);
    multiFont = FMLoadImageFont(font, 12);
    scoreFont2 = FMLoadImageFont(font, 26);
    timeFont = FMLoadImageFont(font, 20);
    toolTipFont = FMLoadImageFont(font, 12);
    matchFont = FMLoadImageFont(font, 20);
    toolTipTitleFont = FMLoadImageFont(font, 14);
    tipFont = FMLoadImageFont(font, 32);

    tick = image(kGui + "tick.png");
    platform::midHandle(tick);
    timePodklad = image(kGui + "time-podklad.png");
    timeLine = image(kGui + "timeLine.png");
    timePanel = image(kGui + "timeOver.png");
    timeGlass = image(kGui + "glass.png");
    timeBar = image(kGui + "timeBar.png");
    pasek = image(kGui + "pasek1.png");
    podBonus = image(kGui + "podklad-bonus.png");
    podPrzycisk = image(kGui + "podprzycisk.png");
    podPrzycisk2 = image(kGui + "podprzycisk2.png");
    last2 = image("gfx/tiles/tile2.png");
    last3 = image("gfx/tiles/tile3.png");
    platform::midHandle(last2);
    platform::midHandle(last3);
    pasekDno = image(kGui + "pasek0.png");
    pasekRamka = image(kGui + "pasek2.png");
    panelDown = image(kGui + "panelDown.png");
    TChip::poswiata[0] = image("gfx/poswiata-1.png");
    TChip::poswiata[1] = image("gfx/poswiata-2.png");
    platform::midHandle(TChip::poswiata[0]);
    platform::midHandle(TChip::poswiata[1]);
    static const char* const kTypes[3] = {"swap", "chain", "group"};
    for (int t = 0; t < 3; ++t) {
        trybImg[t] = image(kGui + "tryb_" + kTypes[t] + ".png");
        trybImgSmall[t] = image(kGui + "type_" + kTypes[t] + ".png");
    }

    for (int n = 1; n <= 21; ++n) TChip::coinImg[n - 1] = image("gfx/chips/coin/coin-" + std::to_string(n) + ".png");
    for (auto& frame : TChip::coinImg) platform::midHandle(frame);
    for (int t = 0; t < 3; ++t) {
        platform::midHandle(trybImg[t]);
        platform::midHandle(trybImgSmall[t]);
    }

    // Both heroes' sets: the drawing picks one by the active profile's hero.
    for (int p = 0; p < 6; ++p) {
        for (int v = 0; v < 2; ++v) {
            const std::string tail = std::to_string(p) + "_" + std::to_string(v) + ".png";
            powerUpImg[0][p][v] = image(kGui + "fbonus_" + tail);
            powerUpImg[1][p][v] = image(kGui + "bonus_" + tail);
        }
    }

    for (int k = 0; k < 3; ++k) starImg[k] = image(kGui + "stars" + std::to_string(k) + ".png");
    for (auto& star : starImg) platform::midHandle(star);

    // The hint arrows' pictures, until the tutorial loads them for its tips too.
    setupArrows();

    TStarEffect::img = image(kGui + "star.png");
    platform::midHandle(TStarEffect::img);
    return 0;
}

int TMainGame::_setupGame() {
    m3Game = std::make_shared<TM3Game>();
    m3Game->loadSettings(bdir + "data/settings.dat");
    m3Game->loadTiles(bdir + "data/tiles.dat");
    m3Game->loadChips(bdir + "data/chips.dat");
    m3Game->loadBonusChips(bdir + "data/bonusy.dat");
    m3Game->loadFrame(bdir + "data/frames.dat");
    m3Game->loadOverImg(bdir + "gfx/select.png", 5, 5);
    TTile::chainImg[0] = image("gfx/tiles/chain.png");
    TTile::chainImg[1] = image("gfx/tiles/chain2.png");
    m3Game->chestImg[0] = image("gfx/tiles/chest.png");
    m3Game->chestImg[1] = image("gfx/tiles/chest1.png");
    // The folder's letter case differs from the other paths; the file lookup
    // ignores case, so this is the same folder.
    m3Game->linia = image("gfx/gui/maingame/linia.png");
    scoreimg = image(kGui + lang + "/score.png");
    levelImg = image(kGui + lang + "/level.png");
    platform::midHandle(m3Game->linia);
    platform::midHandle(TTile::chainImg[0]);
    platform::midHandle(TTile::chainImg[1]);
    platform::midHandle(m3Game->chestImg[0]);
    platform::midHandle(m3Game->chestImg[1]);
    for (int d = 0; d < 10; ++d) {
        nImg[d] = image(kGui + "n" + std::to_string(d) + ".png");
        // Every digit but 0 and 1 stands a pixel lower.
        nAddY[d] = d < 2 ? 0 : 1;
    }
    LGSetup(bdir + kGui + "line0.png", bdir + kGui + "line1.png", bdir + kGui + "line2.png");
    return 0;
}

int TMainGame::_setupTexts() {
    auto table = loadTxtFile(bdir + "txt/mainGame.txt");
    txtScore = readTxtData(table, 1);
    txtTime = readTxtData(table, 2);
    for (int k = 0; k < 3; ++k) txtMatch[k] = readTxtData(table, 5 + k);
    txtLevel = readTxtData(table, 8);
    txtTilesLeft = readTxtData(table, 9);
    txtPuzzlesLeft = readTxtData(table, 10);
    for (int k = 0; k < 6; ++k) {
        txtPowerUp[k] = readTxtData(table, 11 + 2 * k);
        txtPowerUpOpis[k] = readTxtData(table, 12 + 2 * k);
    }
    txtNotAvailable = readTxtData(table, 23);
    txtCharged = readTxtData(table, 24);
    txtReadyToUse = readTxtData(table, 25);
    txtPicKTile1 = readTxtData(table, 26);
    txtPickTile2 = readTxtData(table, 27);
    txtPickTile3 = readTxtData(table, 28);
    txtPickTile4 = readTxtData(table, 29);
    return 0;
}
