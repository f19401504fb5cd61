// The editor as a screen: set-up of its board, images and layout, the palette
// picks and cell edits of a frame, its drawing, and the endless frame loop.
#include <filesystem>

#include "board/BackGround.h"
#include "board/Tile.h"
#include "framework/GlobalSnd.h"
#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/SystemFolders.h"
#include "framework/data/Fonts.h"
#include "framework/gui/Dim.h"
#include "framework/gui/Gui.h"
#include "framework/gui/GuiObject.h"
#include "framework/gui/RGB.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "play/MainGame.h"
#include "tools/Editor.h"

namespace {

// Centre of item k of a palette laid out from (x, y), n per row, step apart.
void itemCentre(int k, float x, float y, int perRow, float step, float& cx, float& cy) {
    // Items fill rows left to right: with 3 per row and step 42 from (900, 60), item 4 sits in
    // column 1, row 1, centred at (942, 102).
    cx = x + static_cast<float>(k % perRow) * step;
    cy = y + static_cast<float>(k / perRow) * step;
}

// Resets colour, alpha, blend, scale and rotation to neutral; the draw routines call it around
// their own changes so no setting leaks from one panel into the next.
void plain() {
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setBlend(platform::Blend::Alpha);
    platform::setScale(1, 1);
    platform::setRotation(0);
}

// Hover draws a faint Light-blend copy of the image over the item, and pick draws a green-tinted
// copy; each branch restores the colour, blend and alpha it changed.
void marks(const platform::ImagePtr& img, float x, float y, bool hover, bool pick) {
    if (hover) {
        platform::setBlend(platform::Blend::Light);
        platform::setAlpha(0.3f);
        platform::drawImage(img, x, y);
        platform::setBlend(platform::Blend::Alpha);
        platform::setAlpha(1.0f);
    }
    if (pick) {
        platform::setColor(0, 255, 0);
        platform::drawImage(img, x, y);
        platform::setColor(255, 255, 255);
    }
}

// The file panel: a path typed on the editor's own screen. A name alone is
// taken in the folder given; a path with folders, as the README writes it,
// starts from the current folder (the data folder), and so does an absolute
// one. Enter takes it, Esc (or Enter on nothing) cancels.
std::string pathPrompt(TEditor& ed, const std::string& title, bool save, const std::string& folder) {
    // Blocks in its own frame loop until Enter or Esc; each pass redraws the editor under a dark
    // box showing the title, the folder rule and the text so far.
    std::string text;
    platform::flushKeys();
    for (;;) {
        platform::setClearColor(0, 0, 0);
        platform::cls();
        ed.draw();
        plain();
        platform::setColor(0, 0, 0);
        platform::setAlpha(0.8f);
        platform::drawRect(112, 330, 800, 110);
        plain();
        platform::setFont(ed.font1);
        platform::drawText(title + (save ? " (save)" : " (open)") + ", Enter = OK, Esc = cancel", 130, 345);
        platform::drawText("A name alone goes in " + folder + "; a path with folders starts from the data folder.", 130,
                           365);
        platform::drawText(text + "_", 130, 400);
        platform::present();
        // Closing the window during the prompt ends the program at once instead of returning to
        // the editor.
        if (platform::appQuitRequested()) platform::endProgram(0);
        // Letters typed here must not reach the editor's own keys afterwards,
        // so every way out drops what is pending.
        bool done = false, cancelled = false;
        // Queued characters are read in order, and reading stops at the first Enter or Esc;
        // printable ones below 127 are appended and others dropped.
        for (int ch = platform::getChar(); ch && !done; ch = platform::getChar()) {
            if (ch == 13 || ch == 10) done = true;
            else if (ch == 27) done = cancelled = true;
            else if (ch >= 32 && ch < 127) text += static_cast<char>(ch);
        }
        // The key polls catch Enter and Esc even when they come as key hits rather than
        // characters.
        if (platform::keyHit(13)) done = true;
        if (platform::keyHit(27)) done = cancelled = true;
        // Each hit of key 8 counted this frame removes one character, never going below empty.
        for (int n = platform::keyHit(8); n > 0 && !text.empty(); --n) text.pop_back();
        if (done) {
            platform::flushKeys();
            // Confirmed text goes through editorPath, so Enter on empty text also yields "" and
            // reads as a cancel.
            return cancelled ? std::string() : editorPath(text, folder);
        }
    }
}

}  // namespace

