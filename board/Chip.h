// A chip on the board: its kind, its offset from its cell, its animation
// values and the string state machine that animates every move the board asks
// of it. The board relinks chips between cells and sets a state; the chip
// animates it frame by frame and reports through an event string when it ends.
#pragma once

#include <memory>
#include <string>

#include "board/ChipData.h"
#include "platform/Graphics.h"

class TTile;
class TDim;
class TOdpad;
class TFlyingChip;
class TM3Game;

class TChip {
public:
    TChip();  // three random draws: dShakeP, sasX, sasY
    virtual ~TChip() = default;

    std::shared_ptr<TFlyingChip> _flyingChip;
    TChipDataPtr cd;
    int coinTime = 0;
    int coinFrame = 0;
    int coinSpeedTime = 100;
    int coinTimeFrame = 200;
    unsigned coinPlayedFrame = 0;  // the board's played frame of the coin's last speed-up
    int r = 0;
    int c = 0;
    float screenX = 0;
    float screenY = 0;
    float adx = 0;
    float adY = 0;
    float rot = 0;
    float a = 1;
    float s = 1;
    int frame = 0;
    float sx = 1;
    float sy = 1;
    float destrA = 0;
    float p = 0;
    float destrChain = 1;
    std::string state;  // stored upper-cased, empty when resting
    std::string lastState;
    TChipDataPtr docelowyChip;            // pending change of kind
    std::shared_ptr<TTile> docelowyTile;  // cell the chip flies to
    std::shared_ptr<TDim> startDim;
    std::shared_ptr<TDim> endDim;
    std::shared_ptr<TDim> mDim;
    float tileP = 0;
    float changeP = 0;
    std::shared_ptr<TOdpad> _odpad;
    std::string lastAvState;
    std::shared_ptr<TTile> tile;  // back link to the cell; set by TTile::setChip
    int oznaczony = 0;
    int bylUsuwanyLancuch = 0;
    int _reverse = 1;
    int bylOddanyRes = 0;
    int reversing = 0;
    int destroyTime = 0;
    int startTime = 0;
    float xSpeed = 0;
    float ySpeed = 0;
    float _ax = 0;
    float _ay = 0;  // vertical speed of falls and of the hop
    int destroyType = 0;
    float overRot = 0;
    float overP = 0;
    float doverP = 0;
    float shakeP = 0;
    float dShakeP = 1;
    float asx = 0;
    float asy = 0;
    float sasX = 0;
    float sasY = 0;
    int partTime = 0;
    float speCRot = 0;
    float aBlask = 0;
    float dABlask = 0;
    float blaskRot = 0;
    int blaskTime = 0;
    int bylUsuwany = 0;
    float trzas = 0;
    float dTrzas = 0;
    int eCount = 0;
    float posA = 0;
    float dPosA = 0;
    float shakePower = 0;
    float trSpeed = 0;
    float trzasPer = 0;
    int trzasStartTime = 0;
    int toOdpad = 0;
    float powerUpP = 0;
    int powerPartTime = 0;
    int shakeDir = 0;
    int specZatrzas = 0;
    int powerUpUsed = 0;

    static platform::ImagePtr coinImg[21];
    static platform::ImagePtr poswiata[2];

    // The board this chip plays on: its cell's level's, else its cell kind's,
    // else its own kind's; null for a chip on no board.
    TM3Game* board() const;
    float cellW() const;
    float cellH() const;
    // The kind's values with a missing kind read as id 0, no type, no coin.
    int kindId() const { return cd ? cd->id : 0; }
    const std::string& kindTyp() const;

    // Queries.
    virtual int isInPair();
    virtual int isPicked();
    virtual int isSwaping();
    virtual int isMovingCheckSwap();
    virtual int isMoving();
    virtual int isBonus();
    virtual int isCoin();
    virtual int doingNothing();
    int eraseMe();

    // Setters and the state machine.
    virtual int setState(const std::string& newState);
    int setMyAlpha(float alpha);
    int setChipData(const TChipDataPtr& kind);
    int setDestroyType(int type);
    virtual std::string update();
    virtual std::string _update_state();
    virtual std::string finishMove();

