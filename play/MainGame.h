// The level screen: the one full screen on which every level is played. It is
// made once at start-up, set up once by the loading screen (layout, HUD
// images and fonts, the board with its data files, the texts), and re-entered
// for every level; a level is bound to it and its per-level fields are set
// again each time.
//
// Fields marked "declared only" are read and written by nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ChipData.h"
#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"
#include "world/LevelManager.h"

class TArrow;
class TChip;
class TDim;
class TLCCaption;
class TLevel;
class TLightning;
class TM3Game;
class TMatchInfo;
class TParticle;
class TStarEffect;
class TTile;
class TTypeButton;

class TMainGame : public TEkran {
public:
    // Points the board's links at the level screen (see linkBoardToLevelScreen).
    TMainGame();
    ~TMainGame() override;

    platform::ImagePtr last2;  // overlays of a tile that just stepped down (tile drawing)
    platform::ImagePtr last3;
    platform::ImagePtr img;    // declared only
    platform::ImagePtr nImg[10];  // digit images, by digit; top-left handle
    int nAddY[10] = {};           // y offset of each digit image
    platform::ImagePtr timeBar;   // top edge of the time-bar filling
    platform::ImagePtr timePanel;
    platform::ImagePtr timePodklad;
    platform::ImagePtr timeLine;
    platform::ImagePtr timeGlass;
    platform::ImagePtr tick;      // on the plate of a fully charged power-up
    platform::TList<TStarEffect> starEffectsList;
    TChipDataPtr chipTab[6];      // the chip kind that charges each power-up
    float powerUpShow[6][2] = {};  // per power-up: show flash strength, its target
    platform::ImagePtr powerUpImg[2][6][2];  // [hero][power-up][0 charged, 1 uncharged]
    platform::ImagePtr podPrzycisk;   // bottom-right backing (the awards screen draws it too)
    platform::ImagePtr podPrzycisk2;  // bottom-edge backing
    platform::ImagePtr podBonus;      // plate under a power-up's chip icon
    platform::ImagePtr pasek;         // score bar: fill, bottom, frame
    platform::ImagePtr pasekDno;
    platform::ImagePtr pasekRamka;
    platform::ImagePtr panelUp;
    platform::ImagePtr panelDown;
    platform::ImagePtr timeDiv;       // declared only
    platform::ImagePtr starImg[3];    // one, two, three stars
    platform::ImagePtr trybImg[3];    // large signs: 0 SWAP, 1 CHAIN, 2 GROUP
    platform::ImagePtr trybImgSmall[3];  // match-type button icons (93 x 94)
    std::shared_ptr<TTypeButton> typeButton[3];
    TLevelDataPtr actLd;          // catalogue record of the level played: star thresholds
    int tryb = 0;                 // waiting tool: 0 none, 1 hammer, 2 vanish, 3 crossfire, 4 change
    int checked = 0;
    int continueLevel = 0;
    int bonusUse[6] = {};         // uses of each power-up over the whole run
    int byloZnak = 0;
    std::shared_ptr<TLightning> lightning;
    std::shared_ptr<TLevel> level;    // the bound level
    std::shared_ptr<TM3Game> m3Game;  // the board, made once by the board set-up
    int secondTime = 0;
    std::shared_ptr<TMatchInfo> match3Info;  // declared only
    std::shared_ptr<TMatchInfo> hintInfo;
    int hintTime = 0;
    platform::TList<TArrow> arrows;
    int puzzleCollected = 0;
    platform::TList<TParticle> blastList;
    platform::TList<TParticle> numbersList;
    float oznP = 0;               // pulse phase of the marked cells, 0 to 1
    float dOznP = 0;
    float hper = 0;
    float dhper = 0;
    int blaskPuzzliTime = 0;
    float bonusOA = 0;
    float dBonusOA = 0;
    platform::TList<TChip> vanishList;  // preview of change some and vanish colour
    int vanishPartTime = 0;
    float iloscPwrup = 0;         // declared only
    float guiAlpha = 0;
    float efPer = 0;
    float dEfPer = 0;
    int endTime = 0;
    float znakPer = 0;
    float dZnakPer = 0;
    int znakTime = 0;
    std::string txtScore;
    std::string txtTime;
    std::string txtMatch[3];      // names of SWAP, CHAIN, GROUP
    std::string txtLevel;         // joined directly with the level number
    std::string txtPuzzlesLeft;
    std::string txtTilesLeft;
    std::string txtNotAvailable;
    std::string txtCharged;
    std::string txtPicKTile1;     // prompts of the waiting tools
    std::string txtPickTile2;
    std::string txtPickTile3;
    std::string txtPickTile4;
    std::string txtReadyToUse;
    std::string txtPowerUp[6];
    std::string txtPowerUpOpis[6];
    platform::FontPtr scoreFont1;
    platform::FontPtr scoreFont2;
    platform::FontPtr multiFont;
    platform::FontPtr timeFont;
    platform::FontPtr matchFont;
    platform::FontPtr toolTipFont;
    platform::FontPtr toolTipTitleFont;
    platform::FontPtr tipFont;
    int partTime = 0;
    float toolTipA[17] = {};
    float dToolTipA[17] = {};
    std::vector<std::string> listaCzasow;  // level times of the puzzle pick-ups, as text
    int toExit = 0;
    int chainBroken = 0;          // a chain broke (read by the tutorial)
    int tileMatched = 0;          // a breakable tile stepped down
    int secondTime2 = 0;          // clock time of the next whole second of levelTime
    int levelTime = 0;            // seconds played in the current level
    platform::ImagePtr scoreimg;  // per-language captions of the top panel
    platform::ImagePtr levelImg;
    platform::FontPtr systemFont;  // the timing overlay's font
    float _centerWid = 0;         // width of the last digit string drawn centred
    float starsA = 0;             // cross-fade of the HUD stars
    int timePartTime = 0;
    int buttonAddY = 5;
    int drawTime = 0;
    int allTimes[20] = {};
    std::string allObjects[20];
    int overPowerUp = -1;
    int stateWinTime = 0;
    int timex = 600;              // declared only
    float lastX1 = 0;
    float lastY1 = 0;
    float bonusX1 = 0;
    float bonusY1 = 0;
    float lastX2 = 0;
    float lastY2 = 0;
    float bonusX2 = 0;
    float bonusY2 = 0;
    float bonusRot = 0;
    float bonusOdl = 50;
    float bonusRotP = 0;
    float dBonusRotP = 0;
    int updateTime = 0;
    int znakWaitTime = 0;
    int pos1X = 33;               // the match-type buttons' spots; 2 is the active one
    int pos1Y = 632;
    int pos2X = 46;
    int pos2Y = 724;
    int pos3X = 135;
    int pos3Y = 733;
    std::shared_ptr<TLCCaption> lcCaption;  // the level-complete caption, null when none
    int changingMatchType = 0;    // pending switch: 0 none, 1 SWAP, 2 CHAIN, 3 GROUP
    platform::TList<TChip> chipsToDestroy;