// Must run before prepare and the frame loop: it loads the board and every image the draw routines
// use, then assigns the real hooks, replacing any already set.
int TEditor::setup() {
    setupBoard();
    m3Game->loadOverImg("gfx/select.png", 5, 5);
    for (int k = 0; k < 2; ++k) {
        // Only the chest images are read through bdir; the other paths are relative to the current
        // folder, which the editor program points at the data folder.
        m3Game->chestImg[k] = platform::loadImage(bdir + (k ? "gfx/tiles/chest1.png" : "gfx/tiles/chest.png"));
        platform::midHandle(m3Game->chestImg[k]);
    }
    gamePanelImg = platform::loadImage("_MATERIALY/pomoc.png");
    TTile::chainImg[0] = platform::loadImage("gfx/tiles/chain.png");
    TTile::chainImg[1] = platform::loadImage("gfx/tiles/chain2.png");
    m3Game->linia = platform::loadImage("gfx/gui/maingame/linia.png");
    platform::setHandle(m3Game->linia, static_cast<float>(platform::imageWidth(m3Game->linia) / 2), 1);
    platform::midHandle(TTile::chainImg[0]);
    platform::midHandle(TTile::chainImg[1]);
    font1 = FMLoadImageFont("gfx/fonts/bluehigh.ttf", 14);
    Gui = loadGui("gfx/gui/editor/editor.gui");
    const char* images[3] = {"gfx/gui/editor/chip-creator.png", "gfx/tiles/chain.png", "gfx/tiles/chain2.png"};
    int k = 0;
    // Tool images cycle through the three files by position: tool 0 gets the creator image, tools
    // 1 and 2 the chains, and a fourth would get the creator image again.
    editedTile.forEach([&](const TEDTilePtr& t) {
        t->img = platform::loadImage(images[k++ % 3]);
        platform::midHandle(t->img);
    });
    // The creator marker drawn over board cells reuses the first tool's image; with no tools it
    // stays null.
    crImg = editedTile.first() ? editedTile.first()->img : nullptr;
    confirm = [](const std::string& q, bool serious) { return platform::confirm(q, serious); };
    filePanel = [this](const std::string& title, const std::string&, bool save, const std::string& folder) {
        return pathPrompt(*this, title, save, folder);
    };
    reopenGraphics = [] {};  // one window and one context: images stay valid
    quit = [] { platform::endProgram(0); };
    // Without a level screen the binding does nothing, so new and loaded levels then stay only in
    // the editor.
    bindToLevelScreen = [](const TLevelPtr& lvl) {
        if (mainGame) mainGame->setLevel(lvl);
    };
    return 0;
}

// ---- frame update ----

int TEditor::_updateTilesPick() {
    // Hover is cleared only here, so this pick must run first in a frame; the later palette picks
    // only overwrite it, and the last palette hit wins.
    over = TEditorItem{};
    int k = 0;
    m3Game->tilesList.forEach([&](const TTileDataPtr& t) {
        float cx, cy;
        itemCentre(k++, tileX, tileY, 3, 42, cx, cy);
        if (mouse->inRect(static_cast<int>(cx - 21), static_cast<int>(cy - 21), 42, 42)) over = TEditorItem{t, nullptr, nullptr};
    });
    // A press over a tile makes it the pick for later cell edits; a press elsewhere keeps the old
    // pick.
    if (over.tile && mouse->leftPressed) picked = over;
    return 0;
}

int TEditor::_updateSpecTilesPick() {
    int k = 0;
    editedTile.forEach([&](const TEDTilePtr& t) {
        float cx, cy;
        itemCentre(k++, specTileX, specTileY, 3, 42, cx, cy);
        if (mouse->inRect(static_cast<int>(cx - 21), static_cast<int>(cy - 21), 42, 42)) over = TEditorItem{nullptr, t, nullptr};
    });
    if (over.tool && mouse->leftPressed) picked = over;
    return 0;
}

int TEditor::_updateChipsPick() {
    int k = 0;
    m3Game->chipsList.forEach([&](const TChipDataPtr& c) {
        float cx, cy;
        // Chips are packed five per row, 31.5 apart: item 7 from (880, 410) lands in column 2, row
        // 1, centred at (943, 441.5).
        itemCentre(k++, chipsX, chipsY, 5, 31.5f, cx, cy);
        if (mouse->inRect(static_cast<int>(cx - 15.75f), static_cast<int>(cy - 15.75f), 31, 31))
            over = TEditorItem{nullptr, nullptr, c};
    });
    if (over.chip && mouse->leftPressed) {
        // The click is taken here so that no later step of the frame puts it.
        TChipDataPtr kind = over.chip;
        picked = over;
        checkPickedTile(kind);
        // Clearing the press also keeps _updateBonusesPick and _updateLevelEdit, which run later
        // this frame, from acting on the same click.
        mouse->leftPressed = 0;
        // In replace mode the first chip picked is kept as the kind to replace, and the next pick
        // runs replaceChips with it.
        if (replaceAction == 1) {
            if (!toReplace) toReplace = kind;
            else replaceChips();
        }
    }
    return 0;
}

