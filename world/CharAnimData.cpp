/*
 * Builds the nine frame sets from their spec rows, loading each frame and setting its handle, and
 * appends them to the shared list that lookups by id search in building order. setupCharAnims
 * builds only while that list is empty, so a repeated call adds nothing.
 */
#include "world/CharAnimData.h"

#include "framework/SystemFolders.h"

platform::TList<TCharAnimData> TCharAnimData::animDatas;

std::shared_ptr<TCharAnimData> TCharAnimData::geTCharAnimDataById(int id) {
    std::shared_ptr<TCharAnimData> found;
    // The callback returns false on the first match to end the walk, so found keeps the earliest
    // set with that id.
    animDatas.forEach([&](const TCharAnimDataPtr& set) {
        if (set->id != id) return true;
        found = set;
        return false;
    });
    return found;
}

const std::vector<CharAnimSpec>& charAnimSpecs() {
    using namespace platform;
    // A walker's A and B sets must hold the same number of frames: it swaps
    // between them without resetting its frame.
    static const std::vector<CharAnimSpec> specs{
        {CharAnim::Child, "child-", 5, 91, 118, IMG_DEFAULT},
        {CharAnim::ManA, "man-A-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::ManB, "man-B-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::WomanDogA, "girl-dog-A-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::WomanDogB, "girl-dog-B-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::WomanA, "woman-A-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::WomanB, "woman-B-", 8, 32, 56, IMG_DEFAULT},
        {CharAnim::Bird, "bird-", 6, 46, 46, IMG_FILTERED | IMG_MIPMAPPED},
        {CharAnim::Boy, "boy-", 4, 30, 52, IMG_DEFAULT},
    };
    return specs;
}

TCharAnimDataPtr setupCharAnimData(const CharAnimSpec& spec) {
    auto set = std::make_shared<TCharAnimData>();
    // The vector is sized before loading and frame n goes to slot n - 1, so file 1 becomes frame 0
    // and a failed load still leaves its slot in place.
    std::vector<platform::ImagePtr> frames(static_cast<size_t>(spec.frames));
    for (int n = 1; n <= spec.frames; n++) {
        auto img = platform::loadImage(bdir + "gfx/gui/park/anims/" + spec.stem + std::to_string(n) + ".png",
                                       spec.flags);
        platform::setHandle(img, spec.handleX, spec.handleY);
        frames[static_cast<size_t>(n - 1)] = img;
    }
    set->img = std::move(frames);
    set->id = spec.id;
    TCharAnimData::animDatas.addLast(set);
    return set;
}

int setupCharAnims() {
    if (!TCharAnimData::animDatas.empty()) return 0;
    for (const CharAnimSpec& spec : charAnimSpecs()) setupCharAnimData(spec);
    return 0;
}
