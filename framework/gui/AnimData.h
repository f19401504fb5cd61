// The named frame animations of one animated button: up to 10 animations of up
// to 100 frame numbers each (counted from 1), each with its own frame delay.
#pragma once

#include <string>

class TAnimData {
public:
    static constexpr int MAX_ANIMS = 10;
    static constexpr int MAX_FRAMES = 100;

    virtual ~TAnimData() = default;

    int frameN[MAX_ANIMS][MAX_FRAMES] = {};  // row = animation, columns = its frame numbers in order
    int frames[MAX_ANIMS] = {};               // numbers written per animation (next free column)
    int maxFrames[MAX_ANIMS] = {};            // frame count per animation, used by playback
    int frameDelta[MAX_ANIMS] = {};           // ms between two frames
    int animTime = 0;                         // clock time of the playing animation's next frame
    int anims = 0;                            // names registered
    std::string animName[MAX_ANIMS];          // upper-cased; empty = free slot
    int animFrames = 0;                       // last result of liczbaKlatek

    // Slot whose name equals name upper-cased; a notice and 0 when none does.
    virtual int getAnimByName(const std::string& name);
    // Registers a name (or finds it); a notice and 0 when all ten slots hold others.
    virtual int dodajNazwe(const std::string& name);
    // Highest frame number of any animation, 0 when none; kept in animFrames.
    virtual int liczbaKlatek();
    // Appends a frame number to an animation. False (nothing stored) when that
    // animation already holds MAX_FRAMES numbers or the index is out of range.
    bool addFrame(int anim, int frameNumber);
};
