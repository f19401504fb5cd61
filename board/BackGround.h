// Level backgrounds: the catalogue of full-screen pictures that level files
// name by id.
#pragma once

#include <memory>
#include <string>

#include "platform/List.h"

class TBackGround {
public:
    int id = 0;
    std::string url;  // data root + the file's path
};

// Filled at start-up and read for the rest of the run; every call of
// LoadBackGrounds appends, so a second call lists every record twice.
extern platform::TList<TBackGround> backGroundsList;

int LoadBackGrounds();
// The first record with that id in list order, or null.
std::shared_ptr<TBackGround> getBackGround(int id);
