// The mini-dialogs: short comic conversations played over the park at fixed
// moments of its rebuilding. A dialog is a row of talks; a talk is one speech
// bubble beside its speaker's portrait (the player's hero on the left, the
// other hero or the witch on the right), shown until the player clicks.
//
// data/dialogs.dat lists them; the texts are lines of txt/<lang>/dialogs.txt:
//
//   dialogs {
//   	i = 1
//   	dialog1 {
//   		id = 2
//   		level = 0           level and stage of a start by itself (spec 0)
//   		stage = 0
//   		both = 0
//   		spec = 2            0 starts by itself on its screen; 1 moves the park on when it ends
//   		screen = "PARK"     "PARK" or "MAIN-GAME"; anything else: started by id only
//   		i = 1
//   		text1 = 1, 3, 300, 0, 0, 1, 0, 0, 0
//   	}
//   }
//
// A talk's nine values: speaker (0 other hero, 1 own hero, 2 witch), text
// line, wrap width, text offset x, y, font (0 32 px, 1 26 px, 2 20 px),
// picture (0 none, p: gfx/comic/image<p-1>.png), picture offset x, y.
//
// The active profile keeps the dialogs still to come (pending); each record
// starts once, when it is taken out of that list.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Graphics.h"
#include "platform/List.h"

class TEkran;
class TRCMFile;
class TTxtFile;

class TTalk {
public:
    virtual ~TTalk() = default;

    std::string txt;
    int player = 0;  // 0 the other hero, 1 the player's hero, 2 the witch
    int fontN = 0;   // 0..2; any other number in the file reads as 0
    int adX = 0, adY = 0;
    int imgAdX = 0, imgAdY = 0;
    int width = 0;
    platform::ImagePtr img;  // picture in the bubble, handle at its centre; null for none
    float showPer = 0;       // 0 hidden .. 1 shown
    float dShowPer = 0;      // the fade's target
    float h = 0;             // half the text block's height

    static std::array<platform::FontPtr, 3> font;
    static platform::ImagePtr comicImg;  // the bubble, handle (377, 228)
    static const int minus = 50;         // how far bubble, picture and text are lifted

    // Steps the fade and draws portrait, bubble, picture and text.
    virtual int draw();
    // How far an image is pushed down while the talk is not fully shown.
    virtual float CountVY(const platform::ImagePtr& image);
};
using TTalkPtr = std::shared_ptr<TTalk>;

class TDialog {
public:
    virtual ~TDialog() = default;

    TTalkPtr actTalk;  // shown or fading in
    TTalkPtr oldTalk;  // fading out
    int id = 0;
    platform::TList<TTalk> talks;  // not yet shown, used up as the dialog plays
    int both = 0;
    int level = 0;
    int stage = 0;
    TEkran* screen = nullptr;  // where it starts by itself; null: started by id only
    int spec = 0;
    int bylo = 0;

    // Portraits of the two heroes by district (stage - 1) and gender (0 female, 1 male).
    static std::array<std::array<platform::ImagePtr, 2>, 5> image;
    static platform::ImagePtr witch;
    // The hero portrait of a stage (1..5) and gender (0, 1); null outside them.
    static platform::ImagePtr portrait(int stage, int gender);

    virtual int draw();
    virtual int update();
    virtual int GetNextTalk();
};
using TDialogPtr = std::shared_ptr<TDialog>;

class TMiniStory {
public:
    virtual ~TMiniStory() = default;

    platform::TList<TDialog> dialogs;  // every mini-dialog, in file order
    TDialogPtr actDialog;              // the one running; null for none

    // Reads fonts, bubble, the dialog file and the portraits under the data root.
    virtual int setup();
    // Replaces the catalogue by the dialogs of an open file; texts from table,
    // talk pictures under root.
    virtual int readDialogs(TRCMFile& file, const TTxtFile* table, const std::string& root);
    virtual int draw(TEkran* screen);
    virtual int update(TEkran* screen);
    virtual int isActive();
    // Runs the dialog when the active profile still has it pending (the very
    // record), replacing any dialog that runs; otherwise nothing.
    virtual int StartDialog(const TDialogPtr& d);
    // The first dialog with that id; null when there is none.
    virtual std::shared_ptr<TDialog> getDialogByID(int id);
    virtual std::shared_ptr<TDialog> getDialogBySpec(int spec);
};

// The one mini-dialog manager; null until the entry makes it.
extern TMiniStory* miniStory;
