#include "play/MainGame.h"

TMainGame* mainGame = nullptr;
