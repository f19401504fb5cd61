/*
 * Loads, draws and hit-tests one district outline kept as two parallel coordinate vectors.
 * loadFromFile refills both vectors from the numbered point pairs in a data file. draw strokes
 * each edge and closes the last point back to the first. pointInPoly runs an even-odd crossing
 * count over the same vectors, and bounds gives their bounding box.
 */
#include "world/StagePosition.h"

#include <algorithm>
#include <cstdint>

#include "framework/data/RCMFile.h"
#include "platform/Graphics.h"
#include "platform/Numbers.h"

int TStagePosition::loadFromFile(const std::string& path) {
    polyX.clear();
    polyY.clear();
    auto file = loadRCMFile(path);
    if (!file) return 0;
    // The count comes from the first value of the i key. A zero or negative count leaves both
    // vectors empty, because they were cleared above.
    const int n = rcmCount(file->getFloat("poly::i", 0));
    if (n <= 0) return 0;
    polyX.resize(n);
    polyY.resize(n);
    for (int k = 1; k <= n; k++) {
        const std::string key = "poly::point" + std::to_string(k);
        // File points are numbered from 1 but stored from index 0. Each coordinate is truncated to
        // a whole pixel.
        polyX[k - 1] = truncToInt(file->getFloat(key, 0));
        polyY[k - 1] = truncToInt(file->getFloat(key, 1));
    }
    return 0;
}

int TStagePosition::draw() {
    const int n = static_cast<int>(polyX.size());
    // Fewer than two points draw nothing. With exactly two points the closing line retraces the
    // single edge.
    for (int i = 1; i < n; i++) {
        platform::drawLine(static_cast<float>(polyX[i - 1]), static_cast<float>(polyY[i - 1]),
                           static_cast<float>(polyX[i]), static_cast<float>(polyY[i]));
        if (i == n - 1)
            platform::drawLine(static_cast<float>(polyX[0]), static_cast<float>(polyY[0]),
                               static_cast<float>(polyX[i]), static_cast<float>(polyY[i]));
    }
    return 0;
}

int pointInPoly(int x, int y, const std::vector<int>& polyX, const std::vector<int>& polyY) {
    // The shorter vector sets the count, so vectors of unequal length are never read out of range.
    const int n = static_cast<int>(std::min(polyX.size(), polyY.size()));
    int inside = 0;
    int j = n - 1;
    for (int i = 0; i < n; i++) {
        const int yi = polyY[i], yj = polyY[j];
        // An edge counts only when the row lies in its half-open y span. Horizontal edges never
        // pass this test, so the division below never has a zero divisor.
        if ((yi < y && yj >= y) || (yj < y && yi >= y)) {
            // Widened so a far-off point cannot overflow; the truncation is the same.
            const int64_t c = polyX[i] + static_cast<int64_t>(y - yi) * (polyX[j] - polyX[i]) / (yj - yi);
            // Only crossings strictly left of x toggle the result. Example: square
            // (0,0),(10,0),(10,10),(0,10) and point (5,5): the right edge crosses at 10 and does
            // not count, the left edge crosses at 0 and toggles, so the result is 1.
            if (c < x) inside = 1 - inside;
        }
        j = i;
    }
    return inside;
}

bool TStagePosition::bounds(int& x0, int& y0, int& x1, int& y1) const {
    // Vectors of unequal length also give false.
    if (polyX.empty() || polyY.size() != polyX.size()) return false;
    const auto [minX, maxX] = std::minmax_element(polyX.begin(), polyX.end());
    const auto [minY, maxY] = std::minmax_element(polyY.begin(), polyY.end());
    x0 = *minX;
    x1 = *maxX;
    y0 = *minY;
    y1 = *maxY;
    return true;
}
