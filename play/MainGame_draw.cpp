/*
 * Draws a number as a row of digit pictures from nImg, each lowered by its own nAddY offset,
 * starting at x or centred on it.
 */
#include "play/MainGame.h"

namespace {

// A character's digit; anything but 0 to 9 reads as 0.
int digitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

// With centred non-zero, the widths of all the digit pictures are summed into _centerWid and half
// of that is taken off every x. For example, three 20-pixel digits centred at x 100 start at 70.
int TMainGame::drawImgText(const std::string& text, int x, int y, int centred) {
    float shift = 0;
    if (centred != 0) {
        _centerWid = 0;
        for (char c : text) _centerWid += static_cast<float>(platform::imageWidth(nImg[digitOf(c)]));
        shift = _centerWid / 2;
    }
    int pen = x;
    for (char c : text) {
        const int d = digitOf(c);
        platform::drawImage(nImg[d], static_cast<float>(pen) - shift, static_cast<float>(y + nAddY[d]));
        pen += platform::imageWidth(nImg[d]);
    }
    return 0;
}
