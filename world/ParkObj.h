// The park's objects. Every object of the game is read once, when the park is
// set up, from data/parkObjects.dat into the catalogue `parkObjects`. A
// profile's park, the offer buttons and the park screen all hold these very
// objects, not copies, so an object's fade belongs to the catalogue object.
//
//   objects {
//   	i = 1
//   	obj1 {
//   		objects = 1          sprites of the object
//   		id = 7
//   		price = 5
//   		removes = 0          id of the object this one replaces
//   		button = "gfx/gui/park/objects/btn-7.png"
//   		toClean = 1          rubbish that a purchase removes
//   		better = 0           id of the upgrade that counts as this one
//   		gfx1 = "gfx/gui/park/objects/obj-7.png"
//   		drawXY1 = 300, 420   top-left corner on the screen
//   		position1 = 480      depth: larger is drawn later, in front
//   	}
//   }
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/gui/Dim.h"
#include "platform/Graphics.h"
#include "platform/List.h"

class TParticle;
class TRCMFile;

class TParkObj {
public:
    virtual ~TParkObj() = default;

    int id = 0;
    platform::ImagePtr button;  // the offer button's picture; null when it did not load
    int toClean = 0;            // 1: rubbish that a purchase removes; 0: built by a purchase
    std::vector<platform::ImagePtr> img;  // the sprites
    std::vector<TDimPtr> dim;             // each sprite's top-left corner (x, y)
    std::vector<int> position;            // each sprite's depth
    std::string title;
    std::string descr;
    int cena = 0;     // price in cash
    int removes = 0;  // id of the object this one replaces, 0 for none
    int better = 0;   // id of the upgrade whose possession counts as this one, 0 for none
    int dymTime = 0;
    float alpha = 1;   // current opacity
    float dAlpha = 1;  // fade target: 1 shown, 0 gone
    int partTime = 0;  // clock deadline of the next burst of building puffs
    std::shared_ptr<platform::TList<TParticle>> smokeParts = std::make_shared<platform::TList<TParticle>>();
    int specPartTime = 0;

    // Queues every sprite for this frame's depth-sorted drawing.
    virtual int _drawNormal();
    // The same at the park's highlight pulse (own alpha while a dialog runs).
    virtual int _drawNormal2();
    // Every sprite at once at the highlight pulse: the preview of an offer.
    virtual int drawOver();
    virtual int draw();
    // Fade, effects, removal of rubbish that has gone.
    virtual int update();
    // Leaves the active profile's park; the catalogue keeps it.
    virtual int destroy();
};
using TParkObjPtr = std::shared_ptr<TParkObj>;

// One sprite queued for drawing in a frame.
class TDrawObj {
public:
    virtual ~TDrawObj() = default;

    float x = 0;
    float y = 0;
    std::shared_ptr<TParkObj> obj;
    platform::ImagePtr img;
    float alpha = 0;
    int position = 0;

    virtual int draw();
    static std::shared_ptr<TDrawObj> CreateObj(const platform::ImagePtr& img, float x, float y, float alpha,
                                               const std::shared_ptr<TParkObj>& owner, int position);
};

// The park catalogue, in file order.
extern platform::TList<TParkObj> parkObjects;

// The first catalogue object with that id; null when there is none.
std::shared_ptr<TParkObj> getParkObject(int id);

// Replaces the catalogue by the objects of an open park object file; images
// are loaded from root + the paths the file gives. A sprite that does not load
// is reported ("NO FILE: ...") and keeps its point and depth. Returns 0.
int readParkObjects(TRCMFile& file, const std::string& root);