int TEditor::_updateBonusesPick() {
    int k = 0;
    m3Game->bonusList.forEach([&](const TChipDataPtr& c) {
        float cx, cy;
        itemCentre(k++, bonusX, bonusY, 3, 42, cx, cy);
        if (mouse->inRect(static_cast<int>(cx - 21), static_cast<int>(cy - 21), 42, 42)) over = TEditorItem{nullptr, nullptr, c};
    });
    // Bonus kinds share the chip slot of over and picked with the chip palette.
    if (over.chip && mouse->leftPressed) {
        picked = over;
        checkPickedTile(over.chip);
    }
    return 0;
}

int TEditor::_updateLevelEdit() {
    // The board works out which cell lies under the mouse; with none, no cell edit happens this
    // frame.
    m3Game->_updateTileOver_EDITOR(1);
    lOver = m3Game->overTile;
    if (!lOver) return 0;
    if (platform::keyHit(32)) stepChest();
    if (mouse->rightPressed) removeFromTile();
    // A right press wins when both buttons are down: the cell is cleared and nothing is put.
    if (mouse->leftPressed && !mouse->rightPressed && !picked.none()) putInTile(picked);
    return 0;
}

int TEditor::_updateSpecGui() {
    if (!Gui || !level) return 0;
    const std::string& t = level->matchType;
    // An unknown match type leaves the three buttons' colours as they were.
    if (t != "SWAP" && t != "CHAIN" && t != "GROUP") return 0;
    const char* ids[3] = {"swap", "chain", "group"};
    const char* types[3] = {"SWAP", "CHAIN", "GROUP"};
    for (int k = 0; k < 3; ++k)
        if (auto item = Gui->getItem(ids[k])) item->rgb = t == types[k] ? createRGB(0, 255, 0) : createRGB(255, 255, 255);
    return 0;
}

// Palette picks run before cell edits, so a chip click cleared in _updateChipsPick cannot also
// edit the board.
int TEditor::update() {
    _updateSystem(0);
    // The palettes take input only while showAll is 1, the same condition under which draw shows
    // them.
    if (showAll == 1) {
        _updateTilesPick();
        _updateSpecTilesPick();
        _updateChipsPick();
        _updateBonusesPick();
    }
    _updateLevelEdit();
    _updateSpecGui();
    return _updateGui();
}

// ---- drawing ----

int TEditor::_drawBack() {
    plain();
    m3Game->_drawBackGround();
    plain();
    return 0;
}

int TEditor::_drawLevel() {
    m3Game->drawEDITOR();
    plain();
    for (int r = 0; r < level->rows; ++r)
        for (int c = 0; c < level->cols; ++c) {
            auto cell = level->getTile(r, c);
            // Cells with a creator get the marker image at their on-screen position; cells without
            // a position are skipped.
            if (cell && cell->creator && cell->dim) platform::drawImage(crImg, cell->dim->x, cell->dim->y);
        }
    plain();
    platform::drawImage(gamePanelImg, 0, 0);
    return 0;
}

int TEditor::_drawPanel() {
    plain();
    platform::setFont(font1);
    // Only the file name's stem is shown: "levels/a12.lvl" shows as "a12".
    platform::drawText("URL: " + std::filesystem::path(fileName).stem().string(), 620, 10);
    platform::drawText("TIME: " + getTimeString(level->czas), 620, 25);
    platform::drawText("(SPACE) - put/remove chest", 620, 40);
    // The refusal bar appears only while loadRefused holds text.
    if (!loadRefused.empty()) {
        platform::setColor(0, 0, 0);
        platform::setAlpha(0.8f);
        platform::drawRect(190, 736, 830, 26);
        plain();
        platform::setFont(font1);
        platform::setColor(255, 210, 90);
        platform::drawText(loadRefused, 200, 742);
        plain();
    }
    return 0;
}

int TEditor::_drawTiles() {
    plain();
    int k = 0;
    m3Game->tilesList.forEach([&](const TTileDataPtr& t) {
        float cx, cy;
        itemCentre(k++, tileX, tileY, 3, 42, cx, cy);
        t->draw(static_cast<int>(cx), static_cast<int>(cy), 0, 1);
        // Marks use the integer centre the tile was drawn at, so the overlay lines up with it.
        marks(t->gfx, static_cast<float>(static_cast<int>(cx)), static_cast<float>(static_cast<int>(cy)), over.tile == t,
              picked.tile == t);
    });
    return 0;
}

