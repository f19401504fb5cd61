#include "board/M3Frame.h"

#include "board/Truncate.h"

std::string TM3Frame::getString() {
    std::string ids;
    lista.forEach([&](const TM3FrameDataPtr& k) {
        if (!ids.empty()) ids += ' ';
        ids += std::to_string(k->id);
    });
    return "\"" + ids + "\"";
}

int TM3Frame::draw() {
    if (lista.empty()) return 0;
    lista.forEach([&](const TM3FrameDataPtr& k) {
        platform::setAlpha(a);
        platform::setScale(s, s);
        platform::setColor(255, 255, 255);
        platform::setBlend(platform::Blend::Alpha);
        // A piece whose picture failed to load was reported at start-up; it draws nothing.
        if (k->gfx) platform::drawImage(k->gfx, static_cast<float>(truncToInt(x)), static_cast<float>(truncToInt(y)), 0);
    });
    return 0;
}
