// The frame sets of the park's walkers, children and birds (the world map's
// birds draw from the bird set too). Each set is a short cycle of single
// pictures under gfx/gui/park/anims/, every frame with the set's handle, the
// point placed at the character's position. The sets are built once, while the
// game loads, kept in one program-wide list and shared read-only by every
// character.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/List.h"

class TCharAnimData {
public:
    virtual ~TCharAnimData() = default;

    int id = 0;                            // 1 .. 9, see CharAnim below
    std::vector<platform::ImagePtr> img;  // the frames in playing order

    // Every set built so far, in building order.
    static platform::TList<TCharAnimData> animDatas;
    // The first set with that id; null when there is none.
    static std::shared_ptr<TCharAnimData> geTCharAnimDataById(int id);
};
using TCharAnimDataPtr = std::shared_ptr<TCharAnimData>;

// The nine sets' ids.
namespace CharAnim {
enum : int { Child = 1, ManA, ManB, WomanDogA, WomanDogB, WomanA, WomanB, Bird, Boy };
}

// One set's row: files "gfx/gui/park/anims/<stem><n>.png" for n = 1 .. frames.
struct CharAnimSpec {
    int id;
    const char* stem;
    int frames;
    float handleX, handleY;
    int flags;
};
// The nine rows, in building (and id) order.
const std::vector<CharAnimSpec>& charAnimSpecs();

// Builds one set from its row (paths under the data root) and appends it to
// animDatas. A frame that fails to load stays as an empty slot, which draws
// nothing.
TCharAnimDataPtr setupCharAnimData(const CharAnimSpec& spec);
// Builds all nine sets in id order, once per run: a second call (the park's
// set-up after the loading step that stands in for it) leaves the list as it is.
int setupCharAnims();