    // Layout, HUD images and fonts; then the board with its data files; then
    // the texts; last the timing overlay's font.
    int setup() override;
    virtual int _setupGUI();
    virtual int _setupGame();
    virtual int _setupTexts();

    // A string of decimal digits in the digit images, from (x, y) or centred
    // on x; any other character is drawn as the digit 0. Uses the caller's
    // drawing state and changes none of it.
    virtual int drawImgText(const std::string& text, int x, int y, int centred);

    // Points scored at a screen position (x and y are not used): added to the
    // level's score; the score passing the next star threshold earns that star,
    // one star per call at most.
    virtual int addScore(int x, int y, int points);
    // A coin taken: the coin chip leaves its cell and flies to the counter.
    virtual int useCoin(const std::shared_ptr<TTile>& cell);

    // Binds a level to the screen and saves the active profile. So far only
    // the binding and the save; the board's preparation grows here. Returns 0.
    virtual int setLevel(const std::shared_ptr<TLevel>& lvl);
    // Nothing to reset between levels. Returns 0.
    virtual int resetPowerUps();

    // --- the frame loop (MainGame_loop.cpp)
    // Prepares the bound level and runs frames until a state leaves; returns
    // "PARK", "MAIN-MENU" or "RESTART-LEVEL".
    virtual std::string mainLoop();
    virtual int prepare();
    virtual int _prepareSelf();
    virtual int _prepareLog();
    virtual int _prepareMusic();
    int update() override;
    int draw() override;
    virtual int _controlGUI();
    virtual int _controlGame();
    virtual int goMENU();
    virtual int finish();
    // The play-log record of the level as it stands, with this outcome.
    virtual int log(int outcome);

