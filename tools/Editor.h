// The level editor: one level on a board of its own, edited cell by cell,
// resized on its four sides, filled, and saved to or loaded from level files.
// Dialogs (yes/no, file panel) and the binding of the edited level to the level
// screen come in as hooks, so the editor runs headless in tests and the
// program wires the real ones.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/TileData.h"
#include "framework/Ekran.h"
#include "platform/Graphics.h"
#include "platform/List.h"

// One tool of the special-tile palette: 1 chip creator, 2 chain, 3 double chain.
class TEDTile {
public:
    int id = 0;
    platform::ImagePtr img;
};
using TEDTilePtr = std::shared_ptr<TEDTile>;

// A palette item: exactly one of the three is set, or none.
struct TEditorItem {
    TTileDataPtr tile;
    TEDTilePtr tool;
    TChipDataPtr chip;
    bool none() const { return !tile && !tool && !chip; }
};

class TEditor : public TEkran {
public:
    TEditor();
    ~TEditor() override = default;

    platform::TList<TEDTile> editedTile;
    platform::TList<TChip> matchesList;
    std::shared_ptr<TM3Game> m3Game;
    TLevelPtr level;
    platform::ImagePtr crImg;
    platform::ImagePtr gamePanelImg;
    platform::FontPtr font1;
    float tileX = 900, tileY = 60;
    float chipsX = 880, chipsY = 410;
    float specTileX = 900, specTileY = 200;
    float bonusX = 900, bonusY = 250;
    float levelX = 512;
    float levelY = 420;
    TTilePtr lOver;
    TEditorItem over;
    TEditorItem picked;
    int replaceAction = 0;
    TChipDataPtr toReplace;
    std::string fileName;
    // Why the last load was refused, shown at the foot of the editor's
    // screen until the next load; "" when it was not.
    std::string loadRefused;
    int showAll = 0;
    int numerLevelu = 0;

    // Hooks. confirm(question, serious) answers yes; filePanel(title, filter,
    // save, folder) gives a path or "" on cancel; bindToLevelScreen hands a new
    // or loaded level to the level screen; reopenGraphics runs before a load;
    // quit ends the program.
    std::function<bool(const std::string&, bool)> confirm;
    std::function<std::string(const std::string&, const std::string&, bool, const std::string&)> filePanel;
    std::function<void(const TLevelPtr&)> bindToLevelScreen;
    std::function<void()> reopenGraphics;
    std::function<void()> quit;

    // Board data from the current folder; backgrounds are read only when the
    // catalogue is still empty, so browsing wraps on real ids.
    virtual int setupBoard();
    virtual int prepare();
    // Board, images, font and layout, all from the current folder.
    int setup() override;
    int draw() override;
    int update() override;
    // Runs until the program ends.
    int mainLoop();

    int _drawBack();
    int _drawLevel();
    int _drawPanel();
    int _drawTiles();
    int _drawSpecTiles();
    int _drawBonuses();
    int _drawChips();
    int _drawMatchedChips();
    int _updateTilesPick();
    int _updateSpecTilesPick();
    int _updateChipsPick();
    int _updateBonusesPick();
    int _updateLevelEdit();
    int _updateSpecGui();

    // Per-frame command tests in their fixed order: clicked is the id of the
    // widget clicked this frame ("" for none), keyHit the platform's key poll.
    int runCommands(const std::string& clicked, const std::function<int(int)>& keyHit);

    // Cell editing.
    int removeFromTile();
    int putInTile(const TEditorItem& item);
    int replaceChips();
    // The chip palette's pick follow-up (toggle, replace-mode step).
    int pickChip(const TChipDataPtr& kind);
    int stepChest();

    int time_plus();
    int time_minus();
    int background_prev();
    int background_next();
    int SET_MATCH_SWAP();
    int SET_MATCH_CHAIN();
    int SET_MATCH_GROUP();

    int ADD_LEFT();
    int ADD_RIGHT();
    int ADD_UP();
    int ADD_DOWN();
    int REMOVE_LEFT();
    int REMOVE_RIGHT();
    int REMOVE_UP();
    int REMOVE_DOWN();

    int level_RANDOM();
    int level_NEW();
    int level_SAVE();
    int level_LOAD();
    int _load_level(const std::string& path);
    int noCreators();
    int createMatchesList();
    int checkPickedTile(const TChipDataPtr& kind);
    int checkPickedTile2(const TChipDataPtr& kind);

    // "m:ss" of the level time, as the status text shows it.
    std::string getTimeString(int seconds) const;

private:
    // Rebuilds the grid as newRows x newCols: each old cell goes to (r + dr,
    // c + dc) when that lies inside; positions left empty get plain cells.
    void regrid(int newRows, int newCols, int dr, int dc);
    void afterResize(bool rebuildMatches);
    void afterCellChange();
};

extern std::shared_ptr<TEditor> editor;

// Sets up the editor and the level screen for editing and mutes sound effects.
int initEditor();

// The path a file panel's typed text names: a name alone lies in the panel's
// folder; a text with a folder in it (or an absolute path) is taken as it is,
// from the current folder. Nothing typed gives "" (cancelled).
std::string editorPath(const std::string& typed, const std::string& folder);