    // Movement (the handlers of the move, fall, hop, landing and entry states).
    int _update_tile_Position();
    int _update_settings();
    int moveUpToFall();
    int moveDownToFall();
    std::string _update_move_left();
    std::string _update_move_right();
    std::string _update_move_up();
    std::string _update_move_down();
    std::string _update_move_left_up();
    std::string _update_move_right_up();
    std::string _update_move_left_down();
    std::string _update_move_right_down();
    std::string _update_move_up_to_fall();
    std::string _update_move_down_to_fall();
    std::string _update_fall_down();
    std::string _update_fall_left_down();
    std::string _update_fall_right_down();
    std::string _update_land();
    std::string _update_land_back();
    std::string _update_show();
    std::string _update_show_2();
    std::string _update_LIE();
    std::string _update_replace();

    // Destruction, chain break, change of kind and flight.
    std::string _update_destroy();
    std::string _update_destroy_chain();
    int _update_change();
    int _update_tileFly();
    int giveScore();
    int giveScore2();
    int sendMeDown();
    int SendToOdpad(int delay);

    // Idle and power-up animations: the picked and group wobbles, the puzzle
    // glow, the sparks of a bonus chip and the latch (a series of jolts).
    int _update_picked();
    int _update_not_picked();
    int _update_powerUp();
    int _update_bonusRot();
    int _updateZatrzas();
    int _update_PuzzleChip();
    int _update_powerUp_Bomb();
    int _update_PowerUp_Suck();
    int _update_PowerUp_Rotate();
    int _update_PowerUp_CrossFire();
    int zatrzas(float power, float speed, int delay);
    // The tremble of a hovered group: one pulse shared by every chip,
    // advanced once a frame by its caller, and each chip's swing
    // (_update_shaking), faster with a larger speed; a factor below 1 damps it.
    static int _update_over_Group();
    static float overPGroup;
    static float dOverPGroup;
    int _update_shaking(float speed, float factor);

    // Actions the rest of the game takes on a chip.
    int giveResource(int amount);
    int destroyChain(int delay);
    int destroy(int delay);
    int DeleteMe();
    int vanish();
    int FinishChanging();
    int replaceChipData(const TChipDataPtr& kind);
    int changeTo(const TChipDataPtr& kind, int blast);
    int flyToTile(const std::shared_ptr<TTile>& target);
    int reverse();
    std::string getMoveReverse();
    int POWERUP();
    int BONUS_SHUFFLE();
    int BONUS_CROSSFIRE();
    int BONUS_HORIZONTAL();
    int BONUS_VERTICAL();
    int BONUS_BOMB();
    int BONUS_SUCK();
    int BONUS_ROTATE();

    // Looks (drawn by the board's chip layer and by effects).
    int generateDestroyParticlesBomb();
    int generateDestroyParticlesCross();
    int generateDestroyParticlesNormal(int ignored);
    int generateDestroyParticlesFireHORIZONTAL();
    int generateDestroyParticlesFireVERTICAL();
    virtual int draw(float x, float y, int over);
    virtual int draw_EDITOR(float x, float y, int over);
    int drawLIghtned(float x, float y, int over);
    int drawLIghtned1(float x, float y);
    int drawHintChain(float x, float y);
    int drawLIghtnedGroup(float x, float y);
    int drawLIghtnedGroup1(float x, float y, float k);
    int drawCoin(float x, float y, int over);
    // Whether the board has played a frame since the coin last sped up (and
    // notes this one).
    bool coinPlayedOn();
    int drawNormal(float x, float y, int over);
    int drawNormal2(float x, float y, int ignored, float scale);
    int drawNormalSpec();
    int drawChain();
    int drawPuzzleChipEfekt();
    float getShakeX();
    float getShakeY();

private:
    std::string finishStraight(float& offset);
    std::string accelerate(bool diagonal, float dir);
    void hitCell();
    void emitTypedParticles();
};

using TChipPtr = std::shared_ptr<TChip>;

// A new chip of the given kind (which may be null), on no cell yet.
TChipPtr createChip(const TChipDataPtr& cd);