    // --- the level states (MainGame_states.cpp)
    virtual int setState(const std::string& s);
    virtual int setStartData();
    virtual int _updateState();
    virtual int _STATE_Begin();
    virtual int _STATE_BEGIN1();
    virtual int _STATE_Normal();
    virtual int _STATE_WaitTryb();
    virtual int _STATE_Win();
    virtual int _STATE_win_end();
    virtual int _STATE_next_level();
    virtual int _STATE_Lose();
    virtual int _STATE_Main_menu();
    virtual int _STATE_Restart();
    virtual int _updateTime();
    virtual int WIN();
    virtual int LOSE();
    virtual int StopBlysk();
    virtual int _updateFromOtherScreen();
    // The board at rest: no debris piece alive and no chip busy.
    virtual int boardAtRest();

    // --- HUD animators and type buttons (MainGame_hud.cpp)
    virtual int _updateOzn();
    virtual int _updateHper();
    virtual int _updatePuzzleBlask();
    virtual int _updateZnak();
    virtual int _drawTrybImg();
    virtual int _drawAdditionalTip();
    virtual int _prepareTypeButtons();
    virtual int _drawBack();
    virtual int _drawGame();

    // --- HUD panels, score and time (MainGame_panels.cpp)
    virtual int _drawGUI();
    virtual int _drawPanele();
    virtual int _drawScoreLine();
    virtual int _drawTime();
    virtual int _drawAwards();
    virtual int _drawStarEffects();
    virtual int _updateGUI();
    // Text forms of the score and times (the HUD itself shows digits images).
    // n in decimal, led by zeros up to width characters.
    virtual std::string getCutString(int n, int width);
    virtual std::string getScoreString();
    // Minutes and seconds, "mm:ss".
    virtual std::string getTimeString(int t);
    virtual std::string getTimeLeft();
    virtual std::string getGameTime();

    // --- hints (MainGame_hints.cpp)
    // The timed hint of play: shows the best move, or takes it away again.
    virtual int showHint();
    // Shows the best move at once.
    virtual int showHint2();
    // The hint disappears and the next one is due after the full wait.
    virtual int hideHint();
    virtual int createArrow(int n, int x, int y, int rot);
    // The pair of arrows of a swap between two cell centres.
    virtual int createHintArrows(int x1, int y1, int x2, int y2);
    virtual int _updateArrows();
    virtual int _drawArrows();
    virtual int _drawHintInfo();
    int _drawHintLines(const std::vector<std::shared_ptr<TChip>>& chips, float a);
    // 1 when the best swap makes a match of three or more, whatever the type.
    virtual int isMatch();
    virtual int isChainBroken();
    virtual int _updateAwardsSmall();

    // --- the whole-board clear and the match-type switch (MainGame_switch.cpp)
    // n: 1 SWAP, 2 CHAIN, 3 GROUP.
    virtual int ChangeMatchType(int n);
    virtual int sendAllToOdpady();
    virtual int _prepareNapisy();
    virtual int _prepareNapisy2();

    // --- opening and closing shows (MainGame_shows.cpp)
    virtual int initFlyingTiles();
    virtual int initBegin();
    virtual int initBegin_Show0();
    virtual int initBegin_Show1();
    virtual int initBegin_Show2();
    virtual int initBegin_Show3();
    virtual int initBegin_Show4();
    virtual int initBegin_Show5();
    virtual int initBegin_Show6();
    virtual int initEnd();
    virtual int initEnd_FlyDown();
    virtual int initEnd_FlyAway();

    // --- the board effects the screen runs (MainGame_effects.cpp)
    virtual int _updateOdpady();
    virtual int _drawOdpady();
    virtual int _updateFlyingTiles();
    virtual int _drawFlyingTiles();
    virtual int _updateFlyingChips();
    virtual int _drawFlyingChips();
    virtual int _updateFlyingCash();
    virtual int _drawFlyingCash();
    // Fresh flying-tile and debris lists for a level being bound.
    virtual int _bindEffectLists();
    // Fresh ghost, flying-chip and cash lists for a run of the level.
    virtual int _prepareEffectLists();
    virtual int _destroyChipFantoms();

