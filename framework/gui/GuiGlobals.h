// What the GUI toolkit takes from the rest of the framework: the data root,
// the language, the frame factor and the click sound.
#pragma once

#include "framework/DeltaTime.h"
#include "framework/SystemFolders.h"
#include "framework/data/TxtFile.h"

// Plays the click sound of TGui::clickedItem (the sound manager's "click").
// A pointer so tests can count the clicks.
extern void (*guiClickSound)();