int TEditor::_drawBonuses() {
    plain();
    int k = 0;
    m3Game->bonusList.forEach([&](const TChipDataPtr& c) {
        float cx, cy;
        itemCentre(k++, bonusX, bonusY, 3, 42, cx, cy);
        // Kinds already among the level's available bonuses get a half-transparent red square
        // behind them.
        if (level->availableBonus.contains(c)) {
            platform::setColor(255, 0, 0);
            platform::setAlpha(0.5f);
            platform::drawRect(cx - 21, cy - 21, 42, 42);
            platform::setColor(255, 255, 255);
            platform::setAlpha(1.0f);
        }
        platform::drawImage(c->gfx, cx, cy);
        marks(c->gfx, cx, cy, over.chip == c, picked.chip == c);
    });
    return 0;
}

int TEditor::_drawSpecTiles() {
    plain();
    int k = 0;
    editedTile.forEach([&](const TEDTilePtr& t) {
        float cx, cy;
        itemCentre(k++, specTileX, specTileY, 3, 42, cx, cy);
        platform::drawImage(t->img, cx, cy);
        marks(t->img, cx, cy, over.tool == t, picked.tool == t);
    });
    return 0;
}

int TEditor::_drawChips() {
    plain();
    int k = 0;
    m3Game->chipsList.forEach([&](const TChipDataPtr& c) {
        float cx, cy;
        itemCentre(k++, chipsX, chipsY, 5, 31.5f, cx, cy);
        platform::setScale(0.75f, 0.75f);
        // The red square marks kinds the level already offers; the "used" text below counts them.
        if (level->availableChips.contains(c)) {
            platform::setColor(255, 0, 0);
            platform::setAlpha(0.5f);
            platform::drawRect(cx - 15.75f, cy - 15.75f, 42, 42);
            platform::setColor(255, 255, 255);
            platform::setAlpha(1.0f);
        }
        float tx = static_cast<float>(static_cast<int>(cx)), ty = static_cast<float>(static_cast<int>(cy));
        platform::drawImage(c->gfx, tx, ty);
        marks(c->gfx, tx, ty, over.chip == c, false);
        marks(c->gfx, cx, cy, false, picked.chip == c);
    });
    plain();
    platform::drawText("used: " + std::to_string(level->availableChips.count()), 940, 720);
    return 0;
}

int TEditor::_drawMatchedChips() {
    // No match boxes in CHAIN mode; for the other types each chip in matchesList gets a red
    // 42-pixel box on its cell.
    if (level->matchType == "CHAIN") return 0;
    platform::setColor(255, 0, 0);
    platform::setAlpha(0.4f);
    platform::setScale(1, 1);
    platform::setRotation(0);
    matchesList.forEach([&](const TChipPtr& ch) {
        if (ch->tile && ch->tile->dim) platform::drawRect(ch->tile->dim->x - 21, ch->tile->dim->y - 21, 42, 42);
    });
    platform::setColor(255, 255, 255);
    platform::setAlpha(1.0f);
    return 0;
}

int TEditor::draw() {
    if (!level || !m3Game) return 0;
    _drawBack();
    _drawLevel();
    _drawPanel();
    if (showAll == 1) {
        _drawTiles();
        _drawBonuses();
        _drawSpecTiles();
        _drawChips();
    }
    _drawMatchedChips();
    // The GUI is drawn last so its buttons stay on top of the board and palettes.
    return _drawGui();
}

int TEditor::mainLoop() {
    // prepare runs once; the loop never returns and leaves only when the program ends.
    prepare();
    for (;;) {
        platform::cls();
        update();
        draw();
        platform::present();
        std::string clicked;
        // Buttons are tested after the frame is shown, in this fixed order; only the first one
        // reporting a click is passed on, and "" means none.
        for (const char* id : {"EXIT", "LOAD", "SAVE", "NEW", "ADDLEFT", "ADDRIGHT", "ADDUP", "ADDDOWN", "REMOVELEFT",
                               "REMOVERIGHT", "REMOVEUP", "REMOVEDOWN", "SWAP", "CHAIN", "GROUP", "RANDOM", "prevback",
                               "nextback", "plus", "minus"})
            if (Gui && Gui->clickedItem(id)) {
                clicked = id;
                break;
            }
        runCommands(clicked, [](int key) { return platform::keyHit(key); });
    }
}

int initEditor() {
    // An existing editor is reused and only set up again.
    if (!editor) editor = std::make_shared<TEditor>();
    editor->setup();
    if (mainGame) mainGame->setup();
    // Clearing the shared sound table is what mutes effects in the editor.
    globalSnd.sounds.clear();
    return 0;
}