    // --- the power-up bar: unlocking, charging, firing (MainGame_powerups.cpp)
    // Slots 0 to 5: hammer, cross fire, random removal, shuffle, change some,
    // vanish colour. Only the slots the campaign has unlocked keep their kind.
    virtual int _preparePowerUps();
    // Hover and click of the bar, in "NORMAL".
    virtual int _updatePowerUpsOver();
    // Fires power-up k (0 to 5; anything else does nothing); no charge test.
    virtual int useBonus(int k);
    virtual int useBonus_hammer();
    virtual int useBonus_bomba();
    virtual int useBonus_losoweUsun();
    virtual int useBonus_shuffle();
    virtual int useBonus_zamienNiektore();
    virtual int useBonus_VanishColor();
    // The flash of a slot that has just become full.
    virtual int ShowPowerUp(int i);
    // The screen point of button n, counted from 1; null for any other n.
    virtual std::shared_ptr<TDim> getPowerUpDim(int n);
    // The bar's drawing (MainGame_powerups_draw.cpp).
    virtual int _drawPowerUps();
    virtual int _drawPowerUpShowEffect(int slot, int x, int y);
    virtual int _updatePowerUpShow();
    virtual int _drawBonusImg();
    virtual int _drawBonusIMGDir(const platform::ImagePtr& image);

    // --- power-up actions on the board (MainGame_poweractions.cpp)
    // Each acts only on a left press in this frame, then spends the charge.
    virtual int useHammerOnTile(const std::shared_ptr<TTile>& t);
    virtual int useHammerOnTile2(const std::shared_ptr<TTile>& t);
    int hammerStruck();
    virtual int useCrossFireOnTile(const std::shared_ptr<TTile>& t);
    virtual int useZamienOnTile(const std::shared_ptr<TTile>& t);
    virtual int useVanishOnTile(const std::shared_ptr<TTile>& t);
    // A lightning run from (x, y) over n chips drawn at random.
    virtual int FireLightning(int x, int y, int n);
    // The playable cells on the two diagonals through (r, c), nearest first;
    // (r, c) itself four times.
    virtual platform::TList<TTile> createTilesListForCrossFireX(int r, int c);
    virtual platform::TList<TTile> createTilesListByRound(int r, int c);
    virtual int goodDim(int r, int c);
    virtual int GenerateCrossParticles(int r, int c, int dr, int dc, float t);
    virtual int GenerateCrossParticlesMale(int r, int c, int dr, int dc, float t);
    virtual int generateStarsEffect(int x, int y);

    // --- targeting of an armed tool (MainGame_targeting.cpp)
    virtual int _updateTryb();
    virtual int _updateTileOverClear();
    virtual int _updateTileOver(const std::shared_ptr<TTile>& t);
    virtual int _updateTileOverCrossfire(const std::shared_ptr<TTile>& t);
    virtual int _updateTileVanish(const std::shared_ptr<TTile>& t);
    virtual int _updateTileZamien(const std::shared_ptr<TTile>& t);
    virtual int vanishListNotGood(const platform::TList<TChip>& list, const TChipDataPtr& kind);
    virtual int _updateBonusParticles(int x, int y);

    // --- debug keys (MainGame_debug.cpp); nothing without the cheats marker
    virtual int _controlKEYBOARD();
    // The debug keys of "NORMAL": bonus chips under the pointer, tile sets.
    virtual int _controlKEYBOARDNormal();
    virtual int CHEATWIN();
    virtual int CHEATRestart();
    virtual int setTiles1();
    virtual int setTiles2();
    virtual int setTiles3();
    virtual int setTiles4();
    virtual int setTiles5();

private:
    int showSwapArrows();
    int growingSquare(int pattern);
    int sweep(int pattern);
};

// The score bar's fill in pixels for a star count and score against the
// three star thresholds, within 0 and the bar's width w.
// The whole part, a point and the first decimal, both cut: 3.75 gives "3.7".
std::string cutFloat(float f);

float scoreLineLength(int stars, int score, int score1, int score2, int score3, float w);

// The milliseconds without activity before a hint.
constexpr int CONST_HINT_WAIT_TIME = 10000;

// What the level screen runs over itself that other parts of the game build:
// the win and lose screens (each a modal loop drawn over the level screen).
// Until they are set, the win goes straight on and a loss restarts the level.
struct TLevelScreenLinks {
    std::function<void()> winScreen;
    std::function<std::string()> loseScreen;  // "RESTART" or "MAIN-MENU"
    // The award check after a use of power-up `slot` (its pop-up runs modally
    // over the level screen); nothing until the awards are there.
    std::function<void(int slot)> powerUpAward;
};

// The picture set of a hero: 0 the girl's, any other value the boy's.
inline int heroSet(int hero) { return hero == 0 ? 0 : 1; }
extern TLevelScreenLinks levelScreenLinks;

// The one level screen, created by the program's entry; null before that.
extern TMainGame* mainGame;
