// One district's outline on the world map: a closed polygon of whole map
// pixels, read from its own data file, and the crossing test the map asks
// whether the pointer is inside it.
//
//   poly {
//   	i = 4
//   	point1 = 20, 430
//   	point2 = 340, 445
//   	...
//   }
//
// No closing point is stored: the last point joins back to the first.
#pragma once

#include <string>
#include <vector>

class TStagePosition {
public:
    virtual ~TStagePosition() = default;

    std::vector<int> polyX;
    std::vector<int> polyY;

    // Replaces the outline with the one in the file at path (data root
    // included). A missing file or count gives an outline without points.
    virtual int loadFromFile(const std::string& path);
    // The outline as lines in the current drawing state.
    virtual int draw();
    // The smallest and largest x and y of the points; false for an outline
    // without points.
    bool bounds(int& x0, int& y0, int& x1, int& y1) const;
};

// 1 when (x, y) lies inside the outline by the even-odd rule, counted in whole
// numbers: a vertex on the row counts as lying below it, and each crossing is
// computed from the later point of its edge, truncated toward zero.
int pointInPoly(int x, int y, const std::vector<int>& polyX, const std::vector<int>& polyY);
