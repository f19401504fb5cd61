#include "world/ParkObj.h"

platform::TList<TParkObj> parkObjects;

std::shared_ptr<TParkObj> getParkObject(int id) {
    std::shared_ptr<TParkObj> found;
    parkObjects.forEach([&](const std::shared_ptr<TParkObj>& o) {
        if (o->id == id) found = o;
        return !found;
    });
    return found;
}
