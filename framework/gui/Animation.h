// The ANIM widget of layout files: one picture strip with named frame
// sequences, each with its interval and an optional loop. It starts NORMAL at
// once and plays it in every container update, visible or not. Cells count
// from 0 here (a button's schema counts from 1).
//
// Schema: "[NORMAL 120 LOOP] 0 1 2 3 [CLICK 60] 4 5 6" - a bracketed header
// (a name, digits = interval in ms, LOOP) and the cell numbers to show.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/GuiObject.h"
#include "framework/gui/SimpleEntry.h"
#include "platform/Graphics.h"

class TRGMAnim {
public:
    static constexpr int MAX_FRAMES = 100;
    virtual ~TRGMAnim() = default;

    std::string id;             // upper-cased name; empty when the header names none
    int frame[MAX_FRAMES] = {}; // cell numbers in playing order
    int maxFrames = 0;          // numbers listed (at most MAX_FRAMES are kept)
    int interwal = 0;           // ms between two steps
    int loop = 0;
};
using TRGMAnimPtr = std::shared_ptr<TRGMAnim>;

class TRGMAnimation : public TGuiObject {
public:
    platform::ImagePtr gfx;          // the strip; null when it could not be loaded or cut
    int allFrames = 0;               // cells: distinct frame words of the schema
    std::vector<TRGMAnimPtr> animsList;
    TRGMAnimPtr aktAnim;
    int _frame = 0;                  // 0 shows nothing; k shows the k-th listed cell
    int _maxFrames = 0;
    int _animTime = 0;
    int _wykonano = 0;

    int draw(float ox, float oy) override;
    int updateMe(float ox, float oy) override;
    // The schema cut into its declarations ("[header] frames").
    static std::vector<std::string> _pobierzDeklaracje(const std::string& schema);
    int loadGFX(const std::string& path);
    int interpretujSchemat(const std::string& schema);
    static int _czyZawiera(const std::string& text, const std::vector<std::string>& list);
    int playAnim(const TRGMAnimPtr& anim);
    int playAnim(const std::string& name);

    static std::shared_ptr<TRGMAnimation> createFromList(const std::string& name, const TEntryList& entries);
};
using TRGMAnimationPtr = std::shared_ptr<TRGMAnimation>;

std::shared_ptr<TRGMAnimation> createAnimation(const std::string& id, const std::string& picture, float x, float y,
                                               const std::string& schema, int visible, int active);
