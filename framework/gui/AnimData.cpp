/*
 * Keeps up to ten named animations of one object, each an upper-cased name in a slot and a row of
 * frame numbers. A lookup, or a failed registration, reports the problem and falls back to slot 0.
 */
#include "framework/gui/AnimData.h"

#include "framework/data/Strings.h"

int TAnimData::getAnimByName(const std::string& name) {
    std::string wanted = upperText(name);
    for (int i = 0; i < MAX_ANIMS; ++i) {
        // Matching is case-blind because the stored names are upper-cased too. A miss returns 0,
        // which is the same value as a hit on slot 0.
        if (animName[i] == wanted) return i;
    }
    errorMsg("Podanej nazwy animacji nie ma na liscie animacji obiektu! Nazwa :" + name);
    return 0;
}

int TAnimData::dodajNazwe(const std::string& name) {
    std::string upper = upperText(name);
    for (int i = 0; i < MAX_ANIMS; ++i) {
        // Slots fill in order, so the first empty slot ends the search for an existing name.
        if (animName[i].empty()) {
            animName[i] = upper;
            ++anims;
            return i;
        }
        if (animName[i] == upper) return i;
    }
    errorMsg("Nie mozna dodac wiecej niz 10 animacji!");
    return 0;
}

int TAnimData::liczbaKlatek() {
    int highest = 0;
    // Only the first anims rows count, and only each row's first maxFrames entries.
    for (int a = 0; a < anims && a < MAX_ANIMS; ++a) {
        for (int f = 0; f < maxFrames[a] && f < MAX_FRAMES; ++f) {
            if (frameN[a][f] > highest) highest = frameN[a][f];
        }
    }
    animFrames = highest;
    return highest;
}

bool TAnimData::addFrame(int anim, int frameNumber) {
    if (anim < 0 || anim >= MAX_ANIMS || frames[anim] >= MAX_FRAMES) return false;
    frameN[anim][frames[anim]] = frameNumber;
    // frames and maxFrames grow together here, so each append adds one frame to playback.
    ++frames[anim];
    ++maxFrames[anim];
    return true;
}
